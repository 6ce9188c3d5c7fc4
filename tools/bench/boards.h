// The boards that the timings are taken on, as level files that can be neither won nor lost.
#pragma once

#include <filesystem>

#include "playtest/game.h"
#include "playtest/temporary_folder.h"

namespace lollimar::bench {

class Boards {
 public:
  // 9 x 9, full of sweets.
  std::filesystem::path Plain() const;
  // 12 x 12, with two ultra colour bombs side by side.
  std::filesystem::path Bombs() const;

 private:
  playtest::TemporaryFolder folder_;
};

// Swaps the two bombs and waits until the board has been cleared and has filled again.
void SetOffBombs(playtest::Game& game);

}  // namespace lollimar::bench

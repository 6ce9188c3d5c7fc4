// The game's readers of outside input, each with the code that acts on what it reads.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"

namespace lollimar::fuzz {

// Making one does all that does not depend on the input. It is then fed once.
class Target {
 public:
  virtual ~Target() = default;
  // A fault shows as a crash, an exception or a logged error. Returns why the input was not played
  // to its end, which is no fault; empty when it was.
  virtual std::string Feed(std::string_view input) = 0;
};

// Throws for a name that is not a folder of corpus/.
std::unique_ptr<Target> MakeTarget(const std::string& name);

inline constexpr char kCorpusFolder[] = LOLLIMAR_FUZZ_DIR "/corpus";
std::string ReadFile(const std::filesystem::path& file);

}  // namespace lollimar::fuzz

// The design of one level: its goal, its limit and its cells. docs/level-format.md tells how one
// is written down.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/int2.h"
#include "board/grid/side.h"
#include "engine/core/handle.h"

namespace lollimar {

inline constexpr int kColorCount = 6;

enum class FieldTarget { None, Jelly, Block, Color, SugarDrop, Jam };
enum class Limitation { Moves, Time, Undefined };

// As level files and localisation terms spell them.
inline constexpr std::array<std::string_view, 6> kFieldTargetNames{"None",  "Jelly",     "Block",
                                                                   "Color", "SugarDrop", "Jam"};
inline constexpr std::array<std::string_view, 3> kLimitationNames{"Moves", "Time", "Undefined"};
inline std::string_view Name(FieldTarget target) {
  return kFieldTargetNames.at(static_cast<std::size_t>(target));
}
inline std::string_view Name(Limitation limitation) {
  return kLimitationNames.at(static_cast<std::size_t>(limitation));
}

struct SlotSettings {
  int2 position;
  Side gravity = Side::Bottom;
  bool generator = false;
  int2 teleport = int2::Null;
  std::string chip;     // a type of the piece catalogue; empty starts the cell empty
  int color_id = 0;     // 0 is random, 1 to 6 a colour of the design
  int jelly_level = 0;  // layers; from three up they look like three
  std::string jam;
  std::string block_type;
  int block_level = 0;
  std::vector<std::string> tags;

  bool IsSugarExit() const;
};

// Lets handles refer to a plain record. A copy is another record, with handles of its own.
struct TrackedRecord : Tracked {
  TrackedRecord() = default;
  TrackedRecord(const TrackedRecord& /*other*/) : Tracked() {}
  TrackedRecord& operator=(const TrackedRecord& /*other*/) { return *this; }
  ~TrackedRecord() override = default;
};

struct LevelProfile : TrackedRecord {
  // The selected level: the registered definition itself, not a copy.
  static inline Handle<LevelProfile> main;
  static constexpr int maxSize = 12;

  std::string soundtrack = "Field";  // "-" keeps the music that is playing
  std::string levelUID;
  std::string chipLock;  // power-ups that cannot be earned here, separated by commas
  bool allowSquareMatch = false;
  bool allowSquareMatchBoosterActivated = false;  // squares match in the current attempt
  int levelID = 0;
  int level = 0;  // its number, from 1
  int width = 9;
  int height = 9;
  int colorCount = kColorCount;
  int targetColorCount = 30;
  int targetSugarDropsCount = 0;
  int firstStarScore = 100;
  int secondStarScore = 200;
  int thirdStarScore = 300;
  float stonePortion = 0;  // the chance that a generator makes a stone
  FieldTarget target = FieldTarget::None;
  Limitation limitation = Limitation::Moves;
  int limit = 30;  // moves or seconds
  float ai_difficult = 0.7F;
  std::array<int, kColorCount> countOfEachTargetCount{};  // by colour of the design
  std::vector<SlotSettings> slots;
  std::vector<int2> wall_vertical;    // cells with a wall on their left
  std::vector<int2> wall_horizontal;  // cells with a wall below them

  int GetTargetCount(int color) const { return countOfEachTargetCount.at(color); }
  void SetTargetCount(int color, int count) { countOfEachTargetCount.at(color) = count; }
  LevelProfile GetClone() const;
};

}  // namespace lollimar

// What all pieces share: their cell, colour and motion, crushing and hiding, and their clips.
// What differs by kind is in the IChipLogic on the same object.
//
// A piece is a child of its cell, so its local position is its offset from the cell's centre.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/side.h"
#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Animator;
class IChipLogic;
class Slot;

// Type names of the plain kinds.
inline constexpr std::string_view kSimpleChipType = "SimpleChip";
inline constexpr std::string_view kStoneType = "Stone";
inline constexpr std::string_view kSugarType = "Sugar";

class IAnimateChip {
 public:
  virtual ~IAnimateChip() = default;
  // The clips that the piece's template must hold for this component.
  virtual std::vector<std::string> GetClipNames() const = 0;
};

class Chip : public Component, public IAnimateChip {
 public:
  // Pieces that move or are being worked on; the board is at rest while there are none. Changed
  // through SetBusy alone. Like the next list, it never holds a piece that is gone.
  static inline SceneStatic<std::vector<Chip*>> busyList;
  // Pieces whose gravity is off. While there is one, nothing falls and nothing is generated.
  static inline SceneStatic<std::vector<Chip*>> gravityBlockers;

  static constexpr int universalColorId = 10;
  static constexpr int uncoloredId = -1;
  static constexpr std::array<const char*, kColorCount> chipTypes{"Red",    "Green",  "Blue",
                                                                  "Yellow", "Purple", "Orange"};
  static constexpr std::array<Color, kColorCount> colors{{{0.75F, 0.3F, 0.3F},
                                                          {0.3F, 0.75F, 0.3F},
                                                          {0.3F, 0.5F, 0.75F},
                                                          {0.75F, 0.75F, 0.3F},
                                                          {0.75F, 0.3F, 0.75F},
                                                          {0.75F, 0.5F, 0.3F}}};

  Handle<Slot> slot;  // changed through Slot::SetChip and ParentRemove alone
  std::string chipType = "None";
  int id = 0;  // colour id
  bool destroyable = true;
  bool destroying = false;  // crushing or hiding has begun
  int movementID = 0;       // larger for a more recent movement
  Vec3 impulse{0, 0, 0};    // world units a second, from blasts
  float velocity = 0;       // of the fall, in world units a second
  std::string jamType;      // the jam it leaves when crushed; empty for the cell's own
  Handle<IChipLogic> logic;

  bool busy() const { return busy_; }
  void SetBusy(bool busy);
  bool gravity() const { return gravity_; }
  void SetGravity(bool gravity);

  Vec3 position() const { return object().position(); }
  bool AtCellCenter() const { return NearlyEqual(object().localPosition, Vec3(0)); }

  bool IsColored() const { return id >= 0 && id < kColorCount; }
  bool IsUniversalColor() const { return id == universalColorId; }
  bool IsUncolored() const { return id == uncoloredId; }
  bool IsMatcheble() const;
  // The colour target still needs pieces of its colour.
  bool IsWanted() const;

  // What crushing this piece is worth towards the level's target.
  int GetPotencial();
  // Appends this piece and all that its crushing would take, unless the stack holds it already.
  void GetDangeredChips(std::vector<Chip*>& stack);

  void ParentRemove();
  // Crushes the piece; a blocker in its cell takes the hit instead.
  void DestroyChip();
  // Shrinks the piece away, with no score, jam or target count.
  void HideChip();
  void Minimize();
  void SetScore(float share) const;
  // Pulses as a hint while the session's event counter keeps this value.
  void Flashing(int eventCount);

  // The player's request to swap with the neighbour on that side.
  static void Swap(Chip* chip, Side side);

  // A clip that the template lacks is ignored.
  void Play(std::string_view clip);
  void Stop(std::string_view clip);
  // Lets a looping clip finish its round, then stops it.
  void Complete(std::string_view clip);
  bool IsPlaying(std::string_view clip) const;
  bool IsPlaying() const;
  // Plays a clip, or lets it go on, and waits for its end. One that has ended starts again.
  Routine Playing(std::string clip);
  std::vector<std::string> GetClipNames() const override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Routine Crushing();
  Routine Hiding();
  Routine Shrinking();
  Routine FlashingDuring(int eventCount);
  Routine Completing(std::string clip);

  // The motion, in chip_motion.cpp. The steps answer whether the piece is still moving.
  void OnUpdate() override;
  bool Move();
  bool FallStep();
  bool PushStep();
  void OnHit();

  Handle<Animator> anim_;
  bool busy_ = false;
  bool gravity_ = true;
  bool moving_ = false;
};

// Answers the events keyed into a clip: "PlayAnimation", "DestroySelf", "SoundShot", and "Effect",
// which leaves an instance of the named template where the object is.
class ChipAnimationEvent : public Component {
  void OnCall(std::string_view method, const std::string& argument) override;
};

}  // namespace lollimar

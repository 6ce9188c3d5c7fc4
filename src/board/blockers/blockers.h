// What can stand in a cell: a block, a branch or a weed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Slot;
class SpriteRenderer;

class IBlock : public Component {
 public:
  Handle<Slot> slot;
  int level = 1;
  std::string crush_effect;  // the template of the effect it leaves

  // One field event hits a blocker at most once, unless the hit is forced.
  void BlockCrush(bool force);
  // Called once, when `slot` and `level` are set.
  virtual void Initialize();

  virtual bool CanBeCrushedByNearSlot() const = 0;
  virtual bool CanItContainChip() const = 0;
  virtual int GetLevels() const = 0;
  // "Block", "Branch" or "Weed".
  virtual std::string GetBlockType() const = 0;

 protected:
  virtual void TakeHit() = 0;
  // Scores, leaves the crush effect and ignores hits from now on.
  void Break();
  void LeaveCell();

 private:
  int eventCountBorn_ = 0;
  bool destroying_ = false;
};

// Fills its cell. Loses a level with each hit, and goes with the hit at level 0.
class Block : public IBlock {
 public:
  static constexpr int kLevels = 3;

  std::vector<Sprite> sprites;  // by level; the last also serves for higher ones
  Handle<SpriteRenderer> sr;

  void Initialize() override;
  bool CanBeCrushedByNearSlot() const override { return true; }
  bool CanItContainChip() const override { return false; }
  int GetLevels() const override { return kLevels; }
  std::string GetBlockType() const override { return "Block"; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TakeHit() override;
  void ShowLevel();
  Routine Crumbling();
};

// Holds its cell's piece in place, and takes the hit meant for it.
class Branch : public IBlock {
 public:
  void Initialize() override;
  bool CanBeCrushedByNearSlot() const override { return false; }
  bool CanItContainChip() const override { return true; }
  int GetLevels() const override { return 1; }
  std::string GetBlockType() const override { return "Branch"; }

 private:
  void OnDestroy() override;
  void TakeHit() override;
};

// Fills its cell, and spreads over the pieces beside it.
class Weed : public IBlock {
 public:
  static inline SceneStatic<std::vector<Weed*>> all;
  static inline SceneStatic<int> seed;           // weeds still to grow
  static inline SceneStatic<int> lastWeedCrush;  // the session's swapEvent at the last crush

  // Spends the seeds, as far as there are pieces to cover.
  static void Grow();

  void Initialize() override;
  bool CanBeCrushedByNearSlot() const override { return true; }
  bool CanItContainChip() const override { return false; }
  int GetLevels() const override { return 1; }
  std::string GetBlockType() const override { return "Weed"; }

 private:
  void OnDestroy() override { std::erase(*all, this); }
  void TakeHit() override;
  Routine Withering();
};

}  // namespace lollimar

// One cell of the board: its neighbours and walls, its piece, and whatever else lies in it.
#pragma once

#include <array>
#include <vector>

#include "board/grid/int2.h"
#include "board/grid/side.h"
#include "engine/core/object.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Chip;
class IBlock;
class Jam;
class Jelly;
class SlotGravity;
class SlotTeleport;

class Slot : public Component {
 public:
  // The cells of the board in the order they were built. Never holds one that is gone.
  static inline SceneStatic<std::vector<Slot*>> all;
  // "Slots": the cells, everything on them and the board's loose effects are below it.
  static inline Handle<Object> folder;

  bool generator = false;
  bool teleportTarget = false;
  bool sugarDropSlot = false;
  Handle<Jelly> jelly;
  Handle<Jam> jam;
  Handle<IBlock> block;
  int2 coord;
  Handle<SlotGravity> slotGravity;
  Handle<SlotTeleport> slotTeleport;

  // Null where there is no cell.
  static Slot* GetSlot(int2 position);
  static Slot* GetSlot(int x, int y) { return GetSlot(int2(x, y)); }

  // Enters the cell in the registry at a position within the largest grid.
  void Register(int2 position);
  // Links the registered cells to each other.
  static void Initialize();

  // The neighbour on that side; null where there is no cell or a wall cuts the link.
  Slot* operator[](Side side) const { return nearSlot_[static_cast<std::size_t>(side)]; }
  int x() const { return coord.x; }
  int y() const { return coord.y; }
  Vec3 position() const { return object().position(); }

  Chip* chip() const { return chip_; }
  // Takes the piece, or none, out of any other cell. It stays where it is seen and then travels
  // here on its own. The piece held before is left without a cell.
  void SetChip(Chip* piece);
  // Trades the two cells' pieces in the rules only: nothing moves. For looking ahead, and undone
  // by a second call.
  void ExchangeChips(Slot& other);

  void SetScore(float share) const;

  bool HasWall(Side side) const { return wallMask_[static_cast<std::size_t>(side)]; }
  void SetWall(Side side);

  // No generator can feed this cell by falling.
  bool GetShadow() const;
  // Up the chain of cells that feed this one there is a piece which falls away from it.
  bool GetChipShadow() const;

 private:
  static constexpr std::size_t kSideCount = 9;

  void OnCreate() override;
  void OnDestroy() override;
  void CutLink(Side side);

  Handle<Chip> chip_;
  std::array<Handle<Slot>, kSideCount> nearSlot_;
  std::array<bool, kSideCount> wallMask_{};
};

// Adds a share of SessionAssistant::scoreC to the level's score, and shows the points at an object.
void AwardScore(float share, const Object& where, int colorId);

}  // namespace lollimar

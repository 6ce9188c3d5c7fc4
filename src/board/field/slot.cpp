/*
 * Keeps the grid of cells, the links between them and the piece that each one holds. Cells are
 * registered first, then linked by Initialize, and walls cut those links afterwards; a wall set
 * earlier would have its cuts overwritten. A cell and its piece point at each other, and both
 * pointers change together.
 */
#include "board/field/slot.h"

#include "board/field/slot_flow.h"
#include "board/grid/utils.h"
#include "board/pieces/chip.h"
#include "play/displays/score_bubble.h"
#include "play/session_assistant.h"

namespace lollimar {
namespace {

constexpr int kLongestShadowWalk = 40;  // cells

std::array<std::array<Handle<Slot>, LevelProfile::maxSize>, LevelProfile::maxSize> grid;

std::size_t Index(Side side) { return static_cast<std::size_t>(side); }

}  // namespace

Slot* Slot::GetSlot(int2 position) {
  constexpr int kLast = LevelProfile::maxSize - 1;
  return position.IsItHit(0, 0, kLast, kLast) ? grid[position.x][position.y].get() : nullptr;
}

void Slot::OnCreate() { slotGravity = object().Get<SlotGravity>(); }

void Slot::OnDestroy() { std::erase(*all, this); }

void Slot::Register(int2 position) {
  coord = position;
  grid.at(position.x).at(position.y) = this;
  all->push_back(this);
}

void Slot::Initialize() {
  for (Slot* slot : *all) {
    for (const Side side : Utils::allSides) {
      slot->nearSlot_[Index(side)] = GetSlot(slot->coord + side);
    }
  }
  // A second pass, as the gravity lookup needs the links that the first one makes. With gravity to
  // the bottom, the cell below gets Top as the side it is fed from.
  for (Slot* slot : *all) {
    const Side gravity = slot->slotGravity->gravityDirection;
    if (Slot* fed = (*slot)[gravity])
      fed->slotGravity->fallingDirection = Utils::MirrorSide(gravity);
    if (slot->slotTeleport) slot->slotTeleport->Initialize();
  }
}

void Slot::SetChip(Chip* piece) {
  // Both old ties are cut before the new one is made, so no piece is claimed by two cells. Null
  // just empties the cell.
  if (chip_) chip_->slot = nullptr;
  chip_ = piece;
  if (piece == nullptr) return;
  if (piece->slot) piece->slot->chip_ = nullptr;
  piece->slot = this;
  piece->object().SetParent(&object());
}

void Slot::ExchangeChips(Slot& other) {
  if (!chip_ || !other.chip_) return;
  std::swap(chip_->slot, other.chip_->slot);
  std::swap(chip_, other.chip_);
}

void Slot::SetScore(float share) const { AwardScore(share, object(), Chip::uncoloredId); }

void AwardScore(float share, const Object& where, int colorId) {
  const int points = RoundToInt(SessionAssistant::scoreC * share);
  SessionAssistant::main->_currentScore += points;
  ScoreBubble::Bubbling(points, where, colorId);
}

void Slot::SetWall(Side side) {
  wallMask_[Index(side)] = true;
  CutLink(side);
  for (const Side corner : Utils::slantedSides) {
    // A corner closes only when walls stand on both its sides: Left and Bottom together cut the
    // bottom-left link, either alone does not.
    if (HasWall(Utils::SideHorizontal(corner)) && HasWall(Utils::SideVertical(corner))) {
      CutLink(corner);
    }
  }
}

void Slot::CutLink(Side side) {
  if (Slot* near = (*this)[side]) near->nearSlot_[Index(Utils::MirrorSide(side))] = nullptr;
  nearSlot_[Index(side)] = nullptr;
}

bool Slot::GetShadow() const { return slotGravity && slotGravity->shadow; }

bool Slot::GetChipShadow() const {
  const Slot* at = this;
  // The bound ends the walk when the feeding cells form a loop.
  for (int examined = 0; examined < kLongestShadowWalk; ++examined) {
    const Side upstream = at->slotGravity->fallingDirection;
    at = (*at)[upstream];
    if (at == nullptr || at->block) return false;
    if (at->chip_ && at->slotGravity->gravityDirection == upstream) return true;
  }
  return false;
}

}  // namespace lollimar

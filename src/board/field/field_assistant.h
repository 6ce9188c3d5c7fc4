// Starts a level, makes every piece that joins the board later, and passes hits on to cells.
#pragma once

#include <string_view>
#include <vector>

#include "board/field/field.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lollimar {

class Chip;
class Slot;

class FieldAssistant : public Component {
 public:
  static inline Handle<FieldAssistant> main;

  Field field;

  // Every piece that exists, oldest first, those being crushed included. Walk a copy if the walk
  // may make pieces.
  const std::vector<Chip*>& ChipListInField() const { return chips_; }

  // Spends a life, builds the selected level behind the loading page and starts its session.
  void StartLevel();
  // From StartLevel until the session has started.
  bool loading() const { return starting_.running(); }
  void RemoveField();

  // These put a new piece in the cell at `coord`. It starts at the world position, or where the
  // cell's present piece is, which is left without a cell.
  Chip* GetNewSimpleChip(int2 coord, Vec3 position);  // in one of the level's colours
  Chip* GetNewSimpleChip(int2 coord, Vec3 position, int colorId);
  Chip* GetNewStone(int2 coord, Vec3 position);
  Chip* GetSugarChip(int2 coord, Vec3 position);
  // Any type of the piece catalogue; null for another.
  Chip* GetNewBomb(int2 coord, std::string_view type, Vec3 position, int colorId);

  // Replaces the cell's piece by one of this type in the same colour. Null, with nothing changed,
  // for an unknown type or a cell that holds sugar.
  Chip* AddPowerup(int2 coord, std::string_view type);
  // The same on a random plain piece that is at rest, if there is one.
  Chip* AddPowerup(std::string_view type);

  void JellyCrush(int2 coord);
  // Hits the cell's blocker; with `radius` also the blockers and stones beside it. A forced hit
  // counts even on a blocker that this field event has already hit.
  void BlockCrush(int2 coord, bool radius, bool force = false);

 private:
  friend class Chip;

  void OnCreate() override { main = this; }

  Routine StartingLevel();
  // In field_building.cpp.
  Routine CreateField();
  void BuildCell(const SlotSettings& settings);

  Chip* PlaceChip(std::string_view templateName, int2 coord, Vec3 position);

  std::vector<Chip*> chips_;
  RunningRoutine starting_;
};

}  // namespace lollimar

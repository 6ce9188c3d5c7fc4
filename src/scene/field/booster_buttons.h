// The boosters' buttons, for the pages that carry them. They need the info popup.
#pragma once

#include "engine/ui/rect.h"

namespace lollimar {

class Stage;

// The five boosters of a running level, in a line of about 370 units.
void AddBoosterBar(Stage& stage, Object& parent, Vec2 position, Stack::Axis axis);
// The four that are equipped before a level, in a row of about 330 units.
void AddStartBoosters(Stage& stage, Object& row);

}  // namespace lollimar

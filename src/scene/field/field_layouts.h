// What the pages of a running level share: their panels' names and the three screen layouts.
#pragma once

#include "engine/core/math.h"
#include "shell/layout/layout_adapters.h"

namespace lollimar {

using Layout = ScreenOrientationMask::TheScreenOrientation;

inline constexpr const char* kFieldBackgroundPanel = "FieldBackground";
inline constexpr const char* kFieldDisplaysPanel = "FieldDisplays";

// A child that fills the panel, and is shown on screens of this layout only.
Object& AddLayout(Object& panel, Layout layout);

// Where a layout has its buttons: along the bottom, or down the right side in landscape.
Object& AddControlsPlace(Object& layoutRoot, Layout layout);
// Where it has its displays: along the top, or down the left side in landscape.
Object& AddDisplaysPlace(Object& layoutRoot, Layout layout);
// What those two leave for the board.
void AddFieldArea(Object& layoutRoot, Layout layout);

}  // namespace lollimar

// Turns the scene, as it stands, into a draw list.
#pragma once

#include <vector>

#include "platform/draw_list.h"

namespace lollimar {

class View;

// Reuses the list's memory.
void DrawScene(platform::DrawList& frame);
platform::PicturePtr CaptureScreen();

// The live cameras and canvases, lowest first.
std::vector<View*> ViewsByDepth();
// Makes the live canvases follow the screen's size.
void FitCanvases();

}  // namespace lollimar

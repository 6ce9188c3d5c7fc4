// The benchmark's sections, one to a file.
#pragma once

namespace lollimar::bench {

void MeasureLogic();
void MeasureProgram();
void MeasureFrames();
void MeasureStalls();
void MeasureMemory();

}  // namespace lollimar::bench

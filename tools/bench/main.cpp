// bench: measures the game against the budgets in docs/performance.md.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "bench/figures.h"
#include "bench/sections.h"
#include "engine/core/log.h"

namespace lollimar::bench {
namespace {

struct Section {
  std::string_view name;
  void (*measure)();
};

// Memory comes first, while the process holds nothing that another section has left.
constexpr std::array<Section, 5> kSections{{{"memory", MeasureMemory},
                                            {"logic", MeasureLogic},
                                            {"program", MeasureProgram},
                                            {"frames", MeasureFrames},
                                            {"stalls", MeasureStalls}}};

// Every window is drawn in software, and the mixer runs although nothing is heard.
void ChooseDrivers() {
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

int Main(const std::vector<std::string>& wanted) {
  for (const std::string& name : wanted) {
    if (std::ranges::count(kSections, name, &Section::name) > 0) continue;
    std::cerr << "usage: bench";
    for (const Section& section : kSections) std::cerr << " [" << section.name << "]";
    std::cerr << '\n';
    return EXIT_FAILURE;
  }

  Log::SetPrintLevel(Log::Level::Warning);
  ChooseDrivers();
  for (const Section& section : kSections) {
    if (!wanted.empty() && std::ranges::count(wanted, section.name) == 0) continue;
    std::cout << section.name << std::endl;
    section.measure();
  }
  return BudgetsKept() && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lollimar::bench

int main(int argc, char** argv) {
  return lollimar::RunProgram("bench", [&] {
    return lollimar::bench::Main({argv + 1, argv + argc});
  });
}

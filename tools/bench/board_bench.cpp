// Timings of what the bot does most, on a full 9 x 9 board in the real scene.
//
//   cmake --build build/release --target bench && build/release/bench
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/core/log.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/pages.h"
#include "playtest/temporary_folder.h"

namespace lollimar::playtest {
namespace {

constexpr const char* kLevel = R"({
  "levelUID": "bench", "colorCount": 5, "allowSquareMatch": true,
  "legend": {"v": {"chip": "SimpleChip", "generator": true}, "o": {"chip": "SimpleChip"}},
  "grid": ["vvvvvvvvv", "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo",
           "ooooooooo", "ooooooooo", "ooooooooo", "ooooooooo"]})";

template <class Work>
void OnTheBoard(benchmark::State& state, const Work& work) {
  Log::SetPrintLevel(Log::Level::Warning);
  const TemporaryFolder folder;
  const GameSetup setup{.firstLevel = folder.path() / "level.json"};
  std::ofstream(setup.firstLevel) << kLevel;
  Game game(setup);
  StartLevel(game, 1);
  Settle(game);
  while (state.KeepRunning()) work(game);
}

// Must stay under 100 microseconds.
void FindMoves(benchmark::State& state) {
  OnTheBoard(state, [](Game&) { benchmark::DoNotOptimize(SessionAssistant::main->FindMoves()); });
}
BENCHMARK(FindMoves)->Unit(benchmark::kMicrosecond);

void StepAtRest(benchmark::State& state) {
  OnTheBoard(state, [](Game& game) { game.Step(); });
}
BENCHMARK(StepAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lollimar::playtest

/*
 * Alternates between a game that is killed and a new start on a copy of what it left. RunKills
 * chooses the seed, aim and player for each kill and feeds the outcome to the player's testimony.
 * StartAgain then checks the save against the testimony and the previous save, loads the game and
 * checks what it loaded. The first exception ends the run.
 */
#include "playtest/kills/kills.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "playtest/kills/victim.h"
#include "playtest/kills/witness.h"
#include "playtest/monkey/watch.h"
#include "playtest/monkey/way_home.h"
#include "playtest/saved_profile.h"
#include "playtest/temporary_folder.h"
#include "profile/profile_assistant.h"

namespace lollimar::playtest {
namespace {

namespace fs = std::filesystem;

// Taken in turn, so the 25 kills of one player meet each of the 5 aims 5 times.
constexpr std::array kAims{Aim::StartUp, Aim::AnyMoment, Aim::Save, Aim::Purchase, Aim::FileWrite};
// Then a new player begins, so that first starts are cut short too.
constexpr int kKillsPerPlayer = 25;
constexpr double kServerTalkSeconds = 5;

struct Player {
  TemporaryFolder folder;
  Testimony testimony;
  UserProfile saved;  // at the last kill
};

void RequireLoaded(const UserProfile& saved) {
  const UserProfile& loaded = *ProfileAssistant::main->local_profile;
  RequireProgressKept(saved, loaded);
  for (const auto& [item, count] : saved.inventory) {
    // More than was saved passes: with 3 saved, 4 loaded is fine and 2 is a failure.
    if (loaded.Item(item) >= count) continue;
    throw Failure(fmt::format("of {} {} saved, {} are left", count, item, loaded.Item(item)));
  }
}

void RequireNothingSetAside(const fs::path& folder) {
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    const std::string name = file.filename();
    if (Contains(name, "damaged")) throw Failure("a file was set aside as " + name);
  }
}

// On a copy, so that the next victim meets the folder as the last one left it.
void StartAgain(GameSetup setup, Player& player) {
  const TemporaryFolder copy;
  fs::copy(player.folder.path(), copy.path(), fs::copy_options::recursive);
  setup.storage = Storage::InFolder(copy.path());
  player.testimony.Verify(setup.storage);
  // Read before the game starts, because the running game may save anew.
  const UserProfile saved = SavedProfile(setup.storage.preferences->Load());
  // exchange hands over the save from the kill before and keeps the new one for the next.
  RequireProgressKept(std::exchange(player.saved, saved), saved);

  Watch watch;
  Game game(setup);
  game.afterStep = [&watch] { watch.AfterStep(); };
  game.Wait(kServerTalkSeconds);
  FindWayHome(game);
  RequireLoaded(saved);
  RequireNothingSetAside(copy.path());
}

}  // namespace

bool RunKills(GameSetup setup, int times, std::ostream& results) {
  // Kept because setup.seed is replaced at each kill, while the report must name the seed the run
  // began with.
  const std::uint64_t seed = setup.seed;
  RandomSequence seeds(seed);
  std::optional<Player> player;
  std::vector<std::string> violations;
  int kills = 0;
  int duringWrites = 0;
  try {
    for (; kills < times; ++kills) {
      // Kills 0, 25, 50 and so on begin with a new folder and testimony.
      if (kills % kKillsPerPlayer == 0) player.emplace();
      setup.seed = seeds.Next();
      setup.clock->AdvanceCalendar(std::chrono::days(1));
      const Aim aim = kAims.at(kills % kAims.size());
      player->testimony.Hear(PlayUntilKilled(setup, player->folder.path(), aim));
      if (player->testimony.writeWasUnderWay()) ++duringWrites;
      StartAgain(setup, *player);
    }
  } catch (const std::exception& error) {
    // `kills` has not yet gone up for the kill that failed, hence the 1 added here; the JSON gives
    // the number completed.
    violations.push_back(fmt::format("seed {}, kill {}: {}", seed, kills + 1, error.what()));
    Log::Error("{}", violations.back());
  }
  results << Json::NewObject()
                 .Set("kills", kills)
                 .Set("during_writes", duringWrites)
                 .Set("violations", violations)
                 .Dump()
          << std::endl;
  return violations.empty();
}

}  // namespace lollimar::playtest

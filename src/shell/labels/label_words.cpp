// The game values that a VexaLabel can show.
#include <fmt/format.h>

#include <algorithm>

#include "board/blockers/blockers.h"
#include "board/blockers/coatings.h"
#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/levels/level_profile.h"
#include "engine/services/localization.h"
#include "play/boosters/booster_button.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "profile/profile_assistant.h"
#include "profile/store/zelbo_store_assistant.h"
#include "profile/wheel/prizes.h"
#include "shell/labels/vexa_label.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

// These accessors look their object up on each call, so a word follows a change of level or
// session. Unlike LifesCount, they do not test whether the object exists: ask for their words once
// it does.
const LevelProfile& Design() { return *LevelProfile::main; }
const SessionAssistant& Session() { return *SessionAssistant::main; }

UserProfile& Player() { return *ProfileAssistant::main->local_profile; }

template <class F>
VexaLabel::Word Number(F value) {
  // Wraps the getter without running it. The table is built once, yet a word gives the value at
  // the moment it is asked for.
  return [value] { return std::to_string(value()); };
}

template <class F>
VexaLabel::Word CellsWith(F test) {
  // Walks the slots again on each request, so the count is that of the present board and no
  // counter has to be kept in step.
  return Number([test] { return std::ranges::count_if(*Slot::all, test); });
}

// A slot's block may be of another kind, and only Block and its subclasses count. The cast of a
// null pointer gives null, so an empty slot yields false.
bool HasBlock(const Slot* slot) { return dynamic_cast<const Block*>(slot->block.get()) != nullptr; }
bool HasJelly(const Slot* slot) { return slot->jelly != nullptr; }
bool HasJam(const Slot* slot) { return Jam::GetType(slot) == Jam::kTypeA; }

// Shared by the TargetModeName word, which puts "TargetMode/" in front, and by
// RequriedLocalizationKeys, which lists the bare term. A change here alters both.
std::string ModeNameTerm(std::string_view target) {
  return fmt::format("targetmodename_{}", target);
}

store::ItemInfo SelectedBooster() {
  const store::ItemInfo* item =
      ZelboStoreAssistant::main->GetItemByID(*BoosterButton::boosterSelectedId);
  // An id that the store does not know gives a default ItemInfo, so the booster words still have
  // something to read.
  return item != nullptr ? *item : store::ItemInfo();
}

std::string LifesCount() {
  const UserProfile* player = ProfileAssistant::LoadedProfile();
  return player != nullptr ? std::to_string(player->Item(ItemId::kLive)) : "NA";
}

std::string ColorCollections() {
  std::vector<std::string> counts;
  for (const int left : Session().countOfEachTargetCount) {
    // A count may fall below zero, which is shown as zero: 3, -1 and 0 become "3,0,0".
    counts.push_back(std::to_string(std::max(left, 0)));
  }
  return JoinText(counts, ",");
}

// The status is a term of the locale files; an empty one stays empty.
std::string WaitingStatus() {
  const std::string& status = *Utils::waitingStatus;
  return status.empty() ? status : Translate(status);
}

std::string Countdown(Ticks left) {
  using namespace std::chrono;
  // Whole days are taken off first, which keeps the hours below 24. From a day upwards the seconds
  // are dropped: 93784 seconds give "1d:02:03". Below that, 3725 seconds give "01:02:05" and 65
  // seconds give "01:05".
  const auto wholeDays = floor<days>(left);
  const hh_mm_ss rest(floor<seconds>(left - wholeDays));
  const auto h = rest.hours().count();
  const auto m = rest.minutes().count();
  const auto s = rest.seconds().count();
  if (wholeDays > days(0)) return fmt::format("{}d:{:02}:{:02}", wholeDays.count(), h, m);
  return h > 0 ? fmt::format("{:02}:{:02}:{:02}", h, m, s) : fmt::format("{:02}:{:02}", m, s);
}

std::string NextLifeTimer() {
  if (Player().Item(ItemId::kLive) < ProjectParameters::main->lifes_limit()) {
    // The clamp matters once the due time has passed: one second late would floor to minus one day
    // with the rest at 23:59:59, and the label would show that instead of "00:00".
    return Countdown(std::max(Player().next_life_time() - UtcNow(), Ticks(0)));
  }
  const std::string full = Locale().Find("full");
  return full.empty() ? "Full" : full;
}

}  // namespace

void VexaLabel::Initialize() {
  // The exchange sets the flag and returns its old value, so later calls stop here. OnCreate and
  // ValueOf both call this, so either may come first.
  if (std::exchange(*initialized, true)) return;
  // Building the table reads no game value, so it needs no level or profile yet. JamCountTotal is
  // the number of slots, while the other totals come from the session or the level.
  words = Words{
      {"CurrentLevel", Number([] { return Design().level; })},
      {"CurrentScore", Number([] { return Session()._currentScore; })},
      {"FirstStarScore", Number([] { return Design().firstStarScore; })},
      {"SecondStarScore", Number([] { return Design().secondStarScore; })},
      {"ThirdStarScore", Number([] { return Design().thirdStarScore; })},
      {"BestScore", Number([] { return Player().GetLevelScore(Design().level); })},
      {"BlockCount", CellsWith(HasBlock)},
      {"BlockCountTotal", Number([] { return Session().blockCountTotal; })},
      {"JellyCount", CellsWith(HasJelly)},
      {"JellyCountTotal", Number([] { return Session().jellyCountTotal; })},
      {"JamCount", CellsWith(HasJam)},
      {"JamCountTotal", Number([] { return Slot::all->size(); })},
      {"SugarCount", Number([] { return Session().targetSugarDropsCount; })},
      {"SugarCountTotal", Number([] { return Design().targetSugarDropsCount; })},
      {"CurrentMoves", Number([] { return Session().movesCount; })},
      {"CurrentTime", [] { return Utils::ToTimerFormat(Session().timeLeft); }},
      {"WaitingStatus", WaitingStatus},
      {"TargetModeName",
       [] { return Translate("TargetMode/" + ModeNameTerm(Name(Design().target))); }},
      {"BoosterSelectedName", [] { return SelectedBooster().name; }},
      {"BoosterSelectedPackDescription",
       [] { return SelectedBooster().localized_actionDescriptionn(); }},
      {"LifesCount", LifesCount},
      {"ColorCollections", ColorCollections},
      {"NextLifeTimer", NextLifeTimer},
      {"SpinCost", Number([] { return *SpinWheel::spinCost; })},
      {"LastReward", [] { return *SpinWheel::lastReward; }},
  };
}

std::vector<std::string> VexaLabel::RequriedLocalizationKeys() {
  std::vector<std::string> terms;
  terms.reserve(kFieldTargetNames.size());
  for (const std::string_view target : kFieldTargetNames) terms.push_back(ModeNameTerm(target));
  return terms;
}

}  // namespace lollimar

/*
 * Turns random draws into input for the game, with three ways to choose what comes next. PlayOn
 * goes by the open page and does what leads through a level, LookAround taps some button or now
 * and then alters the profile, and DoSomethingWild draws from a table of antics without waiting
 * for animations. Chance enters through the Dice that is passed along, so the order of draws is
 * part of what a seed repeats. Random points and button names are checked against kNeverTapped
 * when they are drawn.
 */
#include "playtest/monkey/antics.h"

#include <algorithm>
#include <array>

#include "board/field/slot.h"
#include "board/grid/utils.h"
#include "board/levels/level.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "engine/services/screen.h"
#include "engine/ui/widgets.h"
#include "play/session_assistant.h"
#include "playtest/bot.h"
#include "playtest/levels.h"
#include "playtest/pages.h"
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"

namespace lollimar::playtest {
namespace {

using platform::Key;
using platform::PointerEvent;
using Action = PointerEvent::Action;

// The developers' buttons that do harm on purpose: two wipe the save, one covers the page with an
// ad.
constexpr std::array kNeverTapped{"Reset", "DeletePrefs", "InterstitialAd"};
// What leads on to the next level and through it. The first of these that is in reach is tapped.
constexpr std::array kOnwardButtons{"Start", "Resume", "Next", "Retry", "Continue",
                                    "Spin",  "Accept", "OK",   "Close"};

constexpr std::array<WindowSize, 7> kWindowSizes{
    {{540, 960}, {360, 640}, {1280, 720}, {800, 800}, {2560, 1080}, {320, 900}, {640, 300}}};
constexpr int kWindfallCoins = 40;
constexpr float kLuckChance = 0.03F;
constexpr int kLongestLeapLevels = 30;

bool Barred(Vec2 point) {
  const PointerHandler* widget = PointerHandler::At(point);
  return widget && std::ranges::count(kNeverTapped, widget->object().name) > 0;
}

// A barred point becomes the corner (0, 0) instead of being drawn again, so a call always takes
// two draws.
Vec2 AnyPoint(Dice& dice) {
  const Vec2 point = Screen::Size() * Vec2{dice.Range(0.0F, 1.0F), dice.Range(0.0F, 1.0F)};
  return Barred(point) ? Vec2(0, 0) : point;
}

Vec2 AnyButton(Dice& dice) {
  std::vector<std::string> names = ButtonNames();
  // If nothing but barred buttons is in reach, the list ends up empty and a point on the screen is
  // drawn instead.
  for (const char* name : kNeverTapped) std::erase(names, name);
  if (names.empty()) return AnyPoint(dice);
  const std::string name = dice.Pick(names);
  Log::Info("The monkey reaches for {}", name);
  // Dereferenced without a check: this relies on ButtonNames listing buttons that FindButton can
  // find, and on no game step passing between the two.
  return *FindButton(name);
}

// The developers' window may lie over the board, and a cell's point on one of those buttons.
bool HarmWithinReach() {
  return std::ranges::any_of(kNeverTapped,
                             [](const char* name) { return FindButton(name).has_value(); });
}

// Pick needs at least one slot, so callers must first make sure that there is a board, as
// TouchBoard does.
int2 AnyCell(Dice& dice) {
  const Slot* cell = dice.Pick(*Slot::all);
  return {cell->x(), cell->y()};
}

// The event reaches the game in the same step as whatever is done next.
void Queue(const platform::InputEvent& event) { Use<ScriptedInput>().Push(event); }

void TapButton(Game& game, Dice& dice) { game.TapAt(AnyButton(dice)); }

void TapAnywhere(Game& game, Dice& dice) { game.TapAt(AnyPoint(dice)); }

void Hammer(Game& game, Dice& dice) {
  // The point is drawn once and kept, so later taps land on whatever the first one brought up
  // there. Range leaves out its upper end, which makes it 2 to 4 taps.
  const Vec2 point = AnyButton(dice);
  for (int taps = dice.Range(2, 5); taps > 0; --taps) {
    game.TapAt(point);
    game.Wait(dice.Pick({0.0, 0.1, 0.3}));
  }
}

void TouchBoard(Game& game, Dice& dice) {
  if (Slot::all->empty() || HarmWithinReach()) return;
  const int2 cell = AnyCell(dice);
  dice.Chance(0.4F) ? TapCell(game, cell) : Swipe(game, cell, dice.Pick(Utils::straightSides));
}

void DragAnywhere(Game& game, Dice& dice) {
  // Drawn in a statement of its own because C++ does not fix the order in which arguments are
  // evaluated. Two draws within one call could swap between compilers and change what a seed
  // plays.
  const Vec2 from = AnyPoint(dice);
  game.Drag(from, AnyPoint(dice));
}

void TurnWheel(Game& game, Dice& dice) { game.Send(platform::WheelEvent{dice.Range(-9.0F, 9.0F)}); }

void PressKey(Game& game, Dice& dice) {
  game.Press(dice.Chance(0.7F) ? Key::Escape
                               : dice.Pick({Key::F11, Key::Enter, Key::Space, Key::Backspace}));
}

void Resize(Game& game, Dice& dice) { game.Resize(dice.Pick(kWindowSizes)); }

void MoveCalendar(Game& game, Dice& dice) {
  // 25 * 60 stands twice and so comes up in 2 of 8 draws. Negative values turn the calendar back.
  game.AdvanceCalendar(dice.Pick({5, 31, 180, 25 * 60, 25 * 60, 9 * 24 * 60, -90, -3 * 24 * 60}));
}

void LookAway(Game& game, Dice& dice) {
  const bool minimised = dice.Chance(0.5F);
  // Focus goes before the suspension and returns after it, so the two stay nested. The calendar
  // may move in between, as if the player had been away for long.
  game.Focus(false);
  if (minimised) game.Send(platform::SuspendEvent{true});
  game.Wait(dice.Pick({0.0, 0.2, 3.0}));
  if (dice.Chance(0.3F)) MoveCalendar(game, dice);
  if (minimised) game.Send(platform::SuspendEvent{false});
  game.Focus(true);
}

// One finger stays on a button while the page changes under it.
void HoldButton(Game& game, Dice& dice) {
  // The position is kept for the release, which must match this press even if the button has moved
  // or gone by then.
  const PointerEvent press{.action = Action::Down, .pointer = 0, .position = AnyButton(dice)};
  game.Send(press);
  dice.Pick({TapButton, PressKey, TouchBoard, Resize, LookAway})(game, dice);
  game.Wait(dice.Pick({0.0, 0.2, 1.0, 4.0}));
  game.Send(PointerEvent{.action = Action::Up, .pointer = 0, .position = press.position});
}

void TwoThingsInOneStep(Game& game, Dice& dice) {
  const Vec2 point = AnyButton(dice);
  Queue(PointerEvent{.action = Action::Down, .position = point});
  Queue(PointerEvent{.action = Action::Up, .position = point});
  // The list includes this function, so a further tap joins the queue in 1 of 4 calls, and three
  // or more are queued in 1 of 16. The recursion ends with one of the other three.
  dice.Pick({TwoThingsInOneStep, PressKey, LookAway, Resize})(game, dice);
}

// Short cuts to where a player would be after weeks: rich, out of lives, or at a later level.
void HaveLuck(Game& game, Dice& dice) {
  ProfileAssistant& profile = *ProfileAssistant::main;
  // Drawn whichever case follows, and 1 to 29 levels ahead since the upper end is left out.
  const int later = profile.GetGameLevel() + dice.Range(1, kLongestLeapLevels);
  switch (dice.Range(0, 4)) {
    case 0: profile.AddToGift(kWindfallCoins); break;
    case 1: profile.AddToBalance(kWindfallCoins); break;
    // Uses up all the lives held, however many there are.
    case 2: profile.ConsumeAsset(ItemId::kLive, ProfileAssistant::Held(ItemId::kLive)); break;
    // Reached by a draw of 3. Away from the level list, or past the last level, nothing is
    // unlocked.
    default:
      if (CurrentPage() == Pages::kLevelList && Level::all->contains(later)) Unlock(later);
  }
  // The profile was changed without a tap, so the counters on screen have to be refreshed.
  ItemCounter::RefreshAll();
  game.Step();
}

void ChooseLevel(Game& game, Dice& dice) {
  // The player's level can pass the number of levels there are, and TapLevel throws for a level
  // that does not exist.
  const int newest =
      std::min(ProfileAssistant::main->GetGameLevel(), static_cast<int>(Level::all->size()));
  // The second draw covers 1 to newest, the newest included. With newest at 5, level 5 is chosen
  // with a chance of 0.6 + 0.4 / 5 = 0.68.
  TapLevel(game, dice.Chance(0.6F) ? newest : dice.Range(1, newest + 1));
}

void PlayBoard(Game& game, Dice& dice) {
  if (!BoardTakesInput() || HarmWithinReach()) return;
  if (dice.Chance(0.7F)) return MakeBestMove(game);
  const std::vector<Move> moves = SessionAssistant::main->FindMoves();
  // There may be no move to find, and Pick must not be given an empty list.
  if (!moves.empty()) MakeMove(game, dice.Pick(moves));
}

void GoOnward(Game& game, Dice& dice) {
  // The order is the priority: with both Next and Close in reach, Next is tapped. If none is, any
  // button will do.
  for (const char* name : kOnwardButtons) {
    if (const std::optional<Vec2> point = FindButton(name)) return game.TapAt(*point);
  }
  TapButton(game, dice);
}

}  // namespace

void PlayOn(Game& game, Dice& dice) {
  // Does nothing while a panel is animating, so the caller has to ask again after further steps.
  if (*CPanel::uiAnimation > 0) return;
  const std::string& page = CurrentPage();
  if (page == Pages::kField) return PlayBoard(game, dice);
  if (page == Pages::kBooster) return TouchBoard(game, dice);
  // The map counts as open to taps only while its Settings button is in reach. Otherwise GoOnward
  // deals with whatever is there.
  if (page == Pages::kLevelList && FindButton("Settings")) return ChooseLevel(game, dice);
  GoOnward(game, dice);
}

void LookAround(Game& game, Dice& dice) {
  if (*CPanel::uiAnimation > 0) return;
  dice.Chance(kLuckChance) ? HaveLuck(game, dice) : TapButton(game, dice);
}

void DoSomethingWild(Game& game, Dice& dice) {
  // Repeated entries are weights: of 16, TapButton and TouchBoard hold 3 each, so each comes up in
  // 3 of 16 draws.
  dice.Pick({TapButton, TapButton, TapButton, TapAnywhere, Hammer, HoldButton, TwoThingsInOneStep,
             TouchBoard, TouchBoard, TouchBoard, DragAnywhere, TurnWheel, PressKey, Resize,
             LookAway, MoveCalendar})(game, dice);
}

}  // namespace lollimar::playtest

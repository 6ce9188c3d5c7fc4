/*
 * Supplies the script commands for what reaches the game from outside: time, taps, keys, focus,
 * window size and screenshots. Each turns its words into values and leaves the work to Game or to
 * the page helpers.
 */
#include "playtest/commands.h"
#include "playtest/pages.h"

namespace lollimar::playtest {
namespace {

constexpr double kMaxWaitSeconds = 7 * 24 * 60 * 60;
// Ten years of 365 days, or 5,256,000 minutes, and the clock command takes it in either direction.
constexpr double kMaxClockMinutes = 10 * 365 * 24 * 60;

void Wait(Game& game, Arguments& arguments, Json& /*answer*/) {
  game.Wait(arguments.Number(0, kMaxWaitSeconds));
}

void Clock(Game& game, Arguments& arguments, Json& /*answer*/) {
  game.AdvanceCalendar(arguments.Number(-kMaxClockMinutes, kMaxClockMinutes));
}

void PressKey(Game& game, Arguments& arguments, Json& /*answer*/) {
  // OneOf gives the position of the word, which is cast straight to a Key, so this list must keep
  // the order of that enum.
  game.Press(static_cast<platform::Key>(
      arguments.OneOf({"Escape", "F11", "Enter", "Space", "Backspace"})));
}

void Focus(Game& game, Arguments& arguments, Json& /*answer*/) {
  // "on" stands at position 0, hence the comparison.
  game.Focus(arguments.OneOf({"on", "off"}) == 0);
}

void Resize(Game& game, Arguments& arguments, Json& /*answer*/) {
  const std::optional<WindowSize> size = WindowSize::Parse(arguments.Word());
  if (!size) throw Failure("expected a size such as 540x960");
  game.Resize(*size);
}

}  // namespace

std::vector<Command> WindowCommands() {
  return {
      {"wait SECONDS", Wait},
      {"settle", [](Game& game, Arguments&, Json&) { Settle(game); }},
      {"clock MINUTES", Clock},
      {"tap NAME...", [](Game& game, Arguments& arguments, Json&) { Tap(game, arguments.Rest()); }},
      {"key NAME", PressKey},
      {"focus on|off", Focus},
      {"resize WxH", Resize},
      {"shot FILE...",
       [](Game& game, Arguments& arguments, Json&) { game.Shot(arguments.Rest()); }},
  };
}

}  // namespace lollimar::playtest

/*
 * Feeds hand-made SDL events to one InputTranslator and checks the pointer events that come out,
 * written as short strings. PointerEvents takes in the whole list before it drains the translator,
 * so the order counts as well as what is left out. Mouse events carry points and fingers carry
 * fractions of the window, yet both must end up in pixels with y counted from the bottom.
 */
#include "desktop/sdl/input_translator.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

namespace lollimar::desktop {
namespace {

using testing::ElementsAre;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
}

// What the game sees of its pointers in a window with two pixels to a point.
std::vector<std::string> PointerEvents(const std::vector<SDL_Event>& events) {
  InputTranslator translator;
  for (const SDL_Event& event : events) translator.Take(event, {{100, 200}, {200, 400}});
  std::vector<std::string> seen;
  while (const auto event = translator.Next()) {
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&*event)) {
      // The names stand in the order of the action's values, which serve as the index.
      const char* action = std::array{"down", "move", "up"}[static_cast<int>(pointer->action)];
      seen.push_back(fmt::format("{} {} at {},{}", pointer->pointer, action, pointer->position.x,
                                 pointer->position.y));
    }
  }
  return seen;
}

TEST(InputTranslator, LosingFocusEndsAPressExactlyOnce) {
  const SDL_Event focusLost{
      .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  // At two pixels to a point, (10, 20) becomes x 20 and y 400 - 40 = 360. The release at (50, 50)
  // comes after focus has ended the press, so it adds nothing.
  EXPECT_THAT(PointerEvents({Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), focusLost,
                             Mouse(SDL_MOUSEBUTTONUP, 50, 50)}),
              ElementsAre("-1 down at 20,360", "-1 up at 20,360"));
}

TEST(InputTranslator, FingersCountFromZeroAndAreNotEchoedByTheMouse) {
  // Finger 73 gets number 0 because finger 71 has given it back, while 72 keeps 1.
  EXPECT_THAT(PointerEvents({Finger(SDL_FINGERDOWN, 71, 0.5F, 0.25F),
                             Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID),
                             Finger(SDL_FINGERDOWN, 72, 0, 1), Finger(SDL_FINGERUP, 71, 1, 0),
                             Finger(SDL_FINGERMOTION, 72, 1, 1), Finger(SDL_FINGERDOWN, 73, 0, 0)}),
              ElementsAre("0 down at 100,300", "1 down at 0,0", "0 up at 200,400",
                          "1 move at 200,0", "0 down at 0,400"));
}

}  // namespace
}  // namespace lollimar::desktop

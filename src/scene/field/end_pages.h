// What the pages that end a level share.
#pragma once

#include <string>

namespace lollimar {

class Object;
class Stage;

inline constexpr float kEndCardHeight = 440;
inline constexpr float kEndButtonsY = -158;

// "Home", in the card's lower left corner. The back key presses it too.
void AddHomeButton(Object& card);
// The popup of that name over the level's background alone: the board and its displays are gone.
void AddEndPage(Stage& stage, const std::string& name);

}  // namespace lollimar

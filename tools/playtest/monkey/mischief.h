// The world outside the game on a bad day.
#pragma once

#include "playtest/monkey/dice.h"

namespace lollimar {
class Services;
}

namespace lollimar::playtest {

// Decides anew for each stand-in, and for the built-in server, whether it works and how it fails.
// The dice must outlast the services.
void MakeMischief(Services& services, Dice& dice);

}  // namespace lollimar::playtest

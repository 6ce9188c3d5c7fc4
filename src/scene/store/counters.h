// The pills that show the player's coins and lives.
#pragma once

#include "engine/ui/rect.h"

namespace lollimar {

inline constexpr Vec2 kCounterSize{150, 44};

// The balance alone, for the store's own pages.
Object& AddCoinBalance(Object& parent, Vec2 position, Vec2 anchor = Anchor::kCenter);
// The button "Coins", which opens the store.
Object& AddCoinCounter(Object& parent, Vec2 position, Vec2 anchor = Anchor::kCenter);
// The button "Lives", with the time to the next life. It opens the lives market.
Object& AddLifeCounter(Object& parent, Vec2 position, Vec2 anchor = Anchor::kCenter);

// A heart with the number of lives on it.
Object& AddHeart(Object& parent, Vec2 position, float size, Vec2 anchor = Anchor::kCenter);
// Makes the object's text count down to the next life.
void ShowNextLifeTimer(Object& label);

}  // namespace lollimar

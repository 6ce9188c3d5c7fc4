/*
 * Spends an equipped booster and releases its charges into a running level. OnStart spends the
 * item, drops it from the bag and starts the Running coroutine. Running calls the subclass's
 * Releasing once per charge and destroys the object at the end. Each release first waits for a
 * still board.
 */
#include "play/boosters/start_boosters.h"

#include "board/field/content_assistant.h"
#include "board/field/field_assistant.h"
#include "board/levels/level_profile.h"
#include "board/pieces/chip.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "play/boosters/booster_stock.h"
#include "play/boosters/start_booster_button.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr float kIdleSeconds = 0.3F;
constexpr int kLadybirds = 3;
constexpr float kLadybirdCellsAboveField = 2;

Routine StillBoard() { return SessionAssistant::main->WaitUntilIdle(kIdleSeconds); }

// Takes the name by value: the coroutine outlives the temporary string that its callers pass, so a
// reference would dangle after the first wait.
Routine Planting(std::string powerup) {
  co_await StillBoard();
  FieldAssistant::main->AddPowerup(powerup);
}

}  // namespace

void SUBooster::OnStart() {
  SpendBooster(itemId_);
  std::erase(*SUBoosterButton::bag, itemId_);
  StartRoutine(Running());
}

Routine SUBooster::Running() {
  // With 3 charges the first goes at once, the second when GetResource() falls below 2/3 and the
  // third below 1/3. A single charge leaves the loop without that wait.
  for (int left = charges_ - 1;; --left) {
    co_await Releasing();
    if (left == 0) break;
    co_await Until([this, left] {
      return SessionAssistant::main->GetResource() * static_cast<float>(charges_) <
             static_cast<float>(left);
    });
  }
  object().Destroy();
}

SUBoosterBombs::SUBoosterBombs() : SUBooster(ItemId::kBombs, 1) {}

Routine SUBoosterBombs::Releasing() {
  co_await Planting("SimpleBomb");
  co_await Planting("CrossBomb");
}

SUBoosterRainbow::SUBoosterRainbow() : SUBooster(ItemId::kRainbow, 1) {}

Routine SUBoosterRainbow::Releasing() { return Planting("RainbowHeart"); }

SUBoosterLadybird::SUBoosterLadybird() : SUBooster(ItemId::kLadybird, kLadybirds) {}

Routine SUBoosterLadybird::Releasing() {
  co_await StillBoard();
  const std::string color = Chip::chipTypes.at(Random::Range(0, kColorCount));
  const Vec2 field(LevelProfile::main->width, LevelProfile::main->height);
  // On a field 8 cells high, y is 8 / 2 + 2 = 6, and x falls anywhere across the width.
  const Vec3 cells(Random::Range(-0.5F, 0.5F) * field.x, field.y / 2 + kLadybirdCellsAboveField, 0);
  const Object* ladybird = ContentAssistant::main->GetEffect(
      "Ladybird" + color, cells * ProjectParameters::main->slot_offset);

  SessionAssistant::main->EventCounter(false);
  // Crushing a ladybird is what makes it take off.
  ladybird->Require<Chip>().DestroyChip();
}

}  // namespace lollimar

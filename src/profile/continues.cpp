/*
 * Presents the offer of a continue, settles the button press and drops the bonus power-ups. The
 * button and the pictures both read continueClicked from the session: -1 stands for a free video,
 * and 0 upwards counts the paid continues taken. They hold no copy of it, so they must be
 * refreshed when it changes. ContinuePacksRountine works from the pack number it is given and
 * drops its power-ups only onto an idle field.
 */
#include "profile/continues.h"

#include <array>

#include "board/field/field_assistant.h"
#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/services/localization.h"
#include "play/session_assistant.h"
#include "profile/item_counter.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr float kPackDelaySeconds = 0.5F;
constexpr float kPackIdleSeconds = 0.3F;

using Draw = std::array<std::string_view, 4>;
// CrossBomb fills two of the four places, so an even draw gives it half the time.
constexpr Draw kFirstPack = {"HLineBomb", "VLineBomb", "CrossBomb", "CrossBomb"};
constexpr Draw kLaterPacks = {"ColorBomb", "SimpleBomb", "CrossBomb", "CrossBomb"};

// Without a session this gives 0, so the widgets show the paid offer.
int NextContinue() { return SessionAssistant::main ? SessionAssistant::main->continueClicked : 0; }
bool NextContinueIsFree() { return NextContinue() == SessionAssistant::kFreeContinue; }

}  // namespace

void ContinuePurchaser::Refresh() {
  const bool free = NextContinueIsFree();
  if (coinIcon) coinIcon->SetActive(!free);
  if (videoIcon) videoIcon->SetActive(free);
  if (free) {
    ShowPrice(Translate("Continue/free"), true);
  } else {
    CoinPurchaser::Refresh();
  }
}

void ContinuePurchaser::Purchase() {
  if (NextContinueIsFree()) {
    SessionAssistant::main->ShowInterstitiaVideolAd();
  } else if (!Buy()) {
    // A purchase that does not go through leaves the offer on screen.
    return;
  }
  UIAssistant::main->ShowPreviousPage();
}

// A video may become ready while the offer is on screen.
void ContinuePackMask::OnStart() {
  ItemCounter::refresh.Subscribe(this, &ContinuePackMask::Refresh);
}

void ContinuePackMask::Refresh() {
  if (!LevelProfile::main) {
    SetVisible(false);
    return;
  }

  const Limitation limitation = LevelProfile::main->limitation;
  // An undefined limitation leaves both pictures as they were.
  if (limitation != Limitation::Undefined) {
    ExtraMoves->SetActive(limitation == Limitation::Moves);
    ExtraTime->SetActive(limitation == Limitation::Time);
  }

  const bool free = NextContinueIsFree();
  ExtraMoves2->SetActive(free);
  ExtraTime5->SetActive(free);
  ExtraMoves5->SetActive(!free);
  ExtraTime15->SetActive(!free);
  // The count is of continues already taken: at -1 or 0 neither bonus shows, at 1 the CrossBomb
  // does, and from 2 on both do.
  CrossBomb->SetActive(NextContinue() >= 1);
  UltraColorBomb->SetActive(NextContinue() >= 2);
}

void ContinuePackMask::SetVisible(bool visible) {
  for (Object* child : object().children()) child->SetActive(visible);
}

// Pack 0 or below drops nothing, pack 1 drops one power-up from kFirstPack, and pack 2 or higher
// drops one from kLaterPacks followed by an UltraColorBomb.
Routine ContinuePacks::ContinuePacksRountine(int pack) {
  if (pack <= 0) co_return;
  co_await Seconds(kPackDelaySeconds);
  co_await SessionAssistant::main->WaitUntilIdle(kPackIdleSeconds);
  const Draw& draw = pack == 1 ? kFirstPack : kLaterPacks;
  FieldAssistant::main->AddPowerup(draw.at(Random::Range(0, static_cast<int>(draw.size()))));
  if (pack == 1) co_return;

  // Lets the first drop settle before the second is added.
  co_await SessionAssistant::main->WaitUntilIdle(kPackIdleSeconds);
  FieldAssistant::main->AddPowerup("UltraColorBomb");
}

}  // namespace lollimar

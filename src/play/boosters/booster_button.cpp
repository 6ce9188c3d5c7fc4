#include "play/boosters/booster_button.h"

#include "board/field/content_assistant.h"
#include "board/field/slot.h"
#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "play/boosters/booster_logic.h"
#include "play/boosters/booster_stock.h"
#include "play/boosters/start_boosters.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

// A booster would be wasted once the level is decided or awaits the answer to its offer, and one
// that found no room for its page could never hand the board back.
bool PlayerHasTheBoard() {
  const SessionAssistant& session = *SessionAssistant::main;
  return session.iteraction && !session.wait && !*BoosterShake::busy && *CPanel::uiAnimation == 0 &&
         UIAssistant::main->GetCurrentPage() == Pages::kField;
}

}  // namespace

void BoosterButton::OnClick() {
  if (SessionAssistant::main->CanIWait()) Use("InGameBoosterButton");
}

Routine BoosterButton::AfterInfo() {
  if (!SessionAssistant::main->CanIWait()) co_return;
  co_await WaitOutTheInfo();
  if (NothingShownSinceTheInfo()) Use({});
}

void BoosterButton::Use(const std::string& marketOrigin) {
  if (!PlayerHasTheBoard()) return;
  if (!HoldsBooster(boosterItemId)) {
    OpenMarket(marketOrigin);
    return;
  }

  if (Contains(boosterItemId, ItemId::kLadybird)) {
    ContentAssistant::main->GetItemUnder(SUBoosterLadybird::kTemplate, *Slot::folder);
  } else if (type == BoosterButtonType::Message) {
    object().Call(value);
  } else {
    boosterSelectedId = boosterItemId;
    // Kept off the back stack: any other page cancels the booster, so there is no coming back.
    UIAssistant::main->ShowWithoutAddToStack(Pages::kBooster);
    ContentAssistant::main->GetItem(logic_content);
  }
  SessionAssistant::main->AddLevelUsedBooster(boosterItemId, 1);
}

void BoosterList::OnEnable() {
  if (!LevelProfile::main) return;
  for (Object* child : object().children()) {
    const std::vector<Limitation>& offeredOn = child->Require<BoosterButton>().limitationMask;
    child->SetActive(std::ranges::count(offeredOn, LevelProfile::main->limitation) > 0);
  }
}

}  // namespace lollimar

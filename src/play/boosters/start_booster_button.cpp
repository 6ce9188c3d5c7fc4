/*
 * Keeps the player's choice of boosters and releases them into a level. The shared bag holds the
 * chosen ids, while a preference for each item remembers the choice. SetEquiped changes the bag
 * and the button's marks, Choose saves the preference as well, and Generate reads the bag.
 */
#include "play/boosters/start_booster_button.h"

#include "board/field/content_assistant.h"
#include "board/levels/level_profile.h"
#include "engine/core/object.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/boosters/booster_stock.h"
#include "play/boosters/start_boosters.h"
#include "play/session_assistant.h"
#include "profile/item_ids.h"
#include "profile/prefs_mngr.h"

namespace lollimar {
namespace {

std::string ChoiceKey(const std::string& itemId) { return PrefsMngr::Pref(itemId + "Equiped"); }

bool InBag(const std::string& itemId) {
  return std::ranges::count(*SUBoosterButton::bag, itemId) > 0;
}

// Null for a booster that releases nothing.
const char* TemplateOf(const std::string& itemId) {
  if (itemId == ItemId::kBombs) return SUBoosterBombs::kTemplate;
  if (itemId == ItemId::kRainbow) return SUBoosterRainbow::kTemplate;
  return itemId == ItemId::kLadybird ? SUBoosterLadybird::kTemplate : nullptr;
}

}  // namespace

void SUBoosterButton::Generate(Object& parent) {
  SessionAssistant& session = *SessionAssistant::main;
  // Square match is a switch on the session with no template, so it is paid for here and leaves
  // the bag, which keeps a second call from charging again. The other ids stay in the bag.
  if (std::erase(*bag, ItemId::kSquareMatch) > 0) {
    session.EnableSquareMatch();
    SpendBooster(ItemId::kSquareMatch);
    session.AddLevelUsedBooster(ItemId::kSquareMatch, 1);
  }
  for (const std::string& itemId : *bag) {
    if (const char* name = TemplateOf(itemId)) {
      ContentAssistant::main->GetItemUnder(name, parent);
      session.AddLevelUsedBooster(itemId, 1);
    }
  }
}

void SUBoosterButton::OnCreate() {
  BoosterOffer::OnCreate();
  if (!Prefs().HasKey(ChoiceKey(boosterItemId))) Prefs().SetBool(ChoiceKey(boosterItemId), false);
  // Clears the mark and the bag entry but not the preference, from which OnEnable can restore the
  // choice.
  SetEquiped(false);
}

void SUBoosterButton::OnEnable() {
  const bool chosen = Prefs().GetBool(ChoiceKey(boosterItemId)) && HoldsBooster(boosterItemId);
  SetEquiped(chosen || InBag(boosterItemId));
}

void SUBoosterButton::OnClick() {
  if (HoldsBooster(boosterItemId)) {
    Choose(!equiped());
  } else {
    OpenMarket();
  }
}

Routine SUBoosterButton::AfterInfo() {
  if (HoldsBooster(boosterItemId)) {
    // Toggling opens no page, so unlike the market it need not wait for the popup to close.
    Choose(!equiped());
    co_return;
  }
  co_await WaitOutTheInfo();
  if (NothingShownSinceTheInfo()) OpenMarket();
}

bool SUBoosterButton::equiped() const { return InBag(boosterItemId); }

void SUBoosterButton::Choose(bool equip) {
  SetEquiped(equip);
  Prefs().SetBool(ChoiceKey(boosterItemId), equip);
}

void SUBoosterButton::SetEquiped(bool equip) {
  selected->SetActive(equip);
  unselected->SetActive(!equip);
  if (!equip) std::erase(*bag, boosterItemId);
  if (equip && !InBag(boosterItemId)) bag->push_back(boosterItemId);
}

void SUBoosterLocker::OnStart() {
  icon = object().Find("Icon")->Require<Image>();
  // Must be read before OnEnable can put lockedIcon in its place; OnEnable does nothing until icon
  // is set, hence the call below.
  unlockedIcon = icon->sprite;
  OnEnable();
}

void SUBoosterLocker::OnEnable() {
  if (!icon || !LevelProfile::main) return;
  const bool unlocked = LevelProfile::main->level >= unlockFrom;
  auto& sub = object().Require<SUBoosterButton>();
  icon->sprite = unlocked ? unlockedIcon : lockedIcon;
  // Goes through Choose so that the saved preference is cleared too, and comes before the marks
  // are set below because SetEquiped would show one of them on a locked button.
  if (!unlocked && sub.equiped()) sub.Choose(false);
  object().Require<Button>().SetEnabled(unlocked);
  sub.selected->SetActive(unlocked && sub.equiped());
  sub.unselected->SetActive(unlocked && !sub.equiped());
}

}  // namespace lollimar

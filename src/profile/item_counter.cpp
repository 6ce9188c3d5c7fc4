/*
 * Keeps counts and count-dependent pictures in step with the profile. Both widgets subscribe to
 * ItemCounter::refresh and read the profile afresh when it is sent or when they are enabled, so a
 * changed count stays unseen until one of these happens.
 */
#include "profile/item_counter.h"

#include "engine/core/object.h"
#include "engine/ui/graphics.h"
#include "profile/profile_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

// The held count stands on the left: Less with a value of 1 holds only while none is owned.
bool Holds(int count, ItemMask::ComparisonOperator comparison, int value) {
  using enum ItemMask::ComparisonOperator;
  switch (comparison) {
    case Less: return count < value;
    case Greater: return count > value;
    case Equal: return count == value;
    case EqualLess: return count <= value;
    case EqualGreater: return count >= value;
  }
  return false;
}

}  // namespace

void ItemCounter::OnCreate() {
  label = object().Get<Text>();
  refresh.Subscribe(this, &ItemCounter::Refresh);
}

void ItemCounter::Refresh() {
  // There is no label when the object has no Text, or when a refresh comes before OnCreate.
  if (!label) return;
  const bool coins = ItemId::IsCoin(itemID) && ProfileAssistant::main;
  label->text = std::to_string(coins ? ProfileAssistant::main->TotalCoinBalance()
                                     : ProfileAssistant::Held(itemID));
}

void ItemMask::OnStart() {
  Refresh();
  ItemCounter::refresh.Subscribe(this, &ItemMask::Refresh);
}

void ItemMask::Refresh() {
  if (itemID == ItemId::kLive && ProjectParameters::main) {
    // Replaces the value set in the scene at each refresh; with a limit of 5, Less shows the
    // children at 0 to 4 lives.
    value = ProjectParameters::main->lifes_limit();
  }
  SetVisible(Holds(ProfileAssistant::Held(itemID), mustBe, value));
}

void ItemMask::SetVisible(bool visible) {
  for (Object* child : object().children()) child->SetActive(visible);
}

}  // namespace lollimar

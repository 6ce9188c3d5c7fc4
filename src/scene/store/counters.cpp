/*
 * Builds the counters in layers: a bare pill, then an icon and figures, then a plus sign and a
 * click handler for those that can be tapped. The tappable coin counter is the plain balance with
 * that last layer added, so a change to the balance shows in both. The labels get no text here; an
 * ItemCounter or a VexaLabel on the same object supplies it.
 */
#include "scene/store/counters.h"

#include "profile/item_counter.h"
#include "profile/item_ids.h"
#include "profile/store/zelbo_store_assistant.h"
#include "scene/kit.h"
#include "shell/labels/vexa_label.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr float kIconSize = 48;
constexpr Vec2 kIconPosition{22, 0};
constexpr kit::TextStyle kFigures{18, kWhite};

Object& AddPill(Object& parent, std::string name, Vec2 position, Vec2 anchor) {
  Object& counter = kit::Node(parent, std::move(name), position, kCounterSize, anchor);
  kit::Fill(counter, "Pill", {16, 4, 4, 4}).Add<Image>("ui/pill");
  return counter;
}

Object& AddFigures(Object& counter) {
  // In a counter 150 wide the figures run from 46 to 116. The coin ends at 46 and the plus starts
  // at 117, so wider figures would run into one of them.
  return kit::Label(counter, "Figures", "", {6, 0}, {70, 30}, kFigures).object();
}

void MakeTappable(Object& counter, std::function<void()> action) {
  Object& plus =
      kit::Picture(counter, "Plus", "ui/round_green", {-16, 0}, {34, 34}, Anchor::kRight).object();
  kit::Picture(plus, "Icon", "icons/plus", {0, 1}, {20, 20});
  // The whole counter is the button, and the plus is only a sign on it.
  kit::OnClick(kit::AsButton(counter), std::move(action));
}

}  // namespace

Object& AddCoinBalance(Object& parent, Vec2 position, Vec2 anchor) {
  Object& counter = AddPill(parent, "Coins", position, anchor);
  kit::Picture(counter, "Coin", "items/coin", kIconPosition, Vec2(kIconSize), Anchor::kLeft);
  AddFigures(counter).Add<ItemCounter>(ItemId::kCoin);
  return counter;
}

Object& AddCoinCounter(Object& parent, Vec2 position, Vec2 anchor) {
  Object& counter = AddCoinBalance(parent, position, anchor);
  MakeTappable(counter, [] { UIAssistant::main->OpenMarket("CoinCounter"); });
  return counter;
}

Object& AddLifeCounter(Object& parent, Vec2 position, Vec2 anchor) {
  Object& counter = AddPill(parent, "Lives", position, anchor);
  AddHeart(counter, kIconPosition, kIconSize + 4, Anchor::kLeft);
  ShowNextLifeTimer(AddFigures(counter));
  MakeTappable(counter, [] { ZelboStoreAssistant::main->OpenLivesMarket("LifeCounter"); });
  return counter;
}

Object& AddHeart(Object& parent, Vec2 position, float size, Vec2 anchor) {
  Object& heart =
      kit::Picture(parent, "Heart", "items/live", position, Vec2(size), anchor).object();
  // The count scales with the heart: a size of 52 gives figures of 18.7, and a size of 124 gives
  // 44.6.
  kit::Label(heart, "Count", "", {0, size * 0.03F}, Vec2(size * 0.6F),
             kit::kTitle.Sized(size * 0.36F))
      .object()
      .Add<ItemCounter>(ItemId::kLive);
  return heart;
}

void ShowNextLifeTimer(Object& label) {
  auto& timer = label.Add<VexaLabel>();
  timer.text = "{time}";
  // The key must equal the word in braces in the text above, or the timer has no place to go.
  timer.masks = {{"time", "NextLifeTimer"}};
  timer.update = true;
}

}  // namespace lollimar

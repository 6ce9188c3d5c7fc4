/*
 * Builds the two sets of booster buttons: the bar used during play and the row of toggles for
 * boosters chosen at the start. Both go through AddOffer, which makes the button, its icon and its
 * link to the tutorial, and AddStock, which shows how many are held or a plus. What differs is set
 * afterwards on the component that AddOffer returns: how a booster acts in the bar, and the two
 * faces of a toggle in the row.
 */
#include "scene/field/booster_buttons.h"

#include "board/levels/level_profile.h"
#include "play/boosters/booster_button.h"
#include "play/boosters/booster_logic.h"
#include "play/boosters/start_booster_button.h"
#include "profile/item_counter.h"
#include "profile/item_ids.h"
#include "scene/kit.h"
#include "scene/stage.h"

namespace lollimar {
namespace {

constexpr Vec2 kButtonSize{68, 68};

// What tells one offer from another. The icon and tutorial are bare names, to which AddOffer adds
// the folders.
struct Look {
  const char* itemId;
  const char* name;  // of the button
  const char* icon;
  const char* tutorial;
};

// The count, or a plus that leads to the market when none is held.
void AddStock(Object& parent) {
  // The badge and the plus share one spot and size, so the button looks the same in outline
  // whichever of them shows.
  constexpr Vec2 kSpot{23, -23};
  constexpr Vec2 kSize{28, 28};
  Object& held = kit::Fill(parent, "Held");
  held.Add<ItemMask>().mustBe = ItemMask::ComparisonOperator::EqualGreater;
  Object& badge = kit::Picture(held, "Badge", "ui/badge", kSpot, kSize).object();
  kit::Label(badge, "Count", "", {0, 1}, {21, 26}, kit::kHeading.Sized(14).Colored(kWhite))
      .object()
      .Add<ItemCounter>();

  Object& none = kit::Fill(parent, "NoneHeld");
  // Relies on ItemMask's default comparison, which has to be the complement of EqualGreater for
  // just one of the two faces to show.
  none.Add<ItemMask>();
  Object& plus = kit::Picture(none, "Buy", "ui/round_green", kSpot, kSize).object();
  kit::Picture(plus, "Plus", "icons/plus", {0, 1}, kSize * 0.6F);
}

// Offer can be any component with the three fields set below, which is how BoosterButton and
// SUBoosterButton share this code.
template <class Offer>
Offer& AddOffer(Stage& stage, Object& parent, const Look& look) {
  Object& button = kit::Picture(parent, look.name, "ui/round_cream", {0, 0}, kButtonSize).object();
  kit::Picture(button, "Icon", std::string("items/") + look.icon, {0, 2}, kButtonSize * 0.78F);
  kit::AsButton(button);
  auto& offer = button.Add<Offer>();
  offer.boosterItemId = look.itemId;
  // Looked up while the button is built, so the stage must already hold the BoosterInfo for the
  // link to be made.
  offer.BoostersInfo = stage.Find<BoosterInfo>();
  offer.BoostersInfoImage = std::string("tutorials/") + look.tutorial;
  return offer;
}

}  // namespace

void AddBoosterBar(Stage& stage, Object& parent, Vec2 position, Stack::Axis axis) {
  Object& bar = kit::Node(parent, "Boosters", position, {0, 0});
  bar.Add<Stack>(axis, axis == Stack::Axis::LeftToRight ? 5 : 11);
  bar.Add<BoosterList>();
  // Adds what the bar's buttons have in common and returns the button, so that each booster can
  // then set how it acts: through a template named in logic_content, or as a message.
  const auto add = [&](const Look& look) -> BoosterButton& {
    auto& button = AddOffer<BoosterButton>(stage, bar, look);
    // The full set of limits. The ladybird takes one out again below.
    button.limitationMask = {Limitation::Moves, Limitation::Time, Limitation::Undefined};
    AddStock(button.object());
    return button;
  };

  add({ItemId::kSpoon, "Spoon", "spoon", "SpoonTutorial"}).logic_content = BoosterCut::kTemplate;
  add({ItemId::kFinger, "Finger", "finger", "FingerTutorial"}).logic_content =
      BoosterFinger::kTemplate;
  add({ItemId::kHand, "Hand", "hand", "HandTutorial"}).logic_content = BoosterSwitch::kTemplate;

  BoosterButton& shaker = add({ItemId::kShaker, "Shaker", "shaker", "ShakerTutorial"});
  shaker.type = BoosterButton::BoosterButtonType::Message;
  shaker.value = BoosterShake::kActivate;
  // Sits on the button itself, next to the value that comes from the same class.
  shaker.object().Add<BoosterShake>();

  BoosterButton& ladybird = add({ItemId::kLadybird, "Ladybird", "ladybird", "LadybirdTutorial"});
  ladybird.type = BoosterButton::BoosterButtonType::Message;
  // Its later charges wait for the limit to run down.
  std::erase(ladybird.limitationMask, Limitation::Undefined);
}

void AddStartBoosters(Stage& stage, Object& row) {
  constexpr std::array<Look, 4> kLooks{
      {{ItemId::kBombs, "Bombs", "bombs", "BombsTutorial"},
       {ItemId::kRainbow, "Rainbow", "rainbow", "RainbowHeartTutorial"},
       {ItemId::kLadybird, "Ladybird", "ladybird", "LadybirdTutorial"},
       {ItemId::kSquareMatch, "SquareMatch", "square_match", "SquareMatchTutorial"}}};
  row.Add<Stack>(Stack::Axis::LeftToRight, 16);
  for (const Look& look : kLooks) {
    auto& toggle = AddOffer<SUBoosterButton>(stage, row, look);
    Object& button = toggle.object();
    // The toggle holds two faces that fill the same button. The stock belongs to the unselected
    // one, so the count or plus goes away with that face.
    toggle.unselected = kit::Fill(button, "Unselected");
    AddStock(*toggle.unselected);

    toggle.selected = kit::Fill(button, "Selected");
    // 68 x 1.12 is about 76, so the ring stands out some 4 units beyond each edge of the button.
    kit::Picture(*toggle.selected, "Ring", "ui/equipped_ring", {0, 0}, kButtonSize * 1.12F);
    // The tick takes the spot where AddStock puts the badge on the other face.
    kit::PlayWhenShown(
        kit::Picture(*toggle.selected, "Tick", "ui/mark_tick", {23, -23}, {32, 32}).object(),
        kit::PopIn());
    button.Add<SUBoosterLocker>().lockedIcon = "ui/padlock";
  }
}

}  // namespace lollimar

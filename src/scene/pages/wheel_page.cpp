// The prize wheel's page, and its button on the map.
#include "board/levels/level.h"
#include "engine/services/localization.h"
#include "profile/wheel/prize_wheel.h"
#include "profile/wheel/spin_wheel_manager.h"
#include "profile/wheel/spin_wheel_reward.h"
#include "profile/wheel/wheel_widgets.h"
#include "scene/builders.h"
#include "scene/map/map_page.h"
#include "scene/stage.h"
#include "shell/map/player_level.h"
#include "shell/notifications/ask_notifications_permission.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "social/friends/players_manager.h"

namespace lollimar {
namespace {

// Builds the prize wheel's popup and the map button that opens it. AddWheelPage puts a
// SpinWheelReward on the popup's panel, and the builders fill its handles with the wheel, the
// streak cells, the win panel and the notice to play a level first. The prizes come from the
// SpinWheelManager on the stage and are turned into slices once, as the page is built. A separate
// AskNotificationsPermission holds the question about notifications and the content it stands in
// for; a tap on the map button opens the page and then calls on it.
constexpr float kCardHeight = 570;
// The wheel, the win panel's rays and the prize all use this point, so the prize appears where the
// wheel was.
constexpr Vec2 kWheelCenter{0, 62};
constexpr float kWheelScale = 0.86F;
// "Spin" and the win panel's "OK" share this place and size, so one button takes over from the
// other.
constexpr Vec2 kMainButtonAt{0, -128};
constexpr Vec2 kMainButtonSize{210, 62};
constexpr Vec2 kStreakCellSize{112, 90};
constexpr Vec2 kStreakStep{118, 0};
// The middle of three cells, at x = -118, 0 and 118. Each is 112 wide, which leaves gaps of 6.
constexpr Vec2 kStreakCenter{0, -212};

// The node has no size and sits at the disc's centre, with its pictures 120 units up. Turning the
// node therefore carries them round the disc, and their tops keep pointing outwards.
PrizeWheel_RewardMine& AddSlice(Object& disc, const Prize& prize, float degreesClockwise) {
  Object& node = kit::Node(disc, "Slice", {0, 0}, {0, 0});
  // Positive rotation runs counterclockwise, hence the minus: at 90 degrees the slice lies on the
  // right.
  node.localRotation = -degreesClockwise;
  auto& slice = node.Add<PrizeWheel_RewardMine>();
  // The probability becomes a weight and has no part in the slice's angle; on the disc all prizes
  // are spaced evenly.
  slice.weight = prize.probability;
  slice.id = prize.id;
  slice.count = prize.count;
  slice.background = kit::Picture(node, "Glow", "ui/rays", {0, 120}, {92, 92});
  slice.image = kit::Picture(node, "Icon", prize.icon, {0, 120}, {64, 64});
  const kit::TextStyle style{20, kWhite, prize.color};
  // A single item goes without a number.
  if (prize.count > 1) {
    kit::Label(node, "Count", std::to_string(prize.count), {18, 102}, {44, 32}, kit::kOverArt);
  }
  slice.text = kit::Label(node, "Multiplier", "", {0, 66}, {44, 32}, style);
  return slice;
}

Object& AddWheel(Object& parent, const std::vector<Prize>& prizes) {
  Object& root = kit::Node(parent, "PrizeWheel", kWheelCenter, {0, 0});
  root.localScale = {kWheelScale, kWheelScale, 1};
  auto& wheel = root.Add<PrizeWheel>();
  auto& labels = root.Add<SpinWheelElementsCreator>();
  wheel.disc = kit::Picture(root, "Disc", "wheel/disc", {0, 0}, {340, 340}).object();
  for (const Prize& prize : prizes) {
    // Taken before the slice is added, so the size is this prize's index: the third of eight gets
    // 2 / 8, or 90 degrees. The casts prevent integer division, which would give 0 for every
    // slice. With no prizes the loop doesn't run, so nothing is divided by zero.
    const float share = static_cast<float>(wheel.slices.size()) / static_cast<float>(prizes.size());
    PrizeWheel::Slice& slice = AddSlice(*wheel.disc, prize, 360 * share);
    // Both lists are filled in the same pass and so share the order of the prizes; an index into
    // one fits the other.
    wheel.slices.emplace_back(slice);
    labels.prizeWheel_RewardMines.emplace_back(slice.object());
  }
  // The rim, hub and pointer hang on the root and not on the disc, so they stay put when the disc
  // turns, and being made later they are drawn over it.
  kit::Picture(root, "Rim", "wheel/rim", {0, 0}, {384, 384});
  kit::Picture(root, "Hub", "wheel/hub", {0, 0}, {76, 76});
  // An empty node near the top of the rim, with the picture hung 10 units below it: rotating the
  // node swings the pointer about that point.
  wheel.pointer = kit::Node(root, "Pivot", {0, 184}, {0, 0});
  kit::Picture(*wheel.pointer, "Pointer", "wheel/pointer", {0, -10}, {52, 68});
  return root;
}

Object& AddWinPanel(Object& parent) {
  Object& panel = kit::Fill(parent, "Win");
  Image& rays = kit::Picture(panel, "Rays", "ui/rays", kWheelCenter, {340, 340});
  rays.color = kit::kLemon;
  kit::PlayWhenShown(rays.object(), kit::Spin(14));
  kit::Label(panel, "Heading", Translate("Wheel/YouWon"), {0, 205}, {320, 48},
             kit::kHeading.Sized(26));

  // The icon and the count share a node so that they pop in as one, apart from the turning rays
  // behind.
  Object& prize = kit::Node(panel, "Prize", kWheelCenter, {0, 0});
  kit::PlayWhenShown(prize, kit::PopIn());
  auto& display = panel.Add<WinWheelPrizePanel>();
  display.image = kit::Picture(prize, "Icon", {}, {0, 12}, {160, 160});
  display.text = kit::Label(prize, "Count", "", {0, -98}, {240, 76}, kit::kOverArt.Sized(46));
  kit::GoesBack(
      kit::TextButton(panel, "OK", "Common/OK", kMainButtonAt, kMainButtonSize, kit::Tone::Green));
  return panel;
}

// A later day of the streak: its multiplier, and until it is unlocked a padlock and the way to it.
void AddStreakDay(Object& parent, int day, const char* buttonName, const char* term,
                  Handle<Object>& lock, Handle<Button>& unlock) {
  // Day 2 falls on the centre and day 3 one step to the right. The first cell, to the left, is
  // made by AddStreak.
  const Vec2 at = kStreakCenter + kStreakStep * static_cast<float>(day - 2);
  Object& cell = kit::Picture(parent, "StreakDay", "ui/inset", at, kStreakCellSize).object();
  const std::string number = std::to_string(day);
  kit::Label(cell, "Day", ReplaceAll(Translate("Wheel/StreakDay"), "{0}", number), {0, 22},
             {92, 30}, kit::kHeading.Sized(14));
  kit::Label(cell, "Multiplier", number + "x", {0, -14}, {90, 44}, kit::kOverArt.Sized(26));
  // Made after the multiplier and in nearly the same spot, so it covers that number for as long as
  // it is shown.
  unlock = kit::TextButton(cell, buttonName, term, {0, -17}, {104, 46}, kit::Tone::Blue);
  Object& badge = kit::Picture(cell, "Lock", "ui/round_grey", {46, 42}, {30, 30}).object();
  kit::Picture(badge, "Icon", "icons/lock", {0, 1}, {19, 19});
  // The padlock is a child of the badge, so hiding this one object takes away both.
  lock = badge;
}

void AddStreak(Object& parent, SpinWheelReward& page) {
  Object& today =
      kit::Picture(parent, "Today", "ui/card_gold", kStreakCenter - kStreakStep, kStreakCellSize)
          .object();
  page._multiplicatorTextDay =
      kit::Label(today, "Day", "", {0, 22}, {92, 30}, kit::kHeading.Sized(17));
  page._multiplicatorSprite = kit::Picture(today, "Picture", "items/coin", {0, -14}, {48, 48});
  // Pairs a picture with each multiplier from 1 to 3. The picture above starts as the one for 1.
  page.MultiplicatorsList = {{"items/coin", 1}, {"items/coins_small", 2}, {"items/coins_large", 3}};
  // The handles ending in 4x belong to day 2, whose cell reads "2x", and those ending in 5x to day
  // 3. Both calls must come before the clicks below, which dereference the button handles that
  // they fill.
  AddStreakDay(parent, 2, "UnlockLogin", "Wheel/LogIn", page._lockImage4x, page._buttonUnlock4x);
  AddStreakDay(parent, 3, "UnlockInvite", "Wheel/Invite", page._lockImage5x, page._buttonUnlock5x);
  kit::OnClick(*page._buttonUnlock4x,
               [] { PlayersManager::Instance().LoginToFacebook(Pages::kSpinWheelReward); });
  kit::OnClick(*page._buttonUnlock5x,
               [] { PlayersManager::Instance().InviteFriends(Pages::kSpinWheelReward); });
}

void AddPrizePanel(Object& parent, SpinWheelReward& page, const std::vector<Prize>& prizes) {
  Object& panel = kit::Fill(parent, "PrizePanel");
  page._prizePanel = panel;
  page.prizeWheel = AddWheel(panel, prizes);
  page.buttonSpin = kit::OnClick(kit::TextButton(panel, "Spin", "Wheel/Spin", kMainButtonAt,
                                                 kMainButtonSize, kit::Tone::Green),
                                 [] { SpinWheelReward::main->Spin(); });
  // Relies on the text button having a child called "Label".
  page.textSpin = page.buttonSpin->object().Find("Label");
  AddStreak(panel, page);
  // An invisible layer over the wheel, the button and the streak. The win panel is made after it
  // and so lies above, with its "OK" in reach.
  page.disableUI = kit::Shade(kit::Fill(panel, "Blocker"), kTransparent).object();
  page.winPanel = AddWinPanel(panel);
}

// What stands in the wheel's place: a picture and a few words.
Object& AddNotice(Object& parent, std::string name, const char* term) {
  Object& panel = kit::Fill(parent, std::move(name));
  kit::Picture(panel, "Wheel", "wheel/icon", {56, 122}, {190, 190});
  kit::Picture(panel, "Mascot", "ui/mascot_happy", {-72, 92}, {160, 170});
  kit::Paragraph(panel, "Text", Translate(term), {0, -62}, {330, 130}, kit::kBody.Sized(20));
  return panel;
}

Object& AddPlayLevelPanel(Object& parent) {
  Object& panel = AddNotice(parent, "PlayLevelPanel", "Wheel/PlayFirst");
  kit::OnClick(kit::TextButton(panel, "Play", "Wheel/Play", {0, -196}, {240, 72}, kit::Tone::Green),
               [] { Level::LoadLevel(PlayerLevel(), false); });
  return panel;
}

Handle<AskNotificationsPermission> AddPermissionPanel(Object& card, Object& wheel) {
  // Sits on the card and not on the panel, which starts inactive, so that the component itself
  // stays active while the question is hidden.
  const Handle<AskNotificationsPermission> ask = card.Add<AskNotificationsPermission>();
  Object& panel = AddNotice(card, "Permission", "Wheel/AllowQuestion");
  kit::OnClick(
      kit::TextButton(panel, "NotNow", "Wheel/NotNow", {-88, -196}, {168, 64}, kit::Tone::Pink),
      [ask] { ask->Answer(false); });
  kit::OnClick(
      kit::TextButton(panel, "Allow", "Wheel/Allow", {88, -196}, {168, 64}, kit::Tone::Green),
      [ask] { ask->Answer(true); });
  panel.SetActive(false);
  ask->permissionPanel = panel;
  // This is the whole content, wheel and play-level notice alike, so the question can replace
  // whichever of them is showing.
  ask->prizeWheel = wheel;
  return ask;
}

// The time lies beside the button, not on it, so that it stays readable while that is greyed.
Button& AddMapButton(const Stage& stage) {
  constexpr float kTimeScale = 0.68F;
  const Vec2 size(kDockButtonSize);
  Object& place = kit::Node(MapDock(stage), "WheelPlace", {0, 0}, size);
  Button& button = kit::AsButton(kit::Picture(place, "Wheel", "wheel/icon", {0, 1}, size).object());
  Object& pill = kit::Picture(place, "Pill", "ui/pill", {0, -17}, {98, 36}).object();
  pill.localScale = {kTimeScale, kTimeScale, 1};
  Text& time = kit::Label(pill, "Time", "", {0, 1}, {76, 30}, {18, kWhite});
  kit::PlayWhenShown(time.object(), kit::Pulse(1.1F));
  button.object().Add<SpinRewardButton>()._readyText = time;
  return button;
}

}  // namespace

void AddWheelPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kSpinWheelReward, "Wheel/Title", kCardHeight);
  auto& page = popup.panel.Add<SpinWheelReward>();
  Object& content = kit::Fill(popup.card, "Content");
  // The SpinWheelManager has to be on the stage, with its prizes loaded, before this page is
  // built.
  AddPrizePanel(content, page, stage.Find<SpinWheelManager>()._spinWheelPrizesData.Prizes);
  page._prizePanel->SetActive(false);
  page._playLevelPanel = AddPlayLevelPanel(content);
  const Handle<AskNotificationsPermission> ask = AddPermissionPanel(popup.card, content);
  // Made after the content and the permission panel, so the cross is drawn above both.
  page.buttonClose = kit::GoesBack(kit::CloseButton(popup.card));
  stage.AddPopupPage(Pages::kSpinWheelReward, Scenery::Map);

  // The page is opened first, because the permission panel is part of it.
  kit::OnClick(AddMapButton(stage), [ask] {
    UIAssistant::main->OpenSpinWheelReward();
    ask->ShowPanel();
  });
}

}  // namespace lollimar

// The settings menu, and the sound switches that the pause menu shares with it.
#include <array>

#include "board/effects/effect_components.h"
#include "engine/animation/animator.h"
#include "engine/core/services.h"
#include "engine/services/localization.h"
#include "platform/device.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/diagnostics/reporter_activator.h"
#include "shell/layout/layout_adapters.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/service_assistant.h"
#include "shell/settings/settings_widgets.h"
#include "shell/settings/sprite_widgets.h"

namespace lollimar {
namespace {

// Builds the settings popup from a table of switches, an about sheet that covers them, a row of
// links, a version label and an update panel. AddSwitch turns one table entry into a badge and a
// slider, and hands the slider to a SettingsButtonSetter; both the settings rows and the pause
// menu's switches go through it. AddSettingsPage puts the parts on the card in drawing order,
// later ones on top. After that the page is driven by click handlers and by
// UIAssistant::onShowPage, which makes the rows, folds the about sheet away and tests for a newer
// version.
struct SwitchSpec {
  const char* name;  // its term is "Settings/" and this
  const char* icon;
  // Names the handle of the setter that receives this entry's slider, so that one AddSwitch can
  // fill any of the four.
  Handle<Slider> SettingsButtonSetter::*slider;
};

// The order counts twice: it is the order of the rows from top to bottom, and the first
// kSoundSwitches entries are the ones the pause menu gets. An entry put in before "Notifications"
// would push "Voice" or another sound out of that menu.
constexpr std::array<SwitchSpec, 4> kSwitches{{
    {"Music", "icons/music", &SettingsButtonSetter::_musicSliders},
    {"Sound", "icons/sound", &SettingsButtonSetter::_soundSlider},
    {"Voice", "icons/voice", &SettingsButtonSetter::_voiceSlider},
    {"Notifications", "icons/bell", &SettingsButtonSetter::_notificationSlider},
}};
constexpr int kSoundSwitches = 3;  // the first ones

// Shared by the switches and the about sheet, so that the one covers the other exactly.
constexpr Vec2 kSheetAt{0, 68};
constexpr Vec2 kSheetSize{352, 256};
// Four rows take 4 * 59 = 236 of the sheet's 256 units, which leaves 10 above and 10 below.
constexpr float kRowHeight = 59;

std::string Caption(const std::string& name) { return Translate("Settings/" + name); }

// A switch, and a badge that is lit while it is on.
void AddSwitch(Object& parent, SettingsButtonSetter& setter, const SwitchSpec& spec, Vec2 badgeAt,
               Vec2 switchAt) {
  Image& badge = kit::Picture(parent, "Badge", "ui/round_blue", badgeAt, {46, 46});
  kit::Picture(badge.object(), "Icon", spec.icon, {0, 1}, {28, 28});
  auto& swapper = badge.object().Add<SpriteSwapper>();
  swapper._spritesPairs = {{badge, "ui/round_blue", "ui/round_grey"}};

  Slider& slider = kit::Switch(parent, spec.name, switchAt);
  // The badge listens before the setter is given the slider, so it already follows any change that
  // the setter causes later.
  slider.onValueChanged.Subscribe(&swapper, [&swapper](float value) { swapper.SwapSprite(value); });
  // For the "Music" entry this reads as setter._musicSliders = slider.
  setter.*spec.slider = slider;
}

void BuildSwitchRows(Object& rows) {
  rows.Add<Rect>().Stretch();
  auto& setter = rows.Add<SettingsButtonSetter>();
  // Read anew for each set of rows, so a menu opened after a change of language is laid out for
  // that language. Mirrored, the badge goes from x = -138 to 138 and the switch from 118 to -118.
  const bool mirrored = Locale().rightToLeft();
  const float side = mirrored ? -1 : 1;
  // The centre of the top row. The four lie at 88.5, 29.5, -29.5 and -88.5, even about the sheet's
  // middle; 1.5 is (4 - 1) / 2 and has to change with the number of switches.
  float y = 1.5F * kRowHeight;
  for (const SwitchSpec& spec : kSwitches) {
    AddSwitch(rows, setter, spec, {-138 * side, y}, {118 * side, y});
    kit::Label(rows, "Caption", Caption(spec.name), {-20 * side, y}, {168, 40},
               kit::kHeading.Sized(19))
        .align = mirrored ? TextAlign::Right : TextAlign::Left;
    y -= kRowHeight;
  }
}

// The rows last for one visit: made as the menu opens, and closed with it.
void AddSwitchSheet(Object& card, Button& close) {
  Object& sheet = kit::Picture(card, "Switches", "ui/inset", kSheetAt, kSheetSize).object();
  UIAssistant::onShowPage.Subscribe(&sheet, [&sheet](const std::string& page) {
    // If the settings page is announced again while its rows still stand, no second set is laid
    // over them.
    if (page != Pages::kSettings || !sheet.children().empty()) return;
    // The rows become a child of the sheet, which is what the test for children above relies on.
    Scene::Current().Instantiate("Rows", BuildSwitchRows, &sheet);
  });
  kit::OnClick(close, [&sheet] {
    for (auto* rows : sheet.GetAll<SettingsButtonSetter>()) rows->Close();
  });
}

// Lies over the switches while it is open.
Object& AddAboutSheet(Object& card) {
  Image& sheet = kit::Picture(card, "AboutSheet", "ui/card", kSheetAt, kSheetSize);
  // Without this, taps on the sheet would reach the switches beneath it.
  sheet.blocksPointer = true;
  Object& about = sheet.object();
  about.SetActive(false);
  about.Add<SetingsMenuAnimator>();
  // The page's name is ignored: whichever page is shown, the sheet is put away, so the settings
  // menu opens on its switches.
  UIAssistant::onShowPage.Subscribe(&about,
                                    [&about](const std::string&) { about.SetActive(false); });
  Image& logo = kit::Picture(about, "Logo", "ui/logo", {0, 36}, {270, 150});
  logo.object().Add<MySpriteSetter>()._spriteKey = "Logo";
  kit::OnClick(kit::AsButton(logo.object()), [] {
    Use<platform::Device>().OpenUrl(ServiceAssistant::GetAppLink(/*native=*/false, false));
  });
  auto& partner = about.Add<ZEPLLogo>();
  partner.ZEPL = kit::Picture(about, "Partner", "ui/partner_logo", {138, 92}, {48, 48}).object();
  partner._gameName = kit::Label(about, "Name", "", {0, -58}, {320, 34}, kit::kHeading.Sized(19));
  kit::Label(about, "Thanks", Caption("Thanks"), {0, -92}, {320, 30}, kit::kBody);
  return about;
}

// The place is {0, 0} because the row's Stack sets it. The caption's top edge is at -43 + 13 =
// -30, one unit below the 58-unit button.
Button& AddLink(Object& row, const std::string& name, const char* icon, kit::Tone tone) {
  Button& button = kit::IconButton(row, name, icon, {0, 0}, 58, tone);
  kit::Label(button.object(), "Caption", Caption(name), {0, -43}, {68, 26},
             kit::kHeading.Sized(13));
  return button;
}

// Its icon turns a somersault forwards as the sheet opens, and backwards as it closes.
void FoldsOut(Button& button, Handle<Object> sheet) {
  constexpr float kTurnSeconds = 0.25F;
  // The track finds its target by the name "Icon", so the button needs a child of that name.
  const auto turn = [](float from, float to) {
    return ClipBuilder(kTurnSeconds)
        .Track("Icon", Property::Rotation, {{0, from}, {kTurnSeconds, to}})
        .Build();
  };
  // "Open" ends at -360, where "Shut" begins, and a full turn looks like none, so the icon doesn't
  // jump between the clips.
  button.object().Add<Animator>().AddClip("Open", turn(0, -360)).AddClip("Shut", turn(-360, 0));
  const Handle<PingPongAnimator> icon = button.object().Add<PingPongAnimator>();
  icon->ping = "Open";
  icon->pong = "Shut";
  // Both handles are captured by value, since the locals are gone by the time of a click.
  kit::OnClick(button, [sheet, icon] {
    SetingsMenuAnimator::ShowSettings(*sheet);
    icon->Hit();
  });
}

// The Stack lays the buttons out in the order they are made. Five of them need 5 * 58 + 4 * 13 =
// 342 of the row's 352 units, so a sixth would not fit at this size.
void AddLinks(Object& card, Object& about) {
  Object& row = kit::Node(card, "Links", {0, -106}, {kSheetSize.x, 60});
  row.Add<Stack>(Stack::Axis::LeftToRight, 13.0F);
  kit::OnClick(AddLink(row, "Rate", "icons/rate", kit::Tone::Green),
               [] { ServiceAssistant::main->RateIt(false); });
  kit::OnClick(AddLink(row, "Contact", "icons/mail", kit::Tone::Blue),
               [] { ServiceAssistant::main->EmailUs(false); });
  kit::OnClick(AddLink(row, "MoreGames", "icons/more_games", kit::Tone::Blue),
               [] { ServiceAssistant::main->MoreApps(); });
  FoldsOut(AddLink(row, "About", "icons/info", kit::Tone::Blue), about);
  // Apps from the Windows store are closed by the system alone.
  Button& quit = kit::Opens(AddLink(row, "Exit", "icons/quit", kit::Tone::Pink), Pages::kQuit);
  quit.object().Add<DisableForUWP>();
}

// The version is also the silent button that leads to the diagnostics.
void AddVersion(Object& card) {
  Object& version = kit::Label(card, "Version", "", {0, -192}, {140, 34},
                               kit::kBody.Sized(15).Colored(kit::kChocolate))
                        .object();
  version.Add<AppVersion>();
  kit::OnClick(version.Add<Button>(), [] { ReporterActivator::Instance()->IncreaseClicks(); });
}

// Beside the version, once the server has told of a newer one.
void AddNewVersionPanel(Object& card) {
  constexpr Vec2 kSize{104, 44};
  // SetPanelVisible is later called with this same constant, so the node's name must stay equal to
  // it.
  Object& panel = kit::Node(card, ServiceAssistant::kNewVersionPanel, {-126, -190}, kSize);
  panel.SetActive(false);
  panel.Add<CPanel>();
  kit::OnClick(kit::TextButton(panel, "Download", "Update/Update", {0, 0}, kSize, kit::Tone::Green),
               [] { ServiceAssistant::main->DownloadUpdate(); });
  UIAssistant::onShowPage.Subscribe(&panel, [](const std::string& page) {
    // Asked on each visit, so a version learned of during play is offered the next time the menu
    // opens.
    if (page != Pages::kSettings || !ServiceAssistant::main->newVersionKnown()) return;
    UIAssistant::main->SetPanelVisible(ServiceAssistant::kNewVersionPanel, true);
  });
}

}  // namespace

void AddSettingsPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kSettings, "Settings/Title", 476);
  // The switches are made before the about sheet, which has to be drawn over them.
  AddSwitchSheet(popup.card, kit::GoesBack(kit::CloseButton(popup.card)));
  AddLinks(popup.card, AddAboutSheet(popup.card));
  AddVersion(popup.card);
  AddNewVersionPanel(popup.card);
  stage.AddPopupPage(Pages::kSettings, Scenery::Map);
}

// Uses the same table without captions or mirroring: the switches stand at x = -112, 0 and 112,
// each 50 units under its badge. The index - 1 centres exactly three of them.
void AddSoundSwitches(Object& place) {
  auto& setter = place.Add<SettingsButtonSetter>();
  for (int index = 0; index < kSoundSwitches; ++index) {
    const float x = 112 * static_cast<float>(index - 1);
    AddSwitch(place, setter, kSwitches.at(index), {x, 26}, {x, -24});
  }
}

}  // namespace lollimar

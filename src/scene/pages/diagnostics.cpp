// The developers' overlay: the log, the debug panel and the reset button. It belongs to no page.
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "profile/profile_assistant.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"
#include "shell/diagnostics/debug_tools.h"
#include "shell/diagnostics/log_viewer.h"
#include "shell/diagnostics/reporter_activator.h"
#include "shell/notifications/notifications.h"
#include "shell/screens/page_names.h"
#include "shell/settings/settings_widgets.h"

namespace lollimar {
namespace {

// Builds the overlay and hands its two parts, the log viewer and the reset button, to a
// ReporterActivator; both start hidden. The viewer is a tab with a window that holds the log, a
// grid of tools, a switch and a volume slider. The buttons act through static functions, handles
// or an assistant's main instance, looked up at the press. The settings popup must be built before
// AddDiagnostics runs, because the reset button is placed on its card.
constexpr Vec2 kWindowSize{440, 600};
constexpr Color kInk = Color::Hex(0x1C0A20, 0.96F);
constexpr int kLogRows = 24;
constexpr float kLogRowHeight = 16;
constexpr kit::TextStyle kLogStyle{.size = 10, .color = kWhite, .weight = FontWeight::Regular};
constexpr kit::TextStyle kCaptionStyle = kLogStyle.Sized(13);

// The panel is a grid of four columns, whose rows count down from the log.
Button& AddTool(Object& window, const std::string& name, float column, float row,
                std::function<void()> action, kit::Tone tone = kit::Tone::Blue) {
  // The columns are centred on the window: 0 lies at x -160.5 and 3 at 160.5. Row 0 lies at y -132
  // and row 1 at -182.
  const Vec2 at(107 * (column - 1.5F), -132 - 50 * row);
  // The name also ends the text's term, so a new tool needs a text under "Debug/" with the same
  // name.
  return kit::OnClick(kit::TextButton(window, name, "Debug/" + name, at, {104, 46}, tone),
                      std::move(action));
}

void AddLog(Object& window) {
  const Vec2 size(kWindowSize.x - 20, kLogRows * kLogRowHeight);
  Object& area = kit::Node(window, "LogLines", {0, 96}, size);
  // The scroll buttons below keep this handle by value, as they are pressed long after this
  // function has returned.
  const Handle<LogViewer> viewer = area.Add<LogViewer>();
  for (int row = 0; row < kLogRows; ++row) {
    // The rows hang from the area's top edge: the first is centred at -8 and the last at -376,
    // inside a height of 384.
    const float y = -kLogRowHeight * (static_cast<float>(row) + 0.5F);
    // The box is two rows high, so neighbouring boxes overlap; only their centres keep the
    // distance of one row.
    Text& line =
        kit::Label(area, "Line", "", {0, y}, {size.x, 2 * kLogRowHeight}, kLogStyle, Anchor::kTop);
    line.align = TextAlign::Left;
    viewer->rows.emplace_back(line);
  }
  // One press moves 23 rows where 24 are shown, so one line stays in view to read on from. Newer
  // passes the same step with the opposite sign.
  AddTool(window, "Older", 0, 0, [viewer] { viewer->Scroll(kLogRows - 1); });
  AddTool(window, "Newer", 1, 0, [viewer] { viewer->Scroll(1 - kLogRows); });
}

void AddDebugTools(Object& window) {
  auto& tools = window.Add<DebugTools>();
  tools._videoAd = AddTool(window, "VideoAd", 0, 1, DebugTools::ShowInterstitialVideoAd);
  tools._videoAd->SetInteractable(false);
  tools._interstitialAd = AddTool(window, "InterstitialAd", 1, 1, DebugTools::ShowInterstitialAd);
  tools._bannerAd = AddTool(window, "BannerAd", 2, 1, DebugTools::ShowBannerAd);
  AddTool(window, "DeletePrefs", 3, 1, DebugTools::DeletedAllPrefs, kit::Tone::Pink);
  // Fills row 0 together with Older, Newer and HideLog. Row 1 is full as well, and a row 2 at y
  // -232 would run into the captions of the switch and the slider.
  AddTool(window, "TestNotification", 2, 0, [] { Notifications::main->TestNotification(); });
}

void AddStartupSwitch(Object& window) {
  kit::Label(window, "Caption", Translate("Debug/AtStart"), {-107, -226}, {200, 26}, kCaptionStyle);
  Object& box = kit::Picture(window, "LogAtStart", "ui/checkbox", {-107, -264}, {40, 40}).object();
  auto& toggle = box.Add<Toggle>();
  toggle.mark = kit::Picture(box, "Tick", "ui/mark_tick", {0, 1}, {32, 32}).object();
  // The saved setting is put in before anyone subscribes, so showing it does not count as a change
  // by the user.
  toggle.SetOn(Prefs().GetBool(ReporterActivator::kEnableDebugKey));
  toggle.onValueChanged.Subscribe(&window, ReporterActivator::EnableDebuggingOnStartup);
}

// For weighing the music against the effects.
void AddVolumeSlider(Object& window) {
  kit::Label(window, "Caption", Translate("Debug/MusicVolume"), {100, -226}, {200, 26},
             kCaptionStyle);
  Object& track =
      kit::Picture(window, "MusicVolume", "ui/slider_track", {100, -264}, {190, 36}).object();
  // The inset leaves a rail of 154 inside the track's 190, which keeps the wide knob from hanging
  // far over the ends.
  Object& rail = kit::Fill(track, "Rail", {.left = 18, .right = 18});
  auto& slider = track.Add<Slider>();
  slider.knob = kit::Picture(rail, "Knob", "ui/slider_knob", {0, 0}, {40, 40}).object().rect();
  slider.onValueChanged.Subscribe(
      &window, [](float volume) { AudioAssistant::main->ChangeMusicVolume(volume); });
  // The key is the audio assistant's own, so the slider has no separate setting that could drift
  // from it.
  track.Add<SliderValueFromMemory>().key = AudioAssistant::kMusicVolumeKey;
}

// A tab at the screen's edge, which folds the window out.
Object& AddLogViewer(const Stage& stage) {
  Object& viewer = kit::Fill(stage.tier(Tier::Top), "LogViewer");
  viewer.SetActive(false);
  Button& tab =
      kit::IconButton(viewer, "Log", "icons/bug", {24, 0}, 44, kit::Tone::Grey, Anchor::kLeft);

  Object& window = kit::Node(viewer, "Window", {0, 0}, kWindowSize);
  window.SetActive(false);
  window.Add<ScaleToFit>().maxScale = 1.2F;
  kit::Shade(window, kInk);
  AddLog(window);
  AddDebugTools(window);
  AddStartupSwitch(window);
  AddVolumeSlider(window);

  // One action serves both the tab and HideLog. It holds a handle by value, because the local
  // reference ends with this function while the buttons stay.
  const auto fold = [shown = Handle<Object>(window)] { SetingsMenuAnimator::ShowSettings(*shown); };
  kit::OnClick(tab, fold);
  AddTool(window, "HideLog", 3, 0, fold, kit::Tone::Green);
  return viewer;
}

// On the settings card, clear of the version label whose taps bring it up.
Object& AddResetButton(const Stage& stage) {
  // Depends on the names inside the settings popup. The result is used at once, so the path has to
  // change together with them.
  Object& card = *stage.panel(Pages::kSettings).Find("Frame/Fitted/Card");
  Button& reset =
      kit::TextButton(card, "Reset", "Debug/Reset", {126, -190}, {104, 44}, kit::Tone::Pink);
  kit::OnClick(reset, [] { ProfileAssistant::main->ClearData(); }).object().SetActive(false);
  return reset.object();
}

}  // namespace

void AddDiagnostics(Stage& stage) {
  auto& activator = stage.AddManager<ReporterActivator>("Diagnostics");
  activator.logViewer = AddLogViewer(stage);
  activator._resetButton = AddResetButton(stage);
}

}  // namespace lollimar

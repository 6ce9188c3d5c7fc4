/*
 * Moves the interface from page to page. The ShowPage overloads find a page by name and pass it to
 * ChangeTo, which updates the history and current page, requests the banner, then shows or hides
 * the collected panels and sets music and time scale. pagesStack holds the way back for
 * ShowPreviousPage. Page changes are ignored while CPanel::uiAnimation is above zero, so code that
 * edits the history has to allow for a step that does not happen. Changes of screen size or
 * orientation are announced through onScreenResize.
 */
#include "shell/screens/ui_assistant.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "events/analytics_context.h"
#include "events/events_mngr.h"
#include "events/xanalytics.h"
#include "profile/store/zelbo_store_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/device/xaqobject.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

constexpr float kTabletDiagonalInches = 7.8F;

template <class Collection, class T>
bool Holds(const Collection& collection, const T& value) {
  // Where the collection holds C strings, the value is a std::string, so the text is compared and
  // not the pointers.
  return std::find(collection.begin(), collection.end(), value) != collection.end();
}

Vec2 Resolution() {
  return {XAQOBJECT::CurrentResolution().width, XAQOBJECT::CurrentResolution().height};
}

struct BannerVerdict {
  bool shown;
  bool onSquareScreen;  // a desktop's Loading page, which has no banner of its own shape yet
};

BannerVerdict JudgeBanner(const std::string& page) {
  // These pages have a banner on phones, tablets and upright desktop windows. In a landscape
  // desktop window only Field has one.
  constexpr std::array kPopups{Pages::kYouWin,
                               Pages::kYouLose,
                               Pages::kNoMoreMoves,
                               Pages::kPause,
                               Pages::kLevelSelectedPopup,
                               Pages::kNotEnoughLifes,
                               Pages::kTargetModeDescription,
                               Pages::kLoading};
  if (!XAQOBJECT::IsDesktop()) {
    // Field gets a banner only on a screen that is wider than high and over 7.8 inches: a 10 inch
    // tablet held sideways qualifies, the same tablet upright does not.
    const bool wideTablet = Screen::Width() > Screen::Height() &&
                            XAQOBJECT::GetScreenPhysicalSize() > kTabletDiagonalInches;
    return {.shown = (wideTablet && page == Pages::kField) || Holds(kPopups, page),
            .onSquareScreen = false};
  }
  switch (XAQOBJECT::currentDeviceOrientation()) {
    case QDeviceOrientation::Landscape:
      return {.shown = page == Pages::kField, .onSquareScreen = false};
    case QDeviceOrientation::Portrait:
      return {.shown = Holds(kPopups, page), .onSquareScreen = false};
    default: break;
  }
  // Reached on a desktop that is neither landscape nor portrait, where Loading alone counts as
  // having a banner.
  const bool loading = page == Pages::kLoading;
  return {.shown = loading, .onSquareScreen = loading};
}

}  // namespace

void UIAssistant::OnCreate() {
  main = this;
  // Recording both sizes here keeps the first OnUpdate from reporting a resize that never took
  // place.
  _screenSize = Screen::Size();
  _screenCurrentResolution = Resolution();
  EventsMngr::OnBannerAdVisible.Subscribe(this, [this](bool shown) { isBannerAdVisible_ = shown; });
  EventsMngr::OnDeviceOrientationChanged.Subscribe(this, [this] {
    // The banner is judged first, because popups resize on the signal below and make room
    // according to the latest banner request.
    setBannerAdsVisibility();
    onScreenResize.Send();
  });
}

void UIAssistant::OnStart() {
  const auto collect = [this](const Object& root) {
    for (CPanel* panel : root.GetAll<CPanel>(Object::Among::All)) panels.emplace_back(panel);
  };
  // The panels must be collected before the first page is shown, as ChangeTo reaches only those in
  // this list.
  collect(object());
  for (const Handle<Object>& root : UImodules) collect(*root);

  const auto first = std::ranges::find_if(pages, &Page::default_page);
  // The first page appears without animation. If no page is marked as default, none is shown.
  if (first != pages.end()) ShowPage(&*first, true, false, {});
}

void UIAssistant::OnUpdate() {
  const Vec2 size = Screen::Size();
  // The resolution is compared as well, since it can change while the size stays the same.
  if (size == _screenSize && Resolution() == _screenCurrentResolution) return;
  _screenSize = size;
  _screenCurrentResolution = Resolution();
  onScreenResize.Send();
}

void UIAssistant::ShowPage(const Page* page, bool immediate, bool dontAddToStack,
                           std::string originOfCall) {
  try {
    if (page == nullptr) throw std::invalid_argument("page shoud not be null!!");
    // A request made during an animation is dropped, not postponed, and asking for the current
    // page does nothing.
    if (*CPanel::uiAnimation > 0 || page->name == _currentPage) return;
    // Turns an origin such as "FieldPause" into "InGamePause" before panels receive it.
    originOfCall = ReplaceAll(originOfCall, Pages::kField, "InGame");
    ChangeTo(*page, immediate, dontAddToStack, originOfCall);
  } catch (const std::exception& error) {
    Log::Error("ShowPage: {}", error.what());
    throw;
  }
}

void UIAssistant::ChangeTo(const Page& page, bool immediate, bool dontAddToStack,
                           const std::string& originOfCall) {
  // The level list is the root of the history. Emptying the stack before the push leaves it as the
  // only entry, however long the way here was.
  if (page.name == Pages::kLevelList) pagesStack.clear();
  if (!dontAddToStack && !IsBlank(page.name)) Push(page.name);
  // Must be set before the banner request: setBannerAdsVisibility judges by this name, and popups
  // compare their own page with it.
  _currentPage = page.name;
  setBannerAdsVisibility();
  EventsMngr::SendOnUIChanges();

  for (CPanel* panel : panels) {
    if (panel == nullptr) continue;
    // A panel named by the page is shown, even if frozen. Others are hidden unless the page
    // ignores them or they are frozen, in which case they keep their present state.
    if (Holds(page.panels, panel)) {
      panel->SetVisible(true, immediate, originOfCall);
    } else if (!Holds(page.ignoring_panels, panel) && !panel->Freez) {
      panel->SetVisible(false, immediate, originOfCall);
    }
  }
  onShowPage.Send(page.name);

  // Music restarts only for a different track, so pages sharing a soundtrack play on without a
  // break.
  if (AudioAssistant::main && page.soundtrack != kKeepSoundtrack &&
      page.soundtrack != AudioAssistant::main->currentTrack) {
    AudioAssistant::main->PlayMusic(page.soundtrack);
  }
  if (page.setTimeScale) Time::SetScale(page.timeScale);
}

void UIAssistant::ShowPage(const std::string& page_name, bool immediate, bool dontAddToStack,
                           const std::string& originOfCall) {
  // Taken before the change, so that purchases are credited to the page the player comes from.
  if (ZelboStoreAssistant::main) ZelboStoreAssistant::main->SetOriginOfPurchase(_currentPage);
  const auto page = std::ranges::find(pages, page_name, &Page::name);
  if (page == pages.end()) return Log::Error("ShowPage - unable to find page: {}", page_name);
  ShowPage(&*page, immediate, dontAddToStack, originOfCall);
}

void UIAssistant::ShowPage(const std::string& page_name, const std::string& originOfCall) {
  ShowPage(page_name, false, false, originOfCall);
}

void UIAssistant::ShowWithoutAddToStack(const std::string& page_name,
                                        const std::string& originOfCall) {
  ShowPage(page_name, false, true, originOfCall);
}

void UIAssistant::AddToStackAndShowNext(const std::string& pageToAddToStack,
                                        const std::string& pageToShowWithoutAddToStack) {
  if (pageToAddToStack == Pages::kLevelList) pagesStack.clear();
  // The page is entered in the history without being shown, so ShowPreviousPage(0) from the next
  // page leads to it.
  if (!pageToAddToStack.empty()) Push(pageToAddToStack);
  ShowWithoutAddToStack(pageToShowWithoutAddToStack);
}

void UIAssistant::ShowPreviousPage(int stepsToBack) {
  // With LevelList and Field on the stack, one step back keeps 1 entry and leads to LevelList;
  // zero steps keep both and return to Field from a page shown without being added. Negative steps
  // count as zero.
  const int kept = static_cast<int>(pagesStack.size()) - std::max(stepsToBack, 0);
  // A copy, so shortening the stack cannot affect it. When no entries would remain, the target is
  // LevelList, and ChangeTo empties the stack.
  const std::string target = kept > 0 ? pagesStack[kept - 1] : Pages::kLevelList;
  // A step that is about to be ignored must not cost the stack its entries.
  if (kept > 0 && *CPanel::uiAnimation <= 0) pagesStack.resize(kept);
  ShowWithoutAddToStack(target);
  if (Holds(std::array{Pages::kStore, Pages::kItemMarket, Pages::kUpdate}, _currentPage)) {
    ZelboStoreAssistant::ZStoreCalledFrom->clear();
  }
}

void UIAssistant::Push(const std::string& page_name) {
  // Skipping a repeat of the top entry keeps a step back from landing on the same page twice.
  if (pagesStack.empty() || pagesStack.back() != page_name) pagesStack.push_back(page_name);
}

void UIAssistant::TrackEventAndShowPage(const std::string& page, const std::string& originOfClick) {
  // Sent before the page changes, and also when the change is then ignored: the event records the
  // click, not its result.
  XAnalytics::TrackEvent(originOfClick + " clicked",
                         AnalyticsContext::Around({AnalyticsContext::PlayerLevel()}));
  ShowPage(page, originOfClick);
}

void UIAssistant::OpenMarket(const std::string& originOfClick) {
  TrackEventAndShowPage(Pages::kStore, originOfClick);
}

void UIAssistant::OpenSpinWheelReward() {
  ShowPage(Pages::kSpinWheelReward, "OpenSpinWheelReward");
}

CPanel* UIAssistant::FindPanel(const std::string& panel_name) const {
  for (CPanel* panel : panels) {
    // The first match wins. Null entries are skipped, and callers treat an unknown name as nothing
    // to do.
    if (panel != nullptr && panel->object().name == panel_name) return panel;
  }
  return nullptr;
}

void UIAssistant::SetPanelVisible(const std::string& panel_name, bool visible, bool immediate) {
  CPanel* panel = FindPanel(panel_name);
  if (panel == nullptr) return;
  if (!visible) ZelboStoreAssistant::ZStoreCalledFrom->clear();
  // This bypasses pages: neither the current page nor the history changes, and a frozen panel
  // obeys too.
  panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(const std::string& panel_name, bool value) {
  if (CPanel* panel = FindPanel(panel_name)) panel->Freez = value;
}

void UIAssistant::HideAll() {
  for (CPanel* panel : panels) {
    // Frozen panels are hidden as well. The current page keeps its name, so ShowPage for that same
    // page is still ignored afterwards.
    if (panel != nullptr) panel->SetVisible(false);
  }
}

// Shares its judgement with setBannerAdsVisibility, so the room popups keep agrees with the banner
// requested.
bool UIAssistant::BannerBelongsOn(const std::string& page) { return JudgeBanner(page).shown; }

void UIAssistant::setBannerAdsVisibility() const {
  try {
    const BannerVerdict banner = JudgeBanner(_currentPage);
    if (banner.onSquareScreen) Log::Info("Ad for Square Screen Not implemented yet!");
    // Sent for pages without a banner too, since listeners need the false to drop the previous
    // request.
    EventsMngr::SendShowBannerAds(banner.shown);
    const bool loading = _currentPage == Pages::kLoading;
    EventsMngr::SendShowInterstitialBannerAd(loading, loading && RunsOnAndroid());
  } catch (const std::exception& error) {
    Log::Error("setBannerAdsVisibility exception: {}", error.what());
    throw;
  }
}

}  // namespace lollimar

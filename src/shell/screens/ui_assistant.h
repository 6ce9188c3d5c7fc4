// The screen manager. A page is a named choice of panels; every page change goes through here.
//
// A change is ignored while a panel animates, so a caller that must get its page waits for
// CPanel::uiAnimation to be 0 first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace lollimar {

class CPanel;

class UIAssistant : public Component {
 public:
  static constexpr const char* kKeepSoundtrack = "-";

  struct Page {
    std::string name;
    std::vector<Handle<CPanel>> panels;
    std::vector<Handle<CPanel>> ignoring_panels;  // neither shown nor hidden
    std::string soundtrack = kKeepSoundtrack;
    bool default_page = false;
    bool setTimeScale = true;
    float timeScale = 1;
  };
  using Action = StaticEvent<>;

  static inline Handle<UIAssistant> main;
  static inline StaticEvent<const std::string&> onShowPage;
  static inline Action onScreenResize;

  // Further roots whose panels this controls, beside its own object.
  std::vector<Handle<Object>> UImodules;
  std::vector<Page> pages;

  void ShowPage(const Page* page, bool immediate, bool dontAddToStack, std::string originOfCall);
  void ShowPage(const std::string& page_name, bool immediate, bool dontAddToStack,
                const std::string& originOfCall);
  void ShowPage(const std::string& page_name, const std::string& originOfCall = {});
  void ShowWithoutAddToStack(const std::string& page_name, const std::string& originOfCall = {});
  void AddToStackAndShowNext(const std::string& pageToAddToStack,
                             const std::string& pageToShowWithoutAddToStack);
  // With 0 steps, closes a page that was shown without being pushed.
  void ShowPreviousPage(int stepsToBack = 1);

  void TrackEventAndShowPage(const std::string& page, const std::string& originOfClick);
  void OpenMarket(const std::string& originOfClick);
  void OpenSpinWheelReward();

  void SetPanelVisible(const std::string& panel_name, bool visible, bool immediate = false);
  void FreezPanel(const std::string& panel_name, bool value);
  void HideAll();

  // Whether the page asks for an ad banner, on this device and screen. Asking logs nothing.
  static bool BannerBelongsOn(const std::string& page);

  const std::string& GetCurrentPage() const { return _currentPage; }
  const std::vector<std::string>& backStack() const { return pagesStack; }
  bool isBannerAdVisible() const { return isBannerAdVisible_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ChangeTo(const Page& page, bool immediate, bool dontAddToStack,
                const std::string& originOfCall);
  void Push(const std::string& page_name);
  void setBannerAdsVisibility() const;
  CPanel* FindPanel(const std::string& panel_name) const;

  std::vector<Handle<CPanel>> panels;
  std::string _currentPage;
  std::vector<std::string> pagesStack;
  bool isBannerAdVisible_ = false;
  Vec2 _screenSize{0, 0};
  Vec2 _screenCurrentResolution{0, 0};
};

}  // namespace lollimar

// ServiceAssistant: the page that offers a newer version of the game.
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "profile/prefs_mngr.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/service_assistant.h"
#include "shell/startup/qgame_manager.h"

namespace lollimar {
namespace {

// 1210 gives 1.2.10.
std::string Dotted(int version) {
  // Padding to three digits ensures that both indexes and substr(2) are in range: 90 becomes "090"
  // and so 0.9.0.
  const std::string digits = fmt::format("{:03}", version);
  return fmt::format("{}.{}.{}", digits[0], digits[1], digits.substr(2));
}

// Falls back to an English text when the translation is missing. The version goes in first and the
// name last, so a "{1}" inside the game's name would stay as it is.
std::string Headline(int version) {
  std::string text = Locale().Find("UpdateVersionDetails");
  if (text.empty()) text = "{0} {1} is here!";
  return ReplaceAll(ReplaceAll(text, "{1}", Dotted(version)), "{0}",
                    QGameManager::GameNameLocalized());
}

// The test comes in as a pointer because CanInterrupt is private to ServiceAssistant and cannot be
// named from this free function.
Routine ShowingUpdate(bool (*free)()) {
  co_await Until(free);
  UIAssistant::main->ShowPage(Pages::kUpdate);
}

}  // namespace

void ServiceAssistant::UpdateAvailable(int version, bool showUpdateAlert, bool mustUpdate,
                                       const std::string& updateNote) {
  Log::Info("UpdateAvailable");
  // The version is part of the key, so 1210 gives "1210UpdateClicked" and taking one update does
  // not silence the next. It is set even when no alert is wanted, which is what makes
  // newVersionKnown true.
  versionUpdateClicked = std::to_string(version) + "UpdateClicked";
  const std::string takenKey = PrefsMngr::Pref(versionUpdateClicked);
  if (!Prefs().HasKey(takenKey)) Prefs().SetBool(takenKey, false);
  if (!showUpdateAlert) return;

  const auto& page = _updatePage->Require<UpdatePage>();
  page.UpdateDescription1->text = Headline(version);
  if (!updateNote.empty()) page.UpdateDescription2->text = updateNote;
  // A compulsory update loses its close button, and below it is shown even if this version was
  // already marked as taken.
  page.CloseButton->SetActive(!mustUpdate);
  // The server's answer comes at any moment, also at one when a page change would be ignored.
  if (mustUpdate || !Prefs().GetBool(takenKey)) StartRoutine(ShowingUpdate(CanInterrupt));
}

void ServiceAssistant::UpdateClicked() const {
  // Huawei gets the publisher's home link here instead of the product link.
  Open(RunningStorefront() == Storefront::Huawei ? links.huaweiHome : GetAppUrl(false));
  UIAssistant::main->ShowPreviousPage();
  Prefs().SetBool(PrefsMngr::Pref(versionUpdateClicked), true);
  Prefs().Save();
}

// Hides only the panel and leaves the taken mark unset, so the update page may still be offered.
void ServiceAssistant::DownloadUpdate() const {
  Open(GetAppUrl(false));
  UIAssistant::main->SetPanelVisible(kNewVersionPanel, false);
}

}  // namespace lollimar

// The settings and pause menus, quitting, and the hidden diagnostics.
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "profile/user_profile.h"
#include "shell/services/service_assistant.h"
#include "shell/startup/unique_id_registry.h"
#include "standins/analytics.h"
#include "standins/notification_file.h"
#include "support/level_journey.h"

namespace lollimar {
namespace {

class Menus : public LevelJourney {
 protected:
  // Gives null when no such object is in the scene. IsOn does not check for that, so the page with
  // the switch has to be open.
  Object* Shown(const char* name) { return game().scene().FindObject(name); }
  bool IsOn(const char* name) { return Shown(name)->Require<Slider>().value() == 1; }
  void TapVersion(int times) {
    for (; times > 0; --times) Do("tap Version");
  }
};

TEST_F(Menus, SwitchesAreKeptAndSharedWithThePauseMenu) {
  Start();
  Tap("Settings");
  Tap("Music");
  Tap("Voice");
  Restart();
  Enter(1);
  Tap("Pause");
  // Sound was never touched and shows that switches are kept separately. The pause menu must show
  // what was set on the map before the restart.
  EXPECT_TRUE(!IsOn("Music") && IsOn("Sound") && !IsOn("Voice"));
  Tap("Music");
  Tap("Home");
  WaitForPage("LevelList");
  Tap("Settings");
  // The change made in the pause menu has to arrive here as well, while Voice keeps its older
  // setting.
  EXPECT_TRUE(IsOn("Music") && IsOn("Sound") && !IsOn("Voice") && IsOn("Notifications"));
  Tap("Sound");
  Tap("Close");
  Tap("Settings");
  EXPECT_FALSE(IsOn("Sound"));
}

TEST_F(Menus, TheAboutSheetSuitsTheStoreAndTheCountry) {
  setup.options.platform = Platform::Android;
  for (const bool play : {true, false}) {
    setup.options.store = play ? platform::AndroidStore::Play : platform::AndroidStore::Amazon;
    Start();
    Tap("Settings");
    // The country is set after the settings open but before the sheet does, so the sheet must read
    // it when it is built.
    Prefs().SetString("PlayerCountry", play ? "Morocco" : "France");
    Tap("About");
    EXPECT_EQ(Shown("AboutSheet")->Find("Logo")->Require<Image>().sprite.name(),
              play ? "ui/logo_play" : "ui/logo");
    EXPECT_EQ(Shown("Partner") != nullptr, play);
  }
}

TEST_F(Menus, ThereIsNoPauseMenuDuringAVideo) {
  Start();
  Enter(1);
  EventsMngr::SendOnShowingVideoAd();
  Tap("Pause");
  EXPECT_EQ(Page(), "Field");
  EventsMngr::SendInterstitialVideoAdCompleted("AdMob", false, false, -1, "n/a", "n/a");
  Settle();
  ServiceAssistant::main->ShowPauseMenu();
  EXPECT_EQ(Page(), "Pause");
  // Exactly one event means the tap during the video was neither obeyed nor logged.
  EXPECT_EQ(Use<LoggedAnalytics>().Named("Level Pause").size(), 1U);
}

TEST_F(Menus, TheBackKeyClosesOnePageAtATimeAndOnTheMapOffersToQuit) {
  Start();
  Tap("Settings");
  // The first Escape closes the settings. On the map the key opens the question, a further one
  // closes it, and Backspace does the same as Escape. Naming the pair type once is enough for the
  // whole list.
  for (const auto& [key, page] : {std::pair{"Escape", "LevelList"},
                                  {"Escape", "Quit"},
                                  {"Escape", "LevelList"},
                                  {"Backspace", "Quit"}}) {
    Do(std::string("key ") + key);
    Settle();
    EXPECT_EQ(Page(), page);
  }
  // The change is made right before quitting, so the start below finds it only if quitting saves.
  profile().SetItem("spoon", 7);
  Tap("Quit");
  EXPECT_TRUE(game().scene().finished());
  EXPECT_TRUE(Use<NotificationFile>().scheduled().contains(53));
  Start();
  EXPECT_EQ(profile().Item("spoon"), 7);
}

TEST_F(Menus, TapsOnTheVersionOpenTheDiagnostics) {
  Start();
  Do("give spoon 4");
  Tap("Settings");
  TapVersion(7);
  EXPECT_FALSE(HasButton("Log"));
  // The eighth tap is the one that brings the Log button.
  TapVersion(1);
  Tap("Log");
  EXPECT_TRUE(Shows("Resolution: 540x960"));
  Tap("LogAtStart");
  Tap("HideLog");

  // Taps go on counting from the eight above: 14 show nothing, 15 and 17 show the Reset button,
  // and the 18th hides it again.
  for (const auto& [taps, shown] : {std::pair{6, false}, {1, true}, {2, true}, {1, false}}) {
    TapVersion(taps);
    EXPECT_EQ(HasButton("Reset"), shown);
  }
  Restart();
  // No tap on the version comes first: the choice made before the restart has put the button
  // there.
  Tap("Log");
  Tap("LogAtStart");
  EXPECT_FALSE(Prefs().GetBool("EnableDebug"));
  Tap("HideLog");
  Tap("Settings");
  // The count begins again with the restart, so all 15 taps are needed.
  TapVersion(15);
  Tap("Reset");
  EXPECT_EQ(profile().Item("spoon"), 0);
}

TEST_F(Menus, AnIdBelongsToWhoeverRegisteredItFirst) {
  Start();
  UniqueIdRegistry::Register("A", 1);
  UniqueIdRegistry::Register("A", 2);
  // The question is whether a different instance holds the id. The second Register did not take it
  // over, so instance 2 is told yes and instance 1, the holder, no.
  EXPECT_TRUE(UniqueIdRegistry::AlreadyExist("A", 2));
  EXPECT_FALSE(UniqueIdRegistry::AlreadyExist("A", 1));
  UniqueIdRegistry::Deregister("A");
  EXPECT_EQ(UniqueIdRegistry::GetInstanceId("A"), -1);
}

}  // namespace
}  // namespace lollimar

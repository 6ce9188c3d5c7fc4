// The rating prompt, the update prompt, the store links and the feedback mail.
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/profile_assistant.h"
#include "shell/services/service_assistant.h"
#include "standins/analytics.h"
#include "standins/headless_device.h"
#include "support/server_fixture.h"

namespace lollimar {
namespace {

using platform::AndroidStore;
using platform::PreferenceValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A test that needs server settings writes them first and then starts the game, because a start
// with sync is what brings them in. Loops over whole games put in fresh storage for each case, so
// that nothing one case saved can decide the next.
class Prompts : public ServerJourney {
 protected:
  // What the server says to the Linux build: members of its block.
  void Configure(const std::string& members, const std::string& store = "NotDefined") {
    // The members are spliced in behind the platform, so callers pass bare pairs without braces or
    // a trailing comma. The file is written whole: a second call has to repeat the members that
    // should remain.
    setup.storage.files->Write("server/app_info.json",
                               R"({"Name": "Lollimar Story", "Destinations": [{"Platform": ")" +
                                   store + R"(", )" + members + "}]}");
  }
  void AllowRatingFrom(int level, const std::string& store = "NotDefined") {
    Configure(R"("AllowRating": true, "AllowRatingFromLevel": )" + std::to_string(level), store);
  }
  // The list is looked up anew for each use because it belongs to the running game's device. Tests
  // compare it whole, so they count on it being empty after a start.
  static std::vector<std::string>& Opened() { return Use<HeadlessDevice>().opened; }
};

TEST_F(Prompts, EachAnswerToTheRatingPrompt) {
  struct Case {
    std::vector<std::string> taps;
    std::string action;
    std::string link;
    bool paid, askedAgain;
  };
  // Rating and writing a mail both pay and end the asking. NoThanks ends the asking without pay,
  // while Later and closing the feedback page leave the prompt to return.
  const Case kCases[] = {
      {{"Rate"}, "RateNow", "https://example.com/", true, false},
      {{"Later"}, "Later", "", false, true},
      {{"Feedback", "EmailUs"}, "EmailUs", "mailto:", true, false},
      {{"Feedback", "NoThanks"}, "NoThanks", "", false, false},
      {{"Feedback", "Close"}, "Feedback_Later", "", false, true},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.action);
    setup.storage = Storage::InMemory();
    AllowRatingFrom(2);
    StartAndSync();
    WinFirstLevel();
    Tap("Home");
    WaitForPage("RateIt");
    for (const std::string& button : each.taps) Tap(button);
    Wait(2);
    EXPECT_EQ(Use<LoggedAnalytics>().Named("RateItAction").back()["Action"], each.action);
    // Joining turns an empty list into an empty text, where back() would have no element to
    // return. An empty prefix matches any text, so for answers without a link it is the next check
    // that proves nothing was opened.
    EXPECT_THAT(JoinText(Opened(), " "), StartsWith(each.link));
    EXPECT_EQ(Opened().empty(), each.link.empty());
    EXPECT_EQ(Page(), each.paid ? "CoinsReward" : "LevelList");

    // The storage is kept this time, so what follows shows only what had been saved by then.
    StartAndSync();  // after a kill
    EXPECT_EQ(ProfileAssistant::main->GiftBalance() > 0, each.paid);
    // The flag tells whether the gift is still to be had, not whether the prompt will come: after
    // NoThanks it stays true although nobody is asked again.
    EXPECT_EQ(Prefs().GetBool("QUENVAR.LollimarStory.OKGiveRatingGift"), !each.paid);
    // Opening and closing the settings brings the player back to the map, which gives the prompt
    // another chance to appear. If another page is already up after the start, the detour is
    // skipped.
    if (Page() == "LevelList") {
      Tap("Settings");
      Tap("Close");
    }
    EXPECT_EQ(Page() == "RateIt", each.askedAgain);
  }
}

TEST_F(Prompts, TheRatingGiftAndTheEndOfItsOfferAreOneSave) {
  const std::string offer = "QUENVAR.LollimarStory.OKGiveRatingGift";
  AllowRatingFrom(2);
  StartAndSync();
  WinFirstLevel();
  Tap("Home");
  WaitForPage("RateIt");
  // value() throws when nothing is stored, so this also requires the open offer to have been saved
  // before the tap.
  const PreferenceValue open = Saved(offer).value();
  Do("tap Rate");
  // The wait ends as soon as the gift is in the balance, and no further wait follows before the
  // saved flag is read. A flag saved at some later step would still have its old value here.
  game().WaitUntil("the gift", [] { return ProfileAssistant::main->GiftBalance() > 0; });
  EXPECT_NE(Saved(offer), open);
  // The new launch sees only stored data. Together with the check above it proves both halves: the
  // offer was closed and the gift was kept.
  Launch();  // killed in the step that paid
  EXPECT_GT(ProfileAssistant::main->GiftBalance(), 0);
}

// Older systems have no rating form of their own, and only their store's page tells who rated.
TEST_F(Prompts, OnTheWindowsStoreAnOlderSystemIsOnlySentToTheReviewPage) {
  for (const bool older : {true, false}) {
    SCOPED_TRACE(older ? "build 17134" : "build 19045");
    setup.storage = Storage::InMemory();
    setup.options.platform = Platform::WindowsStore;
    // The bracket stays open here and is closed where the text is used, giving for example
    // "Windows 10 (10.0.17134) 64-bit".
    const std::string system = std::string("Windows 10 (10.0.") + (older ? "17134" : "19045");
    // The function runs during the start, when the services exist but the game has not yet asked
    // for the system. It holds its own copy of the text.
    setup.adjustServices = [system](Services& services) {
      services.Get<HeadlessDevice>().given.operatingSystem = system + ") 64-bit";
    };
    // The block has to name the platform Windows10 here, not the default used for the Linux build.
    AllowRatingFrom(2, "Windows10");
    StartAndSync();
    WinFirstLevel();
    Tap("Home");
    WaitForPage("RateIt");
    Tap("Rate");
    Wait(2);
    if (older) {
      EXPECT_THAT(Opened(), ElementsAre("ms-windows-store://review/?ProductId=EXAMPLE00000"));
      // Being sent to the page proves no rating, so neither the mark nor the event may be
      // recorded.
      EXPECT_FALSE(Saved("Rated").has_value());
      EXPECT_TRUE(Use<LoggedAnalytics>().Named("RateItAction").empty());
    } else {
      EXPECT_THAT(Opened(), testing::IsEmpty());
      EXPECT_EQ(Saved("Rated"), PreferenceValue(1));
      // The store's form reports no rating, so there is no gift for it.
      EXPECT_EQ(Use<LoggedAnalytics>().Named("RateItAction").back()["WithReward"], "False");
      EXPECT_EQ(ProfileAssistant::main->GiftBalance(), 0);
    }
  }
}

TEST_F(Prompts, APlayerWhoRatedFromTheSettingsIsNotAskedTo) {
  AllowRatingFrom(2);
  StartAndSync();
  Tap("Settings");
  Tap("Rate");
  // Rating here happens before the level that would bring the prompt, so the mark must already
  // count when the map comes back.
  Tap("Close");
  WinFirstLevel();
  Tap("Home");
  // The prompt would need a moment to open; checking at once would pass even if it were on its
  // way.
  Wait(3);
  EXPECT_EQ(Page(), "LevelList");
}

TEST_F(Prompts, TheRatingPromptWaitsForItsLevelAndLeadsOnToTheNextOne) {
  // Winning level 1 brings the player to level 2. A threshold of 3 therefore keeps the prompt
  // away, while a threshold of 2 puts it between the win and the next level's popup.
  for (const int fromLevel : {3, 2}) {
    setup.storage = Storage::InMemory();
    AllowRatingFrom(fromLevel);
    StartAndSync();
    WinFirstLevel();
    Tap("Next");
    Wait(3);
    // Answering the prompt must lead on to the popup that Next had asked for, not drop the player
    // on the map.
    if (fromLevel == 2) Tap("Later");
    EXPECT_EQ(Page(), "LevelSelectedPopup");
    Tap("Close");
    EXPECT_EQ(Page(), "LevelList");
  }
}

TEST_F(Prompts, AnOptionalUpdateIsOfferedUntilTakenAndACompulsoryOneAlways) {
  // The version is one number whose last two digits are the final part: 1210 is shown as 1.2.10.
  const std::string offer = R"("Version": 1210, "UpdateAlert": true, "UpdateNote": "More jam")";
  Configure(offer);
  StartAndSync();
  EXPECT_TRUE(Shows("1.2.10") && Shows("More jam"));
  Tap("Close");
  // Closing the page is no answer, so the same offer is back after a restart. Only the tap on
  // Update, below, ends it.
  StartAndSync();
  Tap("Update");
  EXPECT_THAT(Opened(), ElementsAre("https://example.com/"));
  StartAndSync();
  EXPECT_EQ(Page(), "LevelList");

  // The version is the one already taken, so it is the added member alone that brings the page
  // back.
  Configure(offer + R"(, "MustUpdate": true)");
  StartAndSync();
  // Escape would close an ordinary page. Here the page has to stay, with Update as its one button.
  Do("key Escape");
  Settle();
  EXPECT_THAT(Buttons(), ElementsAre("Update"));
}

TEST_F(Prompts, AnUpdateThatArrivesWhileALevelLoadsIsNotLost) {
  StartAndSync();
  Do("level 1");
  Settle();
  Do("tap Start");
  // The event is sent straight after the tap, without settling, so that it falls into the loading
  // of the level.
  EventsMngr::SendUpdateAvailable(131, true, false, "");
  WaitForPage("Update");
  Tap("Close");
  EXPECT_EQ(Page(), "Field");
  // Any other scale would leave the level stopped or running at the wrong speed once the page is
  // gone.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Prompts, EachStoreGetsItsOwnLinks) {
  struct Case {
    Platform platform;
    AndroidStore store;
    // The review link falls back to the update link, which works because update is declared
    // earlier and so is initialized first. Only Huawei and the Windows store give one of their
    // own.
    std::string update, publisher, review = update;
  };
  const Case kCases[] = {
      {Platform::Linux, {}, "https://example.com/", "https://example.com/"},
      {Platform::IOS,
       {},
       "https://appstore.example.com/app/id000000000",
       "https://appstore.example.com/developer/example-games"},
      {Platform::Android, AndroidStore::Play, "market://details?id=com.example.lollimar",
       "market://search?q=pub:Example%20Games"},
      {Platform::Android, AndroidStore::Amazon,
       "amzn://apps/android?p=com.example.lollimar.android",
       "amzn://apps/android?s=com.example&showAll=1"},
      {Platform::Android, AndroidStore::Galaxy,
       "samsungapps://ProductDetail/com.example.lollimar.android",
       "samsungapps://SellerDetail/example-seller"},
      {Platform::Android, AndroidStore::Huawei, "https://huawei-store.example.com/",
       "https://huawei-store.example.com/", "https://huawei-store.example.com/app/lollimar"},
      {Platform::WindowsStore,
       {},
       "ms-windows-store://pdp/?ProductId=EXAMPLE00000",
       "ms-windows-store://publisher/?name=Example%20Games",
       "ms-windows-store://review/?ProductId=EXAMPLE00000"},
  };
  for (const Case& each : kCases) {
    setup.storage = Storage::InMemory();
    setup.options.platform = each.platform;
    setup.options.store = each.store;
    Start();
    EventsMngr::SendUpdateAvailable(131, true, false, "");
    Settle();
    Tap("Update");
    Tap("Settings");
    Tap("MoreGames");
    Tap("About");
    Tap("Logo");
    Tap("Download");
    // Following the download link uses up the button.
    EXPECT_FALSE(HasButton("Download"));
    // The order is that of the taps: Update, MoreGames, Logo, Download. An extra or missing link
    // fails as well, since the whole list is matched.
    EXPECT_THAT(Opened(), ElementsAre(each.update, each.publisher, "https://example.com/",
                                      ServiceAssistant::main->GetAppUrl(false)));
    EXPECT_EQ(ServiceAssistant::main->GetAppUrl(true), each.review);
    EXPECT_EQ(HasButton("Exit"), each.platform != Platform::WindowsStore);
  }
}

TEST_F(Prompts, TheFeedbackMailGoesOnlyToAPlainAddress) {
  setup.options.language = "de";
  StartAndSync();
  Tap("Settings");
  EXPECT_FALSE(HasButton("Download"));
  // The stored text is trimmed and a plus sign is kept. In a mailto link a question mark starts
  // header fields, a comma adds a recipient and %0A stands for a line break, so any of these makes
  // the game use the support address.
  const std::pair<std::string, std::string> kStoredAndUsed[] = {
      {" help+game@example.org ", "help+game@example.org"},
      {"", "support@example.com"},
      {"a@example.org?attach=/etc/passwd", "support@example.com"},
      {"a@example.org,b@example.org", "support@example.com"},
      {"a%0ABcc:x@example.org", "support@example.com"},
  };
  for (const auto& [stored, used] : kStoredAndUsed) {
    // There is no restart in the loop, so the address has to be read at each tap. The links pile
    // up, which is why only the last is looked at.
    Prefs().SetString("ContactEmail", stored);
    Tap("Contact");
    EXPECT_THAT(Opened().back(),
                StartsWith("mailto:" + used + "?subject=Feedback%3A%20Lollimar%20Story%20v"));
  }
  // The line breaks are encoded along with the text, so the match covers a whole line of the mail
  // and not a part of one.
  EXPECT_THAT(Opened().back(), HasSubstr(UrlEncode("\nDevice Model: PC playtest\n")));
  EXPECT_THAT(Opened().back(), HasSubstr(UrlEncode("\nDevice Langtuage: GE\n")));
}

TEST_F(Prompts, TheQuitQuestionSaysWhenTheProgressCouldNotBeSaved) {
  // A disk that fills up while the game runs, and is given room again.
  struct FillingDisk : MemoryPreferenceStore {
    bool full = false;
    void Commit(const platform::PreferenceChanges& changes) override {
      // Throwing before the base class is called means none of the changes reach the store.
      if (full) throw std::runtime_error("database or disk is full");
      MemoryPreferenceStore::Commit(changes);
    }
  };
  // The test and the game share this one object, so the disk can be filled and freed while the
  // game runs.
  const auto disk = std::make_shared<FillingDisk>();
  setup.storage.preferences = disk;
  log.ExpectError("The preferences could not be saved: database or disk is full");
  StartAndSync();
  const auto ask = [this] {
    Do("key Escape");
    Settle();
    EXPECT_EQ(Page(), "Quit");
  };

  disk->full = true;
  ask();
  EXPECT_TRUE(Shows("Do you want to quit the game? Your progress could not be saved."));
  EXPECT_FALSE(Shows("Your progress is saved."));
  Tap("Stay");
  Settle();
  // A failed save must not be forgotten once it has been reported: the second question has to
  // repeat the warning.
  ask();
  EXPECT_TRUE(Shows("could not be saved")) << "while the disk is still full";
  Tap("Stay");

  disk->full = false;
  // No restart and no new progress is needed; given room and a little time, the pending changes
  // are saved and the question changes back.
  Settle();
  ask();
  EXPECT_TRUE(Shows("Do you want to quit the game? Your progress is saved."));
}

}  // namespace
}  // namespace lollimar

/*
 * Plays the prize wheel through the game's interface against a scripted server and a virtual
 * clock. A level has to be played before the wheel can be spun, so OpenTheWheel loses one first;
 * Spin then turns the wheel and compares the inventory with the prize under the pointer and the
 * analytics event. Two time rules are kept apart: the wait for the next spin follows server time,
 * and the multiplier follows a streak of days. Time away is given to Restart in minutes. Login and
 * invite have to be done first where a test needs a multiplier above one.
 */
#include "profile/wheel/prize_wheel.h"

#include "engine/data/date_time.h"
#include "engine/services/preferences.h"
#include "events/events_mngr.h"
#include "profile/profile_assistant.h"
#include "profile/wheel/spin_wheel_manager.h"
#include "social/friends/players_manager.h"
#include "standins/analytics.h"
#include "standins/notification_file.h"
#include "support/in_zone.h"
#include "support/server_fixture.h"

namespace lollimar {
namespace {

using Wheel = SpinWheelManager;

constexpr double kHour = 60;  // minutes

// The level allows a single move and is lost on purpose, which keeps the player on level 1 however
// often it is played.
class WheelJourney : public ServerJourney {
 protected:
  // Level 1 stays the player's newest, since it is lost every time.
  WheelJourney() {
    Design({"p p o p", ". . . .", "rj r g r"}, R"("limit": 1)");
    Preset("QUENVAR.LollimarStory.FirstPass", 1);
  }

  void PlayALevel() {
    // Each loss costs a life, and some tests play many times, so the lives are filled up first.
    Do("give live 5");
    Enter(1);
    Do("swipe 3 0 Left");
    WaitForPage("NoMoreMoves");
    Tap("Decline");
    WaitForPage("YouLose");
    Tap("Home");
    WaitForPage("LevelList");
  }

  void OpenTheWheel() {
    PlayALevel();
    Tap("Wheel");
  }

  // The prize is drawn at random, so tests that only ask whether something was paid compare the
  // total of all goods.
  static int Goods() {
    int total = 0;
    for (const auto& [id, count] : profile().inventory) total += count;
    return total;
  }

  // Returns how many times over the prize under the pointer was paid.
  int Spin() {
    // The inventory is copied before the tap. Goods that the player did not hold have no entry in
    // it and count as zero.
    const UserProfile::Goods before = profile().inventory;
    const PrizeWheel& wheel = *game().scene().FindFirst<PrizeWheel>();
    Do("tap Spin");
    // The OK button appears when the wheel has stopped; the slice under the pointer means nothing
    // before that.
    game().WaitUntil("the prize", [this] { return HasButton("OK"); });
    const Prize& prize = Wheel::Prizes().at(wheel.SliceUnderPointer());
    const int won =
        profile().Item(prize.id) - (before.contains(prize.id) ? before.at(prize.id) : 0);
    EXPECT_TRUE(Shows(std::to_string(won) + "x"));
    // The payment has to be the latest event in the journal, so nothing else may be logged between
    // it and this line.
    const AnalyticsJournal::Event paid = Use<LoggedStandardAnalytics>().events.back();
    EXPECT_EQ(paid.name, "ItemAcquired");
    EXPECT_EQ(paid.Keys(), (std::vector<std::string>{"currencyType", "store", "amount", "itemId",
                                                     "balance", "itemType", "level"}));
    EXPECT_EQ(paid["currencyType"], "Soft");
    EXPECT_EQ(paid["store"], "SpinWheel");
    EXPECT_EQ(paid["itemId"], prize.id);
    EXPECT_EQ(paid["amount"], std::to_string(won));
    Tap("OK");
    // The multiplier is worked out from what arrived: a prize of 3 that added 6 was paid twice
    // over.
    return won / prize.count;
  }
};

// In this notation the sign counts westwards, so JST-9 lies nine hours east of UTC and PST8 eight
// hours west.
class WheelInZones : public WheelJourney, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(EastAndWest, WheelInZones, testing::Values("JST-9", "PST8"));

TEST_P(WheelInZones, TheStreakGrowsDayByDayAndEndsWithAMissedOne) {
  const InZone zone(GetParam());
  // Together with the login below, this lifts the ceiling to three, without which the streak could
  // not be seen to grow.
  Preset("InviteFirstFriend", true);
  StartAndSync();
  Tap("Login");
  Tap("Accept");

  // The hours count from the previous spin. After 25 the streak goes to 2, after 49 a day was
  // missed and it falls back to 1, then 24 and 47 hours take it to 2 and 3. Another day after that
  // it begins again at 1, as three is the ceiling.
  const std::pair<double, int> kHoursAwayAndMultiplier[] = {{0, 1},  {25, 2}, {49, 1},
                                                            {24, 2}, {47, 3}, {25, 1}};
  for (const auto& [hours, multiplier] : kHoursAwayAndMultiplier) {
    Restart(hours * kHour);
    OpenTheWheel();
    EXPECT_TRUE(Shows("Day " + std::to_string(multiplier)));
    EXPECT_EQ(Spin(), multiplier) << "after " << hours << " hours";
  }
}

// The streak's day counts real time, whatever zone the device was in at each start.
TEST_F(WheelJourney, TheStreakCountsRealTimeAcrossZonesAndClockChanges) {
  // The two zones are 26 hours apart, so the device's date can jump by more than a day without any
  // time passing.
  constexpr const char* kWestmost = "<-12>12";
  constexpr const char* kEastmost = "<+14>-14";
  constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
  // 02:31 summer time of the night the clocks go back from 03:00 to 02:00, and a day earlier.
  constexpr auto kFoldNight =
      std::chrono::sys_days(std::chrono::year(2025) / 10 / 26) + std::chrono::minutes(31);
  // The times are in UTC: 00:31 there is 02:31 in Berlin while summer time lasts.
  constexpr auto kNightBefore = kFoldNight - std::chrono::days(1);
  constexpr auto kMarch = VirtualClock::kDefaultStart;

  struct Row {
    const char* spunIn;
    const char* openedIn;
    VirtualClock::TimePoint start;
    int multiplierSpun;
    double minutesAway;
    int multiplierOpened;
    bool onTheDevicesClock = false;  // as an older version kept the day
  };
  // Ten minutes after moving from the westmost to the eastmost zone the local date is a day
  // further, but the multiplier stays. The other way round, 24 hours and 5 minutes later the local
  // clock reads almost two hours earlier than at the spin, and yet a new day counts.
  const Row kRows[] = {
      // The widest change of zone, either way.
      {kWestmost, kEastmost, kMarch, 1, 10, 1},
      {kWestmost, kEastmost, kMarch, 2, 23 * kHour, 2},
      {kEastmost, kWestmost, kMarch, 1, 24 * kHour + 5, 2},
      // 02:31 comes twice that night; the spin is at the first.
      {kBerlin, kBerlin, kFoldNight, 1, 24 * kHour + 3, 2},
      // One zone all along.
      {kBerlin, kBerlin, kNightBefore, 1, 24 * kHour + 3, 2},
      {"JST-9", "JST-9", kMarch, 1, 25 * kHour, 2},
      {"PST8", "PST8", kMarch, 2, 23 * kHour, 2},
      {"PST8", "PST8", kMarch, 2, 49 * kHour, 1},
      // A day kept by an older version counts as it did then.
      {"JST-9", "JST-9", kMarch, 1, 25 * kHour, 2, true},
      {"PST8", "PST8", kMarch, 1, 23 * kHour, 1, true},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message()
                 << "spun in " << row.spunIn << " at " << row.multiplierSpun << ", opened in "
                 << row.openedIn << " " << row.minutesAway << " minutes later");
    // Storage and clock are replaced for each row, as both would carry the last row's streak and
    // time into the next.
    setup.storage = Storage::InMemory();
    setup.clock = std::make_shared<VirtualClock>(row.start);
    Preset("InviteFirstFriend", true);
    {
      const InZone zone(row.spunIn);
      StartAndSync();
      Tap("Login");
      Tap("Accept");
      OpenTheWheel();
      // A multiplier of two has to be earned: one spin, then a second visit 25 hours later.
      if (row.multiplierSpun > 1) {
        Spin();
        Restart(25 * kHour);
        OpenTheWheel();
      }
      if (row.start != kMarch) {
        const CivilTime spunAt = InLocalZone(UtcNow());
        // Guards the Berlin rows, which depend on spinning within that very minute. If the steps
        // before it took longer, the row would no longer test the repeated hour.
        EXPECT_EQ(spunAt.hour * 60 + spunAt.minute, 2 * 60 + 31);
      }
      EXPECT_EQ(Spin(), row.multiplierSpun);
      // Rewrites the stored day as local time and removes the second key, which leaves the
      // preferences as the older format had them. They must be saved before the restart reads
      // them.
      if (row.onTheDevicesClock) {
        const std::optional<CivilTime> day = ParseGeneral(Prefs().GetString("LSpnReDT"));
        ASSERT_TRUE(day);
        Prefs().SetString("LSpnReDT", FormatGeneral(InLocalZone(FromUtc(*day))));
        Prefs().DeleteKey("LSpnReDTUtc");
        Prefs().Save();
      }
    }
    // The zone of the spin ended with the block above, so the game restarts in the second zone
    // alone.
    const InZone zone(row.openedIn);
    Restart(row.minutesAway);
    Wait(2);
    EXPECT_EQ(Wheel::RewardMultiplicator(), row.multiplierOpened);
  }
}

TEST_P(WheelInZones, TheWaitIsADayOfServerTimeAndEndsWithAReminder) {
  const InZone zone(GetParam());
  StartAndSync();
  OpenTheWheel();
  const Instant spunAt = UtcNow();
  Spin();
  // Only the tens of seconds are given, which leaves ten seconds of tolerance for the steps since
  // the spin.
  EXPECT_TRUE(Shows("23:59:5"));
  // The device's clock is moved 25 hours ahead, past the end of the wait, and later put back so
  // that the reminder is computed from the true time.
  Do("clock 1500");
  Tap("Wheel");
  EXPECT_EQ(Page(), "LevelList") << "the device's clock earns no spin";
  Do("clock -1500");

  Do("focus off");
  const auto reminder = Use<NotificationFile>().scheduled().at(1);
  EXPECT_TRUE(Contains(reminder.text, "🎁"));
  EXPECT_NEAR(ToSeconds(reminder.trigger - spunAt), 24 * 3600, 2);

  // The game returns a minute before the wait is over, and the following 60 seconds carry it
  // across the end.
  Restart(24 * kHour - 1);
  EXPECT_TRUE(Shows("00:00:"));
  Wait(60);
  EXPECT_TRUE(*Wheel::SpinWheelReady);
  EXPECT_TRUE(Shows("Ready"));
}

TEST_F(WheelJourney, ALevelComesFirst) {
  StartAndSync();
  Tap("Wheel");
  EXPECT_FALSE(HasButton("Spin"));
  Tap("Play");
  EXPECT_EQ(Page(), "LevelSelectedPopup");
}

TEST_F(WheelJourney, AKillInMidSpinPaysThePrizeOnceAndKeepsTheWait) {
  StartAndSync();
  OpenTheWheel();
  const int before = Goods();
  Do("tap Spin");
  // The prize is fixed and noted as owed when the spin starts, before the wheel stops. That note
  // is what lets a later start pay it.
  const int owed = Prefs().GetInt("SpnOwedCount");
  ASSERT_GT(owed, 0);
  // The back key must not close the page during a spin, and nothing has been paid so far.
  Do("key Escape");
  EXPECT_EQ(Page(), "SpinWheelReward");
  EXPECT_EQ(Goods(), before);

  // The first start pays the debt and the second must not pay it again, so the total is the same
  // after both. The wait also holds, though the spin was never seen to its end.
  for (int kills = 0; kills < 2; ++kills) {
    Start();
    EXPECT_EQ(Goods(), before + owed);
    EXPECT_FALSE(*Wheel::SpinWheelReady);
  }
}

TEST_F(WheelJourney, NoSpinWithoutServerTimeExceptTheFirst) {
  replies["time.php"] = {.networkError = true};
  StartAndSync();
  OpenTheWheel();
  EXPECT_EQ(Spin(), 1);
  // Without server time the end of the wait cannot be told, so no countdown is shown.
  EXPECT_TRUE(Shows("--:--"));

  // The wait that could not be set begins when the time is known.
  replies.clear();
  Restart();
  EXPECT_TRUE(Shows("++:++"));
  Restart(25 * kHour);
  OpenTheWheel();

  // The server is lost once the wheel is already open and ready. Leaving and returning makes the
  // game ask for the time again, and the spin must then be refused.
  replies["time.php"] = {.networkError = true};
  Do("focus off");
  Do("focus on");
  Settle();
  const int before = Goods();
  Tap("Spin");
  Wait(6);
  EXPECT_EQ(Goods(), before);
}

TEST_F(WheelJourney, ARestoreMeansSixHoursOfWaiting) {
  StartAndSync();
  EventsMngr::SendOnDataRestored();
  Wait(2);
  EXPECT_TRUE(Shows("05:59:5"));
}

TEST_F(WheelJourney, TheCeilingFollowsTheLoginAndTheInvite) {
  StartAndSync();
  Wheel::SetMaxRewardMultiplicator(3);
  // A value beyond the range is ignored and not cut down to the highest one, so the 3 from before
  // remains.
  Wheel::SetMaxRewardMultiplicator(11);
  EXPECT_EQ(Wheel::MaxRewardMultiplicator(), 3);
  OpenTheWheel();
  // Opening the wheel works the ceiling out anew from login and invite, of which neither has
  // happened, and so overrides the stored 3.
  EXPECT_EQ(Wheel::MaxRewardMultiplicator(), 1);
  EXPECT_FALSE(HasButton("UnlockInvite"));

  Tap("UnlockLogin");
  Tap("Accept");
  // The event stands for friends having been invited. The ceiling is still at 2 for the login
  // alone until the invite is accepted on its own page.
  PlayersManager::OnFBFriendsInvited.Send({});
  EXPECT_EQ(Wheel::MaxRewardMultiplicator(), 2);
  Tap("UnlockInvite");
  Tap("Accept");
  EXPECT_EQ(Wheel::MaxRewardMultiplicator(), 3);
  EXPECT_FALSE(HasButton("UnlockLogin") || HasButton("UnlockInvite"));
}

TEST_F(WheelJourney, SlicesAreDrawnByWeight) {
  Start();
  // The wheel's page has not been opened in this test, so the search has to include objects that
  // are not active.
  const auto& wheel = *game().scene().FindFirst<PrizeWheel>(Object::Among::All);
  std::vector<int> hits(wheel.slices.size());
  for (int draw = 0; draw < 20'000; ++draw) ++hits.at(wheel.DrawSlice());
  float total = 0;
  for (const Prize& prize : Wheel::Prizes()) total += prize.probability;
  // Weights need not add up to one, hence the division by their total. Slice and prize share the
  // same index. With 20,000 draws the standard deviation of a share is at most about 0.0035, so
  // 0.01 leaves room for chance.
  for (std::size_t slice = 0; slice < hits.size(); ++slice) {
    EXPECT_NEAR(hits[slice] / 20'000.0, Wheel::Prizes()[slice].probability / total, 0.01);
  }
}

}  // namespace
}  // namespace lollimar

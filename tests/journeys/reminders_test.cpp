/*
 * Starts the game, leaves it with a chosen number of lives and reads from the notification file
 * which reminders are then scheduled. Leaving is what hands them over, and the next start takes
 * them back, so the tests alternate between the two. Ids 51, 52 and 53 are the game's standing
 * reminders, due after 150 minutes, one day and seven days. Stored preferences and the clock carry
 * over a restart, which lets one visit influence the next.
 */
#include <gmock/gmock.h>

#include "engine/services/preferences.h"
#include "shell/notifications/notifications.h"
#include "standins/notification_file.h"
#include "support/in_zone.h"
#include "support/journey.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kDay = 24 * 60;  // minutes

class Reminders : public Journey {
 protected:
  // The minutes from now to each scheduled notification, by id.
  static std::map<int, int> Scheduled() {
    std::map<int, int> minutes;
    for (const auto& [id, notification] : Use<NotificationFile>().scheduled()) {
      // Rounding absorbs the moments that pass between scheduling and reading: 599 seconds still
      // count as 10 minutes.
      minutes[id] = RoundToInt(ToSeconds(notification.trigger - UtcNow()) / 60);
    }
    return minutes;
  }

  // The command sets the number of lives and does not add to it. Losing the focus is what triggers
  // the scheduling.
  void LeaveWithLives(int lives) {
    Do("give live " + std::to_string(lives));
    Do("focus off");
  }
};

TEST_F(Reminders, AreScheduledOnLeavingAndWithdrawnAtTheNextStart) {
  // In this notation the sign counts hours west of Greenwich, so JST-9 is nine hours ahead of UTC
  // and PST8 eight behind. The delays must be the same in both.
  for (const char* name : {"JST-9", "PST8"}) {
    const InZone zone(name);
    setup.storage = Storage::InMemory();
    Start();
    Notifications::ScheduleNotification("Soon", "", 7, UtcNow() + FromSeconds(600), false, true,
                                        false);
    Notifications::ScheduleNotification("Past", "", 8, UtcNow() - FromSeconds(600), true, true,
                                        false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    LeaveWithLives(0);
    // Id 8 is absent because its time had already passed when it was requested.
    EXPECT_THAT(Scheduled(),
                ElementsAre(Pair(7, 10), Pair(51, 150), Pair(52, kDay), Pair(53, 7 * kDay)));
    EXPECT_EQ(Saved("NotificationIdsList"), platform::PreferenceValue("[51,52,53,7]"));

    // Twenty minutes take the clock past id 7, due after 10, but not to id 51, due after 150.
    // Hence three are left and one is shown.
    setup.clock->Advance(20 * 60);
    Launch();
    EXPECT_EQ(Scheduled().size(), 3U);
    EXPECT_TRUE(Use<NotificationFile>().shown().contains(7));
    // Withdrawal comes shortly after the launch and covers those already shown too.
    Wait(1);
    EXPECT_THAT(Scheduled(), IsEmpty());
    EXPECT_THAT(Use<NotificationFile>().shown(), IsEmpty());
  }
}

TEST_F(Reminders, CallBackOnlyAPlayerWhoWasAwayAndIsShortOfLives) {
  Start();
  struct Visit {
    int minutesAway, lives;
    bool called;
  };
  // The visits build on each other. Reminder 52 needs fewer than five lives and, after the first
  // visit, an absence of two days: 2875 minutes are too few, 2885 are enough.
  for (const Visit visit : {Visit{0, 3, true},
                            {2 * kDay - 5, 3, false},
                            {2 * kDay + 5, 3, true},
                            {3 * kDay, 5, false}}) {
    Restart(visit.minutesAway);
    LeaveWithLives(visit.lives);
    EXPECT_EQ(Scheduled().contains(52), visit.called) << visit.minutesAway;
    EXPECT_FALSE(Scheduled().contains(51));
    EXPECT_TRUE(Scheduled().contains(53));
  }
}

TEST_F(Reminders, AnAutomaticIdNeverReplacesAStandingReminder) {
  // The list ends up as 51, 52, 53 and then 4 to 50, fifty entries in all. An id chosen as the
  // count plus one would be 51 and replace a standing reminder.
  std::vector<int> used{51, 52, 53};
  while (used.size() < 50) used.push_back(static_cast<int>(used.size()) + 1);
  Preset("NotificationIdsList", Json(used).Dump());
  Start();
  Notifications::ScheduleNotification("Spin", "", UtcNow() + FromSeconds(600), false, true, false);
  LeaveWithLives(0);
  EXPECT_EQ(Scheduled().size(), 4U);
}

TEST_F(Reminders, StopWhenSwitchedOffAndSurviveDamagedRecords) {
  // One record is cut off in the middle and the other has a text for an id; the game must start
  // regardless and go on scheduling.
  Preset("NotificationIdsList", "[51,");
  setup.storage.files->Write(NotificationFile::kFileName, R"([{"id": "x"}])");
  Start();
  Tap("Settings");
  Tap("Notifications");
  LeaveWithLives(0);
  EXPECT_THAT(Scheduled(), IsEmpty());
  Tap("Notifications");
  LeaveWithLives(0);
  EXPECT_EQ(Scheduled().size(), 3U);
}

TEST_F(Reminders, OnIOSWaitForConsentWhichIsAskedForThreeTimes) {
  setup.options.platform = Platform::IOS;
  Start();
  for (const std::string answer : {"NotNow", "NotNow", "Allow"}) {
    LeaveWithLives(5);
    EXPECT_THAT(Scheduled(), IsEmpty());
    Tap("Wheel");
    Tap(answer);
    EXPECT_TRUE(HasButton("Play"));
    Tap("Close");
  }
  Restart();
  Tap("Wheel");
  EXPECT_FALSE(HasButton("Allow"));
  LeaveWithLives(5);
  // Five lives leave no reason for 51 or 52, so consent shows in the weekly reminder alone.
  EXPECT_THAT(Scheduled(), ElementsAre(Pair(53, 7 * kDay)));
}

}  // namespace
}  // namespace lollimar

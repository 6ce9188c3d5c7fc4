/*
 * Checks that start-up code refuses bad use with exact messages: a singleton asked for too early
 * or after its end, a game name that isn't set, and analytics events without a name or data.
 */
#include <gmock/gmock.h>

#include "events/xanalytics.h"
#include "shell/startup/qgame_manager.h"
#include "shell/startup/singleton.h"
#include "support/bare_scene.h"

namespace lollimar {
namespace {

using testing::ThrowsMessage;
using Startup = BareScene;

// The smallest possible singleton: it registers itself on creation, and kTypeName supplies the
// name in the error text.
struct Only : Singleton<Only> {
  static constexpr const char* kTypeName = "Only";
  void OnCreate() override { InitializeSingleton(this); }
};

TEST_F(Startup, ASingletonIsRequiredAndGoneForGoodOnceDestroyed) {
  EXPECT_THAT(Only::Instance, ThrowsMessage<std::logic_error>(
                                  "At lease one Instance of Only must be present in the scene!"));
  auto& only = Make<Only>();
  EXPECT_EQ(Only::Instance(), &only);
  only.object().Destroy();
  Step();
  // A new object doesn't take the destroyed one's place. Instance now gives null, where before the
  // first one existed it threw, so callers have to expect both.
  Make<Only>();
  EXPECT_EQ(Only::Instance(), nullptr);
}

TEST_F(Startup, AMissingGameNameIsRefusedByItsName) {
  // Two things happen in one call: the absent manager is logged, and then the empty name throws.
  log.ExpectError("You should add QGameManager to the scene!!!");
  EXPECT_THAT(QGameManager::GameShortName,
              ThrowsMessage<std::logic_error>("You must set the gameShortName!!!"));
}

TEST_F(Startup, AnalyticsRefuseABlankNameBeforeAnAbsentMap) {
  // Both arguments are bad here, so the message shows which is checked first. Spaces alone count
  // as an empty name.
  EXPECT_THAT([] { XAnalytics::TrackEvent("   ", std::nullopt); },
              ThrowsMessage<std::invalid_argument>("key should not be null or empty!"));
  EXPECT_THAT([] { XAnalytics::TrackEvent("Won", std::nullopt); },
              ThrowsMessage<std::invalid_argument>("data should not be null!"));
}

}  // namespace
}  // namespace lollimar

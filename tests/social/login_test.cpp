#include <fstream>
#include <sstream>

#include "engine/core/time.h"
#include "platform/credential_store.h"
#include "profile/profile_assistant.h"
#include "shell/startup/project_parameters.h"
#include "social/social_journey.h"
#include "standins/analytics.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Login : public SocialJourney {};

// The platform is set in the constructor because a test body calls Start() itself, and the option
// has to be in place by then.
class LoginOnEachAdapter : public SocialJourney, public testing::WithParamInterface<Platform> {
 protected:
  LoginOnEachAdapter() { setup.options.platform = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(, LoginOnEachAdapter,
                         testing::Values(Platform::Android, Platform::WindowsStore));

// Records invitations from its construction on, so a test creates it after the login and before
// the first tap that matters. The handler captures this, so a copy would record nothing.
struct Invitations : Tracked {
  Invitations() {
    PlayersManager::OnFBFriendsInvited.Subscribe(
        this, [this](const platform::SocialIds& ids) { sent.push_back(ids); });
  }
  std::vector<platform::SocialIds> sent;
};

// The first login fills the lives from 1 to 5 and cuts the refill time from 30 to 15. The second,
// made with 1 life again, must leave that life count alone.
TEST_P(LoginOnEachAdapter, FillsTheLivesOnceHalvesTheRefillAndRanksTheFriends) {
  Start();
  Do("give live 1");
  Do("unlock 5");
  EXPECT_EQ(ProjectParameters::main->refilling_time(), 30);
  LogIn();

  EXPECT_EQ(ProfileAssistant::Held("live"), 5);
  EXPECT_EQ(ProjectParameters::main->refilling_time(), 15);
  EXPECT_EQ(profile().facebookID, "1");
  EXPECT_EQ(Prefs().GetString("AlreadyRegistredWithFacebookUserID"), "1");
  EXPECT_EQ(Prefs().GetString("Registred_FacebookUserEmail"), "you@example.com");
  // The player's own id, 1, is ranked in the same list as the friends.
  EXPECT_THAT(Ids(), ElementsAre("106", "103", "108", "101", "107", "104", "1", "105", "102"));
  EXPECT_TRUE(std::ranges::all_of(list(), &PlayerData::HasFace));
  EXPECT_EQ(Time::Scale(), 1);

  Do("give live 1");
  LogInAgain();
  EXPECT_EQ(ProfileAssistant::Held("live"), 1);
  EXPECT_EQ(SentTo("Friends.php").size(), 2U) << "one request to a login";
  // The slash in front keeps an id that merely ends in 101 from matching. Two requests mean one
  // fetch of the picture per login.
  EXPECT_EQ(SentTo(FaceOf("/101")).size(), 2U);
  // 16 covers one refill of 15 but not two, so exactly one life comes back. At the earlier refill
  // time of 30 none would.
  Do("clock 16");
  Wait(2);
  EXPECT_EQ(ProfileAssistant::Held("live"), 2);
}

TEST_P(LoginOnEachAdapter, ThatDoesNotGoThroughChangesNothingAndCanBeTriedAgain) {
  Start();
  Tap("Login");
  Do("key Escape");
  Settle();
  EXPECT_EQ(Page(), "LevelList");
  // The Escape above covers the player's own cancelling; these outcomes add a login that fails and
  // one that gets no answer. The button must still work after each, as the next tap and the final
  // LogIn() depend on it.
  for (const Outcome outcome : {Outcome::Fail, Outcome::Silent}) {
    network().login.outcome = outcome;
    Tap("Login");
  }
  EXPECT_FALSE(PlayersManager::IsLoggedIn());
  EXPECT_FALSE(Prefs().HasKey("FacebookUserID"));
  EXPECT_FALSE(Prefs().HasKey("FirstLoginFB"));
  EXPECT_EQ(Time::Scale(), 1);

  network().login.outcome = Outcome::AskPlayer;
  LogIn();
  EXPECT_TRUE(PlayersManager::IsLoggedIn());
}

// The token may be found in the credential store, but neither in the log nor in a file of the
// storage folder.
TEST_P(LoginOnEachAdapter, LeavesTheTokenInTheCredentialStoreAlone) {
  const playtest::TemporaryFolder folder;
  setup.storage = Storage::InFolder(folder.path());
  Start();
  LogIn();
  const std::string token = network().token();
  EXPECT_EQ(Use<platform::CredentialStore>().Get("FBToken"), token);
  game().Close();

  EXPECT_FALSE(Logged(token));
  // An assertion, because the loop below would also pass on a folder in which nothing had been
  // saved.
  ASSERT_TRUE(Saved("FacebookUserID"));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (!file.is_regular_file()) continue;
    std::ostringstream bytes;
    // An empty file sets the fail bit of the stream, which does no harm because each file gets a
    // stream of its own.
    bytes << std::ifstream(file.path()).rdbuf();
    EXPECT_FALSE(Contains(bytes.str(), token)) << file;
    // IHDR is the name of the first chunk in every PNG, so finding it means that a picture was
    // stored unencrypted.
    EXPECT_FALSE(Contains(bytes.str(), "IHDR")) << "a picture in the clear: " << file;
  }
}

TEST_P(LoginOnEachAdapter, InvitesOnlyThoseWhoDoNotPlayYet) {
  Start();
  LogIn();
  const Invitations invitations;
  Tap("Invite");
  Tap("Cancel");
  EXPECT_TRUE(invitations.sent.empty());

  Wait(2);
  Tap("Invite");
  Tap("Accept");
  // One event with one recipient: the cancelled attempt adds nothing, and the friends who already
  // play are passed as excluded ids instead.
  EXPECT_THAT(invitations.sent, ElementsAre(ElementsAre("201")));
  EXPECT_EQ(network().lastRequest.excludeIds.size(), SampleFriends().size());
  EXPECT_THAT(network().lastRequest.message,
              testing::EndsWith("game: https://example.com/lollimar"));
  EXPECT_EQ(Use<LoggedAnalytics>().Named("InviteFriends clicked").at(0)["OriginOfCall"],
            "LevelList");
}

TEST_F(Login, TheLeaderboardReportsItsButtonsAsItsOwn) {
  Start();
  Tap("Leaderboard");
  Tap("Login");
  Tap("Accept");
  Wait(2);
  Tap("Invite");
  Tap("Cancel");

  const auto& analytics = Use<LoggedAnalytics>();
  for (const char* name : {"LoginToFacebook clicked", "InviteFacebookFriends clicked"}) {
    const auto reports = analytics.Named(name);
    ASSERT_THAT(reports, testing::SizeIs(1)) << name;
    EXPECT_THAT(reports[0].Keys(),
                ElementsAre("OriginOfCall", "Level", "PlayedSessionsCount", "AppStartCount",
                            "AppVersion", "Platform", "AppStore"))
        << name;
    EXPECT_EQ(reports[0]["OriginOfCall"], "Leaderboard") << name;
    // Numbers are reported as text, so the level is compared with a string.
    EXPECT_EQ(reports[0]["Level"], "1") << name;
  }
  // The friends manager reports the invitation too, without knowing who asked for it.
  EXPECT_EQ(analytics.Named("InviteFriends clicked").at(0)["OriginOfCall"], "Unknown");
}

TEST_F(Login, IsRememberedAcrossARestartAndNeverAskedOfAStranger) {
  Start();
  EXPECT_FALSE(HasButton("Accept"));
  LogIn();
  Restart();
  EXPECT_TRUE(PlayersManager::IsLoggedIn());
  EXPECT_TRUE(HasButton("Invite"));
  // The restored session asks for the friends again without a tap. On the Windows Store the query
  // begins without the slash, as NeedsAReadableTokenExchange checks.
  EXPECT_EQ(network().lastQuery,
            "/me?fields=friends.limit(50).fields(id,birthday,name,first_name,last_name,email,"
            "locale,picture)");
}

TEST_P(LoginOnEachAdapter, ComesInPlaceOfAStrangersInvitationAndTheBackKeyCancelsItAlone) {
  Start();
  Tap("Leaderboard");
  Tap("Invite");
  EXPECT_EQ(Time::Scale(), GetParam() == Platform::Android ? 0 : 1) << "the SDK hides the game";
  Do("key Escape");
  Settle();
  EXPECT_EQ(Page(), "Leaderboard");

  Tap("Invite");
  Tap("Accept");
  EXPECT_TRUE(PlayersManager::IsLoggedIn());
  // The empty message shows that the tap led to a login and that no invitation followed it.
  EXPECT_EQ(network().lastRequest.message, "");
}

TEST_F(Login, IsOfferedWithTheLivesUntilTheFirstOne) {
  Start();
  Do("give live 1");
  Tap("Lives");
  LogIn();
  EXPECT_FALSE(HasButton("Login"));
  Tap("Close");

  // Ending the session shows that the button stays away because of the earlier login, not because
  // the player is logged in at the moment.
  network().CloseSession();
  Do("give live 1");
  Tap("Lives");
  ASSERT_EQ(Page(), "ItemMarket");
  EXPECT_FALSE(HasButton("Login"));
}

// Of the six replies only the last two count. In ["",8] the empty entry is dropped and the number
// is read as text, giving 8, while the plain string "7,9" stays one recipient and is not split.
TEST_F(Login, InvitationsCountOnlyWhenTheReplyNamesARequestAndARecipient) {
  Start();
  LogIn();
  const Invitations invitations;
  for (const char* reply : {"<html>", "[]", R"({"to":["7"]})", R"({"request":"1"})",
                            R"({"request":"1","to":["",8]})", R"({"request":1,"to":"7,9"})"}) {
    network().invite = {Outcome::Succeed, reply};
    Tap("Invite");
  }
  EXPECT_THAT(invitations.sent, ElementsAre(ElementsAre("8"), ElementsAre("7,9")));
}

// The game is already running when a test body begins, so the bodies change only replies,
// credentials and the network, and must not call Start() themselves.
class WindowsStoreLogin : public SocialJourney {
 protected:
  void SetUp() override {
    setup.options.platform = Platform::WindowsStore;
    Start();
  }
};

TEST_F(WindowsStoreLogin, NeedsAReadableTokenExchange) {
  auto& credentials = Use<platform::CredentialStore>();
  // The last reply breaks off inside the token. Its text must not reach the log either, which the
  // search for s3cret checks after the loop.
  for (const char* reply : {" \n", "<html>", "[]", "{}", R"({"id":"1","token":"s3cret)"}) {
    replies["FbLogin.php"] = Ok(reply);
    LogIn();
    EXPECT_FALSE(PlayersManager::IsLoggedIn()) << reply;
    EXPECT_EQ(credentials.Get("FBToken"), "") << reply;
  }
  EXPECT_FALSE(Logged("s3cret"));

  // The reply below has no client code, so the value set here must survive the login.
  credentials.Set("FBClientCode", "earlier");
  replies["FbLogin.php"] = Ok(R"({"id":"1","token":"short","longTermToken":"long"})");
  LogIn();
  EXPECT_THAT(SentTo("FbLogin.php").back().request.form,
              ElementsAre(Pair("token", network().token())));
  EXPECT_EQ(credentials.Get("FBLongTermToken"), "long");
  EXPECT_EQ(credentials.Get("FBClientCode"), "earlier");
  EXPECT_THAT(network().lastQuery, testing::StartsWith("me?fields="));
}

TEST_F(WindowsStoreLogin, KeepsEveryReadableTokenOfAReplyWithoutAnId) {
  struct Case {
    const char* reply;
    const char *longTermToken, *token, *clientCode;
  };
  // "earlier" stands for a credential that the reply must not overwrite. Empty strings, numbers
  // and arrays do not count as tokens, and an id that is empty, null or true does not count as an
  // id.
  const Case cases[] = {
      {R"({"token":"tok-short","longTermToken":"tok-long","clientCode":"tok-code"})", "tok-long",
       "tok-short", "tok-code"},
      {R"({"id":"","token":"tok-short"})", "earlier", "tok-short", "earlier"},
      {R"({"id":null,"longTermToken":"tok-long","clientCode":""})", "tok-long", "earlier",
       "earlier"},
      {R"({"id":true,"token":5,"longTermToken":"tok-long","clientCode":["tok-code"]})", "tok-long",
       "earlier", "earlier"},
  };
  auto& credentials = Use<platform::CredentialStore>();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.reply);
    // Resetting all three keeps a token stored by one case from satisfying the next.
    for (const char* name : {"FBLongTermToken", "FBToken", "FBClientCode"}) {
      credentials.Set(name, "earlier");
    }
    replies["FbLogin.php"] = Ok(each.reply);
    LogIn();
    EXPECT_FALSE(PlayersManager::IsLoggedIn());
    EXPECT_EQ(credentials.Get("FBLongTermToken"), each.longTermToken);
    EXPECT_EQ(credentials.Get("FBToken"), each.token);
    EXPECT_EQ(credentials.Get("FBClientCode"), each.clientCode);
  }
  EXPECT_TRUE(Logged("Failed to get Facebook User ID!"));

  // A stray member spoils nothing else.
  replies["FbLogin.php"] = Ok(R"({"id":"1","token":5,"longTermToken":"tok-long2"})");
  LogIn();
  EXPECT_TRUE(PlayersManager::IsLoggedIn());
  EXPECT_EQ(credentials.Get("FBLongTermToken"), "tok-long2");
  // Every sample token begins with "tok-", so one search covers them all.
  EXPECT_FALSE(Logged("tok-"));
}

TEST_F(WindowsStoreLogin, StartsOverOnceWhenTheTokenHasExpired) {
  LogIn();
  network().ExpireToken();
  // With a single friend left, the final list of 101 and 1 proves that the friends were fetched
  // anew after the second login.
  network().friends.resize(1);
  LogInAgain();
  EXPECT_FALSE(PlayersManager::IsLoggedIn());

  // The dialog is up without a tap on Login, because the expired token starts a new login by
  // itself. It must not appear a second time.
  Tap("Accept");
  EXPECT_FALSE(HasButton("Accept"));
  EXPECT_THAT(Ids(), ElementsAre("101", "1"));
}

TEST_F(WindowsStoreLogin, AllowsOneInvitationAtATime) {
  LogIn();
  const Invitations invitations;
  network().invite.outcome = Outcome::Succeed;
  // The taps come roughly 0, 1.5 and 2.5 seconds in, and two of the three may send an invitation.
  // The outcome set above answers at once, so no dialog has to be accepted in between.
  for (const double pause : {1.5, 1.0, 0.5}) {
    Do("tap Invite");
    Wait(pause);
  }
  EXPECT_EQ(invitations.sent.size(), 2U);
}

}  // namespace
}  // namespace lollimar

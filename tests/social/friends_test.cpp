#include <set>

#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "events/events_mngr.h"
#include "shell/map/level_button.h"
#include "shell/map/level_map.h"
#include "social/friends/avatars.h"
#include "social/friends/fb_users_assistant.h"
#include "social/leaderboard/leaderboard_rows.h"
#include "social/social_journey.h"
#include "standins/memory_files.h"
#include "standins/reachability.h"

namespace lollimar {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// 1440 minutes, the unit in which Restart is told how long the game was closed.
constexpr double kMinutesADay = 24 * 60;

class Friends : public SocialJourney {
 protected:
  void SetUp() override { Start(); }

  static std::string Png(const std::string& art) {
    auto& pictures = Use<platform::Pictures>();
    // Find may come back empty-handed, so the art has to be one that the game's pictures contain.
    return pictures.EncodePng(*pictures.Find(art));
  }
  static bool HasOwnFace(const SamplePerson& sample) {
    const PlayerData& person = Person(sample.id);
    // HasFace has to be asked first, because FBFace is read through straight afterwards. The
    // pixels are compared with a decoded PNG of the sample, so both sides have taken the same
    // route.
    return person.HasFace() && person.FBUserInfo->FBFace->rgba ==
                                   Use<platform::Pictures>().Decode(Png(sample.face))->rgba;
  }
  static void ServerSays(const std::string& scores) {
    // Raises the event that carries the server's text, so a test can try any scores without a
    // request.
    EventsMngr::SendUpdatedFBFriendsListFromsServer(scores);
  }
  // The id of whoever stands on the level.
  static std::string StandingOn(int level) {
    const PlayerAvatar& avatar = *LevelMap::main->FindButton(level)->avatar;
    // An avatar may still hold an id while its face isn't live, so the face decides whether
    // somebody stands there.
    return avatar.playerFaceSR->live() ? avatar.id : "nobody";
  }
};

TEST_F(Friends, AUsersRecordIsReadAndSurvivesTheCache) {
  // Stored before the record is read, since Me comes from comparing the ids. The record gives its
  // id as a number and the store as text, and they still have to match.
  Prefs().SetString("FacebookUserID", "7");
  const FBUserInfo read(R"({"id":7,"name":"Ada L","first_name":"Ada","gender":"female",
      "birthday":"12/10/1990","location":{"name":"Lagoon"},"age_range":{"max":17},
      "picture":{"data":{"url":"https://example.com/7"}}})");
  const FBUserInfo kept = FBUserInfo::FromJson(read.ToJson());
  EXPECT_TRUE(kept.Me);
  EXPECT_EQ(kept.FirstName, "Ada");
  EXPECT_EQ(kept.Location, "Lagoon");
  // The month comes first in "12/10/1990", so this is 10 December.
  EXPECT_EQ(kept.Birthday, (CivilTime{1990, 12, 10}));
  EXPECT_EQ(kept.Gender, FBGender::Female);
  EXPECT_EQ(kept.PicUrl, "https://example.com/7");

  const FBUserInfo other(R"({"id":"8","gender":"Male","birthday":"soon","age_range":{"min":21}})");
  // "Male" with a capital isn't recognised and gives Undefined, while "female" above is. A lower
  // bound alone becomes "21" and an upper bound alone "0-17".
  EXPECT_EQ(other.Gender, FBGender::Undefined);
  EXPECT_EQ(other.AgeRange, "21");
  EXPECT_EQ(Prefs().GetString("FacebookUserAge"), "0-17") << "only the player's own is stored";
  EXPECT_FALSE(Prefs().HasKey("FacebookUserEmail"));
}

TEST_F(Friends, TheServersScoresAreMergedAndSorted) {
  network().friends.resize(4);
  LogIn();
  const Sent asked = SentTo("Friends.php").back();
  EXPECT_EQ(asked.Names(), "CRPT FriendsList appName DUI UserID socialNetworkName socialUserID");
  EXPECT_THAT(asked["FriendsList"],
              testing::StartsWith(
                  R"([{"FBUserID":"101","PlayerLevel":-1,"PlayerScore":-1,"PlayerStars":-1},)"));
  // The four friends and the player, whose id is 1, share one list.
  ASSERT_THAT(Ids(), ElementsAre("103", "101", "104", "102", "1"));

  for (const char* unreadable :
       {"", "<html>", "{}", R"([{"FBUserID":"102","PlayerLevel":99},7])"}) {
    ServerSays(unreadable);
    EXPECT_EQ(Person("102").PlayerLevel, 2) << unreadable;
  }
  ServerSays(R"([{"FBUserID":"101","PlayerScore":1}, {"FBUserID":"999","PlayerLevel":50},
      {"FBUserID":"102","PlayerLevel":0,"PlayerScore":-5,"PlayerStars":2},
      {"FBUserID":"103","PlayerLevel":1}, {"FBUserID":"104","PlayerLevel":1}])");
  EXPECT_THAT(Ids(), ElementsAre("101", "102", "103", "104", "1")) << "equals keep their order";
  // A lower score from the server doesn't replace a higher one: 101 is sent 1 and keeps 21480. For
  // 102 a level of 0 is raised to 1 and a score of -5 to 0, and the unknown 999 is not added.
  EXPECT_EQ(Person("101").PlayerScore, 21480);
  EXPECT_EQ(Person("102").PlayerScore, 0);
  EXPECT_EQ(FBUsersAssistant::friends->at("102").current_level, 1);
}

TEST_F(Friends, OnlyAReadableListRemovesAnybody) {
  network().friends.resize(2);
  LogIn();
  for (const char* reply :
       {"<html>", "[]", "{}", R"({"friends":{}})", R"({"friends":{"data":[7]}})"}) {
    network().friendsRecord.reply = reply;
    // Emptied on each round, so the count below covers this login alone and shows that scores are
    // still asked for after a bad list.
    requests.clear();
    LogInAgain();
    EXPECT_THAT(Ids(), ElementsAre("101", "102", "1")) << reply;
    EXPECT_EQ(SentTo("Friends.php").size(), 1U) << reply;
  }

  replies["Friends.php"] = Ok("");
  // A good list is taken as complete: 101 is not in it and goes. The player's own id is in it and
  // must not appear twice. With an empty score reply, 102 keeps the level it had.
  network().friendsRecord.reply = R"({"friends":{"data":[{"id":"1"},{"id":"102","name":"B"}]}})";
  LogInAgain();
  EXPECT_THAT(Ids(), ElementsAre("102", "1"));
  EXPECT_EQ(Person("102").FBUserInfo->Name, "B");
  EXPECT_EQ(Person("102").PlayerLevel, 2);
}

TEST_F(Friends, NothingIsFetchedWithoutThePlayersOwnRecord) {
  // Three ways to end up without the player's own record: the request fails, the reply can't be
  // read, or the token has run out. After each, neither faces nor scores are asked for.
  network().ownRecord.outcome = Outcome::Fail;
  LogIn();
  network().ownRecord = {Outcome::Succeed, "<html>"};
  LogInAgain();
  network().ExpireToken();
  LogInAgain();
  EXPECT_TRUE(SentTo(FaceOf("")).empty());
  EXPECT_TRUE(SentTo("Friends.php").empty());
  EXPECT_TRUE(HasButton("Login"));
}

TEST_F(Friends, AHostileIdReachesNoFileAndNoAddress) {
  // Ids with path or address characters, an empty one and one of 300 digits are mixed with the
  // plain 101. Just 101 and the player's own 1 may lead to a request or a file.
  network().friends = {{"../../escape"}, {"/etc/x"}, {"1?x="},   {"a/b"}, {".."},
                       {"101#"},         {""},       {"%2e%2e"}, {"101"}, {std::string(300, '7')}};
  replies[FaceOf("")] = Ok(Png("samples/wren"));
  LogIn();

  Texts asked;
  for (const Sent& sent : SentTo(FaceOf(""))) asked.push_back(sent.request.url);
  EXPECT_THAT(asked, ElementsAre(FaceOf("https://graph.example.com/1"),
                                 FaceOf("https://graph.example.com/101")));
  Texts pictures;
  // The files live in memory here, so their names can be listed in full, and a picture stored
  // under an odd path would show up.
  for (const auto& [name, bytes] : dynamic_cast<MemoryFiles&>(*setup.storage.files).files) {
    if (name.ends_with(".png")) pictures.push_back(name);
  }
  EXPECT_THAT(pictures, UnorderedElementsAre("faces/1.png", "faces/101.png"));
}

TEST_F(Friends, AFaceGoesToItsOwnerWhateverHappensToTheList) {
  Tap("Login");
  Do("tap Accept");
  game().WaitUntil("a friend's picture", [this] { return !SentTo(FaceOf("/102")).empty(); });
  // Changes the list while pictures are still on their way. A reply matched by place in the list
  // would now reach the wrong person, and the one for 102 has no owner left.
  std::ranges::reverse(list());
  std::erase_if(list(), [](const PlayerData& each) { return each.FBUserInfo->ID == "102"; });
  Wait(2);
  for (const SamplePerson& sample : SampleFriends()) {
    EXPECT_TRUE(sample.id == "102" || HasOwnFace(sample)) << sample.name;
  }
}

TEST_F(Friends, WhatIsNoPictureOrAHugeOneGivesNoFace) {
  platform::Picture huge{.size = {2000, 8}};
  // Four bytes for each pixel, 64000 in all, so that the picture encodes properly and its size is
  // the one reason left to refuse it.
  huge.rgba.resize(std::size_t{2000} * 8 * 4);
  replies[FaceOf("/101")] = Ok("<html>");
  replies[FaceOf("/102")] = Ok(Use<platform::Pictures>().EncodePng(huge));
  LogIn();
  EXPECT_FALSE(Person("101").HasFace());
  EXPECT_FALSE(Person("102").HasFace());
  EXPECT_TRUE(Person("103").HasFace());
}

TEST_F(Friends, TheCacheBringsThemBackWithTheirFacesForFifteenDays) {
  LogIn();
  const Texts ranking = Ids();
  offline = true;
  // One minute short of 15 days, with the network off, so the ranking and the faces can come from
  // nowhere but the cache.
  Restart(15 * kMinutesADay - 1);
  EXPECT_EQ(Ids(), ranking);
  EXPECT_TRUE(std::ranges::all_of(SampleFriends(), HasOwnFace));
  EXPECT_EQ(StandingOn(2), "102");

  requests.clear();
  Restart(15 * kMinutesADay + 1);
  // Past the limit just the player is left in the list.
  EXPECT_EQ(list().size(), 1U);
  EXPECT_TRUE(SentTo("Friends.php").empty());
}

TEST_F(Friends, ADamagedCacheIsIgnored) {
  offline = true;
  const std::string now = '"' + FormatIso(InUtc(UtcNow())) + '"';
  // Left without its closing bracket on purpose. The three pairs then each spoil one thing: an
  // entry that is no object, a list that doesn't end, and a date that can't be read.
  const std::string one = R"([{"PlayerLevel":3,"FBUserInfo":{"ID":"5"}})";
  for (const auto& [cache, date] : {std::pair{one + ",7]", now}, {one, now}, {one + "]", "soon"}}) {
    Prefs().SetString("SerializedPlayersProfiles", cache);
    Prefs().SetString("SerializedPlayersProfilesLastSaveDate", date);
    Restart();
    EXPECT_EQ(list().size(), 1U) << cache << date;
  }
}

TEST_F(Friends, ALevelShowsThePlayerOrElseItsBestFriendWithAFace) {
  replies[FaceOf("/101")] = Ok("");
  LogIn();
  EXPECT_EQ(StandingOn(1), "1");
  ServerSays(R"([{"FBUserID":"101","PlayerLevel":3,"PlayerScore":90},
                 {"FBUserID":"103","PlayerLevel":3,"PlayerScore":10},
                 {"FBUserID":"104","PlayerLevel":3,"PlayerScore":20}])");
  // 101 has the best score, 90, but got no picture and so can't stand there. Of the others, 104
  // with 20 beats 103 with 10.
  EXPECT_EQ(StandingOn(3), "104");

  Do("unlock 2");
  Settle();
  // Once level 2 is open the player moves there and leaves level 1 empty.
  EXPECT_EQ(StandingOn(1), "nobody");
  EXPECT_EQ(StandingOn(2), "1");
}

TEST_F(Friends, FiftyScrollByOnAFewCellsEachWithItsOwnPicture) {
  network().friends.clear();
  Json scores = Json::NewArray();
  for (int rank = 1; rank <= 50; ++rank) {
    const std::string id = std::to_string(1000 + rank);
    network().friends.push_back({id, id});
    // Rank 1 gets level 59 and rank 50 gets level 10. No two are equal, so the expected order is
    // certain. Every fourth friend from the first has a picture, which makes cells switch between
    // a face and none.
    scores.Push(PlayerDataLight{id, 60 - rank, 0, 0}.ToJson());
    if (rank % 4 == 1) replies[FaceOf("/" + id)] = Ok(Png("samples/wren"));
  }
  // This friend gets no score from the server, and the count below shows that such a person has no
  // row.
  network().friends.push_back({"999", "Never played"});
  replies["Friends.php"] = Ok(scores.Dump());
  Tap("Leaderboard");
  LogIn();
  Wait(3);

  const Object& window = game().scene().FindFirst<ListView>()->object();
  const Box box = window.rect()->WorldBox();
  std::set<int> seen;
  for (int pull = 0; pull < 30; ++pull) {
    for (const PlayerCellView* cell : window.GetAll<PlayerCellView>()) {
      const int rank = std::stoi(cell->_playerRank->text);
      seen.insert(rank);
      // Ranks start at 1 and the list at 0. Cells are used again for other people while scrolling,
      // so name, face and badge are all compared with the person whose rank the cell shows now.
      const PlayerData& person = list().at(rank - 1);
      ASSERT_EQ(cell->_playerNameText->text, person.FBUserInfo->FirstName);
      ASSERT_EQ(cell->_playerAvatar->sprite,
                person.HasFace() ? person.FBUserInfo->FBFaceSprite() : cell->noFace);
      // The first three ranks have badges of their own, and from rank 4 on the default one is
      // used.
      ASSERT_EQ(cell->_playerBadge->sprite == cell->_defaultBadge, rank > 3);
    }
    game().Drag(box.center(), {box.center().x, box.max.y});
  }
  EXPECT_EQ(seen.size(), 51U) << "the player too, but nobody without a level";
  // Few cells serve all 51 rows; a cell for each person would break this limit.
  EXPECT_LE(window.children().size(), 6U);

  game().TapAt(box.center());
  // A large turn of the wheel brings the list back to its first row, rank 1 with id 1001.
  game().Send(platform::WheelEvent{60});
  Wait(2);
  EXPECT_TRUE(Shows("1001 (sample)"));
}

TEST_F(Friends, TheLeaderboardGivesWayToASignWhileThereIsNoConnection) {
  using Status = platform::Reachability::Status;
  LogIn();
  Tap("Leaderboard");
  Use<AssumedReachability>().SetStatus(Status::Offline);
  Settle();
  EXPECT_THAT(Buttons(), ElementsAre("Close"));
  EXPECT_TRUE(Shows("No connection"));
  EXPECT_FALSE(Shows("Otto"));

  // The board is still open, so the rows and the Invite button have to return by themselves when
  // the connection does.
  Use<AssumedReachability>().SetStatus(Status::NetVerified);
  Settle();
  EXPECT_THAT(Buttons(), ElementsAre("Close", "Invite"));
  EXPECT_TRUE(Shows("Otto"));
}

}  // namespace
}  // namespace lollimar

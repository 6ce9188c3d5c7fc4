/*
 * Answers the game's requests from inside the process, choosing a handler by how the address ends.
 * Handlers that need a player load the list of records from the data folder, work on a record
 * inside that list, and write the whole list back if they may have changed it, so no player data
 * is held in memory between requests. A handler returns the body of its reply and reports trouble
 * by throwing, which Answer turns into a refusal with a status. The configuration takes another
 * path: it is read from a file and passed on as it stands.
 */
#include "standins/server/built_in_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/date_time.h"
#include "engine/data/strings.h"
#include "standins/server/player_records.h"
#include "standins/social/sample_people.h"

namespace lollimar {
namespace {

using platform::FormFields;
using platform::HttpResponse;
using Players = std::vector<PlayerRecord>;

constexpr char kUnknownCountry[] = "ZZ";
// Must stay above zero, since a stored reward above zero is also the mark of a player who has been
// paid.
constexpr int kRatingRewardCoins = 30;
// Any saved data tells the game that its player is not new, and forfeits the newcomer's gift. By
// this level the gift has been given.
constexpr int kFirstLevelWithUserData = 6;

// A missing field and an empty one both come back as empty text, so handlers cannot tell them
// apart. Of several fields with the same name, the first counts.
std::string Field(const FormFields& form, std::string_view name) {
  const auto found = std::ranges::find(form, name, &FormFields::value_type::first);
  return found != form.end() ? found->second : std::string();
}

HttpResponse Ok(std::string body) { return {.status = 200, .body = std::move(body)}; }
HttpResponse Refusal(int status, std::string why) {
  return {.status = status, .error = std::move(why)};
}

Json Accepted() { return Json::NewObject().Set("ServerResponse", "VORTALIN"); }

// The member pointer lets one search serve both the user's name and the device's. An empty value
// matches nobody, or a form without a name would pick up a record that has none. The result points
// into the list, so it is good only until the list grows or goes away.
PlayerRecord* Find(Players& players, std::string PlayerRecord::*id, const std::string& value) {
  const auto found = std::ranges::find(players, value, id);
  return value.empty() || found == players.end() ? nullptr : &*found;
}

// The sender of a form, who is taken on if unknown.
PlayerRecord& Sender(Players& players, const FormFields& form) {
  const std::string userId = Field(form, "UserID");
  const std::string deviceId = Field(form, "DUI");
  PlayerRecord* sender = Find(players, &PlayerRecord::userId, userId);
  // The name goes first and the device second, so a game that has lost its name is still
  // recognized. With an empty UserID and the DUI "abc", this finds the record that an earlier
  // request stored as "local-abc".
  if (sender == nullptr) sender = Find(players, &PlayerRecord::deviceId, deviceId);
  if (sender == nullptr) {
    // A player whom another server named, or whose record was lost, keeps the name. A new one
    // must be nobody else's, since the game will go on to use it with any other server.
    const std::string name = userId.empty() ? "local-" + deviceId : userId;
    // Adding a record may move the others, so no reference into the list may be kept across a call
    // of Sender.
    sender = &players.emplace_back(PlayerRecord{.userId = name, .deviceId = deviceId});
  }
  // This also covers a record added just above: a player who arrives with a name counts as known
  // from the first request.
  if (!userId.empty()) sender->registered = true;
  return *sender;
}

std::string TimeText(const platform::Clock& clock) {
  const CivilTime now = InUtc(std::chrono::floor<Ticks>(clock.UtcNow()));
  // The month comes first, and the hours run from 12 through 1 to 11. Hour 0 gives (0 + 11) % 12 +
  // 1 = 12 AM, hour 12 gives 12 PM, and hour 13 gives 1 PM.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}", now.month, now.day, now.year,
                     (now.hour + 11) % 12 + 1, now.minute, now.second, now.hour < 12 ? "AM" : "PM");
}

// There is no social network to ask, so any token stands for the sample account.
std::string SocialLogin(const std::string& token) {
  if (token.empty()) return {};
  return Json::NewObject()
      .Set("id", SamplePlayer().id)
      .Set("token", token)
      .Set("longTermToken", token)
      .Set("clientCode", "")
      .Dump();
}

}  // namespace

BuiltInServer::BuiltInServer(std::string accessKey, platform::Files& files,
                             const platform::Clock& clock, std::filesystem::path shippedFolder)
    : accessKey_(std::move(accessKey)),
      files_(files),
      clock_(clock),
      shippedFolder_(std::move(shippedFolder)) {}

HttpResponse BuiltInServer::Answer(const platform::HttpRequest& request) {
  const FormFields& form = request.form;
  const auto asksFor = [&request](const char* file) { return request.url.ends_with(file); };
  if (asksFor("/time.php")) return Ok(TimeText(clock_));
  if (asksFor("FbLogin.php")) return Ok(SocialLogin(Field(form, "token")));
  // The clock and the login come before this check, so they are answered without a key. With a
  // wrong key, an unknown address gets 403 and not 404.
  if (Field(form, "CRPT") != accessKey_) return Refusal(403, "Wrong access key");
  try {
    if (asksFor("/getGeoIP.php")) return Ok(kUnknownCountry);
    if (asksFor("Registration.php")) return Ok(Register(form));
    if (asksFor("UpdateDUI.php")) return Ok(ChangeDeviceId(form));
    if (asksFor("PlayersStat.php")) return Ok(TakeStatistics(form));
    if (asksFor("SendVal.php")) return Ok(TakeValue(form));
    if (asksFor("Friends.php")) return Ok(SampleScores(Field(form, "FriendsList")));
    // These two before "Data.php", with which they end.
    if (asksFor("GetUserData.php")) return Ok(UserData(form));
    if (asksFor("UpdateSocialData.php")) return Ok(Accepted().Dump());
    if (asksFor("Data.php")) return Ok(SharedData(form));
  } catch (const DataError& error) {
    // Faulty content ends here, such as an unknown WhatsNeeded or a progression that does not
    // parse. Files that cannot be read or written end in the 500 below.
    return Refusal(400, error.what());
  } catch (const std::runtime_error& error) {
    return Refusal(500, error.what());
  }
  return Refusal(404, "No such endpoint");
}

std::string BuiltInServer::Register(const Form& form) {
  Players players = LoadPlayerRecords(files_);
  // Refers into the list, which must therefore neither grow nor go away until the reply is built.
  PlayerRecord& player = Sender(players, form);
  // A restore replaces the free coins and puts off the prize wheel, so it is offered only to an
  // installation that has lost its save: one that has used its name, and no longer knows it.
  const bool lostItsSave = player.registered && Field(form, "UserID").empty() && player.level > 1;
  // A device that repeats its first request before it has ever sent its name is still "New". Once
  // the name has been used, a request without it gives "Known" at level 1, but "Updated" and the
  // saved progression at level 12.
  const char* state = player.registered ? "Known" : "New";
  const std::string socialId = Field(form, "socialUserID");
  // A form without a social ID leaves the stored one alone, though the reply gives back what the
  // form said.
  if (!socialId.empty()) player.socialId = socialId;
  SavePlayerRecords(files_, players);

  Json reply = Accepted()
                   .Set("CoinsToRedeem", 0)
                   .Set("RegState", lostItsSave ? "Updated" : state)
                   .Set("UsrID", player.userId)
                   .Set("SocialID", socialId)
                   .Set("RR", player.ratingReward)
                   .Set("RemainingCoins", player.boughtCoins);
  if (lostItsSave) reply.Set("Progression", player.Progression());
  return reply.Dump();
}

std::string BuiltInServer::ChangeDeviceId(const Form& form) {
  Players players = LoadPlayerRecords(files_);
  // An unknown old ID changes nothing and is accepted all the same.
  if (PlayerRecord* player = Find(players, &PlayerRecord::deviceId, Field(form, "oldDUI"))) {
    player->deviceId = Field(form, "newDUI");
    SavePlayerRecords(files_, players);
  }
  return Accepted().Dump();
}

std::string BuiltInServer::SharedData(const Form& form) {
  const std::string wanted = Field(form, "WhatsNeeded");
  if (wanted == "AppInfo") return ServedFile("app_info.json");
  if (wanted == "LevelsData") return ServedFile("levels_data.json");
  if (wanted == "AdUnits") return "{}";
  throw DataError("WhatsNeeded: expected AppInfo, LevelsData or AdUnits");
}

std::string BuiltInServer::TakeStatistics(const Form& form) {
  Players players = LoadPlayerRecords(files_);
  PlayerRecord& player = Sender(players, form);
  const std::string progression = Field(form, "Progression");
  // Merge may throw halfway through, but then the save below is not reached, and the file keeps
  // the player as before. Without a progression the save still matters, since Sender may have
  // added or marked the player.
  if (!IsBlank(progression)) player.Merge(Json::Parse(progression, "Progression"));
  SavePlayerRecords(files_, players);
  const std::string friends = Field(form, "FriendsList");
  return Accepted().Set("FBFriendsList", IsBlank(friends) ? "" : SampleScores(friends)).Dump();
}

std::string BuiltInServer::UserData(const Form& form) {
  Players players = LoadPlayerRecords(files_);
  const PlayerRecord* player = Find(players, &PlayerRecord::userId, Field(form, "UserID"));
  // Unlike Sender, this adds nobody. An unknown player and one at level 5 both get an empty body,
  // and from level 6 on the record is sent.
  if (player == nullptr || player->level < kFirstLevelWithUserData) return {};

  Json levels = Json::NewArray();
  for (const auto& [number, best] : player->results) {
    levels.Push(Json::NewObject()
                    .Set("LevelUID", best.levelUID)
                    .Set("Level", number)
                    .Set("Score", best.score));
  }
  return Json::NewObject()
      .Set("GameLevel", player->level)
      .Set("GameScore", player->score)
      .Set("Rated", player->rated)
      .Set("RatedVersion", player->ratedVersion)
      .Set("RatingReward", player->ratingReward)
      .Set("PlayerProgressionData", levels)
      .Dump();
}

std::string BuiltInServer::TakeValue(const Form& form) {
  if (Field(form, "RequestRatingReward").empty()) return Accepted().Dump();
  Players players = LoadPlayerRecords(files_);
  // The exchange stores the reward and hands back the old value in one step. The first request
  // finds 0 and pays 30 coins; a second finds 30 and pays 0.
  const bool paidBefore = std::exchange(Sender(players, form).ratingReward, kRatingRewardCoins) > 0;
  // Saved before the coins are promised: if the write fails, the exception becomes a 500 and no
  // coins are sent.
  SavePlayerRecords(files_, players);
  return Accepted().Set("CoinsToRedeem", paidBefore ? 0 : kRatingRewardCoins).Dump();
}

std::string BuiltInServer::ServedFile(const std::string& name) const {
  // The file is looked up anew for each request, so a change to it shows in the next reply.
  if (std::optional<std::string> own = files_.Read("server/" + name)) return *std::move(own);
  const std::ifstream shipped(shippedFolder_ / name);
  if (!shipped) throw std::runtime_error("cannot read " + (shippedFolder_ / name).string());
  std::ostringstream text;
  text << shipped.rdbuf();
  return text.str();
}

}  // namespace lollimar

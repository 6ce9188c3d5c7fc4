#include "server/records/replies.h"

#include "engine/data/json.h"

namespace lollimar {
namespace {

Json ParseObject(std::string_view text, std::string source) {
  Json json = Json::Parse(text, std::move(source));
  if (!json.IsObject()) json.Expected("an object");
  return json;
}

void ReadBase(const Json& json, BaseJsonResponse& reply) {
  json.Read("ServerResponse", reply.ServerResponse);
  json.Read("CoinsToRedeem", reply.CoinsToRedeem);
}

AdsCountry ReadAdsCountry(const Json& json) {
  AdsCountry entry;
  json.Read("adsProvider", entry.adsProvider);
  json.Read("countries", entry.countries);
  return entry;
}

OtherApp ReadOtherApp(const Json& json) {
  OtherApp app;
  json.Read("id", app.id);
  json.Read("name", app.name);
  json.Read("banner", app.banner);
  json.Read("link", app.link);
  json.Read("type1", app.type1);
  json.Read("type2", app.type2);
  return app;
}

Destination ReadDestination(const Json& json, const MakerAddresses& defaults) {
  Destination block{.Link = defaults.website, .store = defaults.website};
  json.Read("Platform", block.Platform);
  json.Read("Version", block.Version);
  json.Read("Link", block.Link);
  json.Read("store", block.store);
  json.Read("AllowRating", block.AllowRating);
  json.Read("AllowRatingFromLevel", block.AllowRatingFromLevel);
  json.Read("UpdateAlert", block.UpdateAlert);
  json.Read("MustUpdate", block.MustUpdate);
  json.Read("MustUpdateForVersionsLessThan", block.MustUpdateForVersionsLessThan);
  json.Read("UpdateNote", block.UpdateNote);
  json.Read("AllowBannerAds", block.AllowBannerAds);
  json.Read("AllowInterstitialBannerAds", block.AllowInterstitialBannerAds);
  json.Read("DailyRAds", block.DailyRAds);
  json.Read("SessionRAds", block.SessionRAds);
  json.Read("MinAppVersionToEnableCustomEventsAnayltics",
            block.MinAppVersionToEnableCustomEventsAnayltics);
  for (const Json& entry : json["AdsCountries"].Items()) {
    block.AdsCountries.push_back(ReadAdsCountry(entry));
  }
  for (const Json& app : json["OtherApps"].Items()) block.OtherApps.push_back(ReadOtherApp(app));
  return block;
}

LevelsData ReadLevelChanges(const Json& json) {
  LevelsData changes;
  json.Read("levelUID", changes.levelUID);
  json.Read("level", changes.level);
  json.Read("steps", changes.steps);
  json.Read("FirstStar", changes.FirstStar);
  json.Read("SecondStar", changes.SecondStar);
  json.Read("ThirdStar", changes.ThirdStar);
  json.Read("ChipLock", changes.ChipLock);
  json.Read("Colors", changes.Colors);
  return changes;
}

}  // namespace

BaseJsonResponse BaseJsonResponse::Parse(std::string_view text) {
  BaseJsonResponse reply;
  ReadBase(ParseObject(text, "The server's reply"), reply);
  return reply;
}

RootJsonResponse RootJsonResponse::Parse(std::string_view text) {
  const Json json = ParseObject(text, "The reply to the registration");
  RootJsonResponse reply;
  ReadBase(json, reply);
  json.Read("RegState", reply.RegState);
  json.Read("UsrID", reply.UsrID);
  json.Read("SocialID", reply.SocialID);
  json.Read("RR", reply.RR);
  json.Read("RemainingCoins", reply.RemainingCoins);
  reply.Progression = RootPlayerProgression::FromJson(json["Progression"]);
  return reply;
}

RootJsonProgressionResponse RootJsonProgressionResponse::Parse(std::string_view text) {
  const Json json = ParseObject(text, "The reply to the statistics");
  RootJsonProgressionResponse reply;
  json.Read("ServerResponse", reply.ServerResponse);
  json.Read("FBFriendsList", reply.FBFriendsList);
  return reply;
}

JsonAppInfoServer JsonAppInfoServer::Parse(std::string_view text, const MakerAddresses& defaults) {
  const Json json = ParseObject(text, "The remote configuration");
  JsonAppInfoServer info{.email = defaults.email, .website = defaults.website};
  json.Read("Name", info.Name);
  json.Read("Version", info.Version);
  json.Read("LevelsVersion", info.LevelsVersion);
  json.Read("email", info.email);
  json.Read("website", info.website);
  for (const Json& block : json["Destinations"].Items()) {
    info.Destinations.push_back(ReadDestination(block, defaults));
  }
  return info;
}

LevelsDataFromServer LevelsDataFromServer::Parse(std::string_view text) {
  const Json json = ParseObject(text, "The level data from the server");
  LevelsDataFromServer data;
  json.Read("Hello", data.Hello);
  json.Read("JsonVersion", data.JsonVersion);
  json.Read("Force", data.Force);
  json.Read("LevelsVersion", data.LevelsVersion);
  json.Read("LevelFromWhereCanRemotlyChangeData", data.LevelFromWhereCanRemotlyChangeData);
  for (const Json& changes : json["LevelsData"].Items()) {
    data.LevelsData.push_back(ReadLevelChanges(changes));
  }
  return data;
}

}  // namespace lollimar

// The JSON replies of the game server. A missing member keeps its default; each Parse throws
// DataError for a text that is not such a record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/records/progression.h"

namespace lollimar {

struct BaseJsonResponse {
  std::string ServerResponse;
  int CoinsToRedeem = 0;

  static BaseJsonResponse Parse(std::string_view text);
};

// The answer to a registration.
struct RootJsonResponse : BaseJsonResponse {
  std::string RegState;
  std::string UsrID;
  std::string SocialID;
  int RR = 0;  // 0 while the rating gift may be given
  int RemainingCoins = 0;
  RootPlayerProgression Progression;

  static RootJsonResponse Parse(std::string_view text);
};

// The answer to a statistics upload.
struct RootJsonProgressionResponse {
  std::string ServerResponse;
  std::string FBFriendsList;

  static RootJsonProgressionResponse Parse(std::string_view text);
};

struct AdsCountry {
  std::string adsProvider;
  std::vector<std::string> countries;
};

struct OtherApp {
  std::string id, name, banner, link, type1, type2;
};

// The remote configuration of one platform.
struct Destination {
  std::string Platform = "Editor";
  int Version = 100;
  std::string Link;
  std::string store;
  bool AllowRating = true;
  int AllowRatingFromLevel = 10;
  std::vector<AdsCountry> AdsCountries;
  bool UpdateAlert = true;
  bool MustUpdate = false;
  int MustUpdateForVersionsLessThan = 0;
  std::string UpdateNote;
  bool AllowBannerAds = true;
  bool AllowInterstitialBannerAds = true;
  int DailyRAds = 6;
  int SessionRAds = 4;
  std::vector<OtherApp> OtherApps;
  int MinAppVersionToEnableCustomEventsAnayltics = 0;
};

// What the remote configuration falls back on, from data/settings.json.
struct MakerAddresses {
  std::string email;
  std::string website;
};

struct JsonAppInfoServer {
  std::string Name;
  int Version = 100;
  int LevelsVersion = 1000;
  std::string email;
  std::string website;
  std::vector<Destination> Destinations;

  static JsonAppInfoServer Parse(std::string_view text, const MakerAddresses& defaults);
};

// The server's changes to one level. An empty text, or a number below 1, changes nothing.
struct LevelsData {
  std::string levelUID;
  int level = 0;
  std::string steps;  // the limitation's letter and the limit: "m25"
  int FirstStar = 0;
  int SecondStar = 0;
  int ThirdStar = 0;
  std::string ChipLock;
  int Colors = 0;
};

struct LevelsDataFromServer {
  std::string Hello;
  int JsonVersion = 100;
  bool Force = false;
  int LevelsVersion = 1000;
  int LevelFromWhereCanRemotlyChangeData = -1;
  std::vector<lollimar::LevelsData> LevelsData;

  static LevelsDataFromServer Parse(std::string_view text);
};

}  // namespace lollimar

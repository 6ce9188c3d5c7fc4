// The client of the game's own server (docs/server-protocol.md). No request blocks a frame, and one
// that fails leaves everything as it was, to go with a later one.
//
// Each group of members below is defined in the file that its heading names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "platform/device.h"
#include "platform/http.h"
#include "server/records/replies.h"

namespace lollimar {

enum class AdsDataType;
enum class QAdType;
enum class QSocialNetworks;
struct PlayerData;
struct PlayerDataLight;

struct ServerRespondedEventArgs {
  static constexpr int kAppInfoHandled = 1;
  static constexpr int kAppInfoFailed = -1;
  static constexpr int kCountryAsked = 3;
  static constexpr int kCountryStored = 2;
  static constexpr int kCountryFailed = -2;
  static constexpr int kCountryGivenUp = -20;

  int ResponseCode = 0;
};

class SrvManager : public Component {
 public:
  enum class Store {
    Editor,
    AppWorld,
    Play,
    Galaxy,
    Amazon,
    Android,
    Windows10,
    Windows,
    Facebook,
    AppStore,
    MacOS,
    Tizen,
    NotDefined,
    Huawei,
  };
  using androidStore = platform::AndroidStore;
  enum class SendToServer { True, False, Auto };
  enum class Rate { Yes, No, Later, DontLike, Contact };

  using Form = platform::FormFields;
  using ReplyCallback = std::function<void(const std::string& body, bool success)>;
  using TextCallback = std::function<void(const std::string&)>;
  using PlayersCallback = std::function<void(const std::vector<PlayerData>&)>;
  using AdUnitsCallback = std::function<void(const std::map<AdsDataType, std::string>&)>;

  static inline LazyHandle<SrvManager> instance;

  // What the remote configuration has switched.
  static inline SceneStatic<bool> AllowRating;
  static inline SceneStatic<bool> AllowBannerAds{true};
  static inline SceneStatic<bool> AllowInterstitialBannerAds{true};
  static inline SceneStatic<bool> EnableCustomEventsAnayltics;

  MakerAddresses makerAddresses;
  std::string graphAddress;  // the social network's public one; a person's id follows directly
  int setToserverEveryNSessions = 3;  // finished plays to one upload, for SendToServer::Auto

  Event<SrvManager&, ServerRespondedEventArgs> ServerResponded;
  RootPlayerProgression rootPlayerProgression;
  JsonAppInfoServer jsonAppInfoServer;
  bool jsonIsLoaded = false;
  // This run's request for the app info has ended, answered or not; none follows it on its own.
  bool appInfoSettled = false;

  // app_facts.cpp. The version numbers throw when a part of the version is not a number.
  static int AppVersionShort();    // 1.2.15 gives 129
  static float AppVersionFull();   // 135
  static int AppVersionFullInt();  // 1350
  static int AppVersionDigits();   // 121
  static androidStore AndoidStore();
  static Store GetAppMarket();
  static std::string AppMarketName();

  // requests.cpp
  static std::string QUENVARurl();  // an endpoint's file name follows directly
  static const std::string& QUENVARCrypt();
  // `fieldsB` goes on the wire first. The callback may be empty.
  Routine SendPostWebRequest(std::string url, Form fields, ReplyCallback callback,
                             Form fieldsB = {});
  Routine SendGetWebRequest(std::string url, ReplyCallback callback);
  // These two start the request on the client. No access key is added.
  static void SendPostRequest(const std::string& url, Form fields, ReplyCallback callback);
  static void SendGetRequest(const std::string& url, ReplyCallback callback);

  // registration.cpp
  static std::string DUI();     // the device's id
  static std::string UserID();  // the player's id on the server; empty until registered
  void tryRegiterOnServer();
  // For after a successful social login.
  void tryToRegisterOnServerBySocialID();
  void ProcessJsonResponseOnRegistration(const std::string& reply);

  // country.cpp. The first answer stands for the run; it is "." until a lookup has succeeded.
  static std::string Country();

  // remote_config.cpp. The callback gets the trimmed reply, or the empty text after a failure.
  void GetSpecifiedDataFromServer(const std::string& whatsNeeded, TextCallback callBack,
                                  const Form& parameters = {});
  void forceReloadJson();
  void ProcessJsonAppInfoServer(const std::string& jsonString);
  void LoadAdUnitsFromServer(QAdType adType, int schemaVersion, AdUnitsCallback callback);
  static void ProcessReceivedAdUnits(const std::string& response, const AdUnitsCallback& callback);

  // play_accounting.cpp
  void OnStartPlaying();
  void OnPlayerProgress(const LevelResult& result);
  void OnEndPlaying(SendToServer uploadStatsToServer, int score);
  void OnPlayerLose(int playerScore, bool uploadStatsToServer);
  void OnAppPaused() { appIsPaused = true; }
  void OnAppResumed() { appIsPaused = false; }

  // statistics.cpp. An upload asked for while one is under way follows it.
  void SendStatsToServer();

  // restore.cpp. The callback gets the empty text when there is nothing to be had.
  static void GetUserDataFromServer(TextCallback callBack);

  // values.cpp
  static void OnRate(Rate rated);
  // Calls back exactly once with the coins granted, which are 0 after any failure.
  static void RequestRatingRewardFromServer(Rate rated, std::function<void(int)> callBack);
  void sendValueToServer(const std::string& key, const std::string& value);

  // social_data.cpp
  static void SendSocialInformationsToServer(QSocialNetworks socialNetwork);

  // friends_data.cpp. The callback gets the trimmed reply, or the empty text after a failure.
  static Routine wRequestFriendsData(std::vector<PlayerDataLight> friendsList,
                                     QSocialNetworks socialNetwork, TextCallback callBack);
  // Fetches everybody's face, one after the other. The list must outlive the call.
  static void LoadAvatars(std::vector<PlayerData>& playersProfiles, PlayersCallback callBack);

 private:
  struct Upload;

  // srv_manager.cpp
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  Routine StartingUp();
  Routine FollowingPause(bool paused);
  void Announce(int responseCode) { ServerResponded.Send(*this, {responseCode}); }

  // requests.cpp
  void Post(std::string_view endpoint, Form fields, ReplyCallback callback);
  Routine Exchanging(platform::HttpRequest request, ReplyCallback callback);
  Routine UntilNoRequest();
  static void HTTPRequestError(const std::string& url, const platform::HttpResponse& response);

  // registration.cpp
  void setDUI();
  bool _isValidDUI() const;
  static bool IsRegistered();
  void UpdateDUIOnServer(const std::string& oldDUI, const std::string& newDUI);
  void registerOnServer();
  Routine wRequestRegSrv(TextCallback callBack);
  void ApplyRegistration(const RootJsonResponse& reply);

  // country.cpp
  void updateGeoIP();
  Routine wRequestUpdateGeoIPSrv();

  // remote_config.cpp
  void requestLoadJsonFromServer();
  void requestLoadLevelsDataFromServer();
  void ApplyDestination(const Destination& block);
  Routine setAllowBannerAds(bool allow);
  Routine setAllowInterstitialBannerAds(bool allow);

  // play_accounting.cpp
  void OnUpdate() override;
  void populatePlayerProgressionList();
  void StoreProgression() const;
  void KeepBestScore(int score) const;

  // statistics.cpp
  void OnItemPurchased(const std::string& itemName, const std::string& itemPrice,
                       const std::string& package, const std::string& storeCalledFrom,
                       int goodCount, int initialCredits);
  void FinishUpload(const Upload& upload, const std::string& reply);

  // restore.cpp
  Routine RequestUserDataFromServer(std::string userID, TextCallback callBack);
  Routine restorePlayerProgression(RootJsonResponse reply);
  void RestoreRecord(const RootPlayerProgression& kept);

  // values.cpp
  void OnReferrerInstall(const std::string& key, const std::string& value);
  Routine wRequestRatingReward(Rate rated, std::function<void(int)> callBack);

  // friends_data.cpp
  Routine LoadAvatarsC(std::vector<PlayerData>* playersProfiles, PlayersCallback callBack);

  static inline SceneStatic<std::string> country_;
  std::string deviceId_;
  std::string userId_;
  bool _serverRequestInProgress = false;  // a flag, not a count: the first to end clears it

  bool isPlaying = false;
  bool appIsPaused = false;
  int playerScoreTime = 0;  // seconds in the current level
  int playerScoreTimeStartValue = 0;

  bool uploading_ = false;
  bool uploadAgain_ = false;
  std::optional<RootJsonResponse> pendingRestore_;
};

}  // namespace lollimar

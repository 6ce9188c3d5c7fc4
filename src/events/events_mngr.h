// The game-wide event bus: components announce and hear happenings without knowing each other.
//
//   EventsMngr::OnConsumeAsset.Subscribe(this, &Store::consumeBooster);
//   EventsMngr::SendOnConsumeAsset("spoon", 1);
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

namespace lollimar {

class Image;
class Sprite;
enum class QAdsProvider;

class EventsMngr {
  using Str = const std::string&;

 public:
  using UnitEventHandler = StaticEvent<>;
  using UnitEventHandlerBool = StaticEvent<bool>;
  using UnitEventHandlerBoolQAdsProvider = StaticEvent<bool, QAdsProvider>;
  using UnitEventHandlerBoolString = StaticEvent<bool, Str>;
  using UnitEventHandlerImage = StaticEvent<Image*>;
  using UnitEventHandlerInt = StaticEvent<int>;
  using UnitEventHandlerIntBoolBoolString = StaticEvent<int, bool, bool, Str>;
  using UnitEventHandlerIntBoolStringIntIntIntIntInt =
      StaticEvent<int, bool, Str, int, int, int, int, int>;
  using UnitEventHandlerIntInt = StaticEvent<int, int>;
  using UnitEventHandlerIntIntBool = StaticEvent<int, int, bool>;
  using UnitEventHandlerString = StaticEvent<Str>;
  using UnitEventHandlerStringBool = StaticEvent<Str, bool>;
  using UnitEventHandlerStringBoolBoolLongStringString =
      StaticEvent<Str, bool, bool, std::int64_t, Str, Str>;
  using UnitEventHandlerStringInt = StaticEvent<Str, int>;
  using UnitEventHandlerStringIntString = StaticEvent<Str, int, Str>;
  using UnitEventHandlerStringString = StaticEvent<Str, Str>;
  using UnitEventHandlerStringStringSpriteStringBool =
      StaticEvent<Str, Str, const Sprite&, Str, bool>;
  using UnitEventHandlerStringStringStringIntInt = StaticEvent<Str, Str, Str, Str, int, int>;

  // Level play.
  static UnitEventHandlerStringBool OnSpecifiedChipInField;
  static void SendSpecifiedChipInField(Str chipType, bool isInField);
  static UnitEventHandlerStringString OnSendToServer;
  static void SendToServer(Str key, Str value);
  static UnitEventHandlerInt OnLevelToBeStarted;
  static void SendOnLevelToBeStarted(int level);
  static UnitEventHandlerIntInt OnLevelPlayed;
  static void SendOnLevelPlayed(int currentLevel, int totalPlayedCount);
  static UnitEventHandlerIntIntBool OnEndPlayingLevel;
  static void SendOnEndPlayingLevel(int level, int userLevelMatchesCount, bool finishedLevel);
  static UnitEventHandlerIntBoolStringIntIntIntIntInt OnLevelStats;
  static void SendLevelStats(int levelNumber, bool winOrLose, Str limitation_m_or_t, int limitSteps,
                             int userStepsToClearLevel, int scoreReachedBeforeAutoDestruction,
                             int score, int numberOfStars);
  static UnitEventHandler OnModeMaskProcessingCompleted;
  static void SendModeMaskProcessingCompleted();
  static UnitEventHandlerString OnBoostersInfoOKClicked;
  static void SendBoostersInfoOKClicked(Str boosterItemId);
  static UnitEventHandler OnShowVideoAds;
  static void SendShowVideoAds();
  static UnitEventHandlerBool OnInterstitialVideoAdReady;
  static void SendInterstitialVideoAdReady(bool ready);
  static UnitEventHandlerStringBoolBoolLongStringString OnInterstitialVideoAdCompleted;
  static void SendInterstitialVideoAdCompleted(Str adProvider, bool completed, bool clicked,
                                               std::int64_t value, Str currency, Str precision);

  // The profile, the store and the prize wheel.
  static UnitEventHandlerStringInt OnConsumeAsset;
  static void SendOnConsumeAsset(Str goodID, int count);
  static UnitEventHandler OnLevelsSynchronized;
  static void SendLevelsSynchronized();
  static UnitEventHandlerStringStringStringIntInt OnIAPPurchasedNamePricePurchasedInitial;
  static void SendOnIAPPurchased(Str itemName, Str itemPrice, Str package, Str storeCalledFrom,
                                 int goodCount, int initialCredits);
  static UnitEventHandlerStringStringSpriteStringBool OnShowPurchaseSucceedScreen;
  static void SendShowPurchaseSucceedScreen(Str title, Str value, const Sprite& icon,
                                            Str description, bool purchaseSucceed);
  static UnitEventHandlerStringIntString OnWinSpinWheel;
  static void SendOnWinSpinWheel(Str itemId, int itemCount, Str sourceName);
  static UnitEventHandler OnStatsToServerOK;
  static void SendOnStatsToServerOK();
  static UnitEventHandler OnInternetTimeReady;
  static void SendInternetTimeReady();
  static UnitEventHandler OnDataRestored;
  static void SendOnDataRestored();
  static UnitEventHandlerBoolString OnUserFBLogin;
  static void SendOnUserFBLogin(bool isLoggedIn, Str fbUserID);

  // The shell, the game server and friends.
  static UnitEventHandler OnDeviceOrientationChanged;
  static void SendOnDeviceOrientationChanged();
  static UnitEventHandler OnUIChanges;
  static void SendOnUIChanges();
  static UnitEventHandler OnPauseMenu;
  static void SendOnPauseMenu();
  static UnitEventHandler OnQuitGame;
  static void SendOnQuitGame();
  static UnitEventHandlerImage OnScreenshotAndShare;
  static void SendScreenshotAndShare(Image* titleImage);
  static UnitEventHandlerIntBoolBoolString OnUpdateAvailable;
  static void SendUpdateAvailable(int version, bool showUpdateAlert, bool mustUpdate,
                                  Str updateNote);
  static UnitEventHandlerString OnNewLevelsDataAvailable;
  static void SendOnNewLevelsDataAvailable(Str json);
  static UnitEventHandlerStringString OnReferrerInstall;
  static void SendReferrerInstall(Str key, Str value);
  static UnitEventHandlerString OnUpdatedFBFriendsListFromsServer;
  static void SendUpdatedFBFriendsListFromsServer(Str jsonList);
  static StaticEvent<bool, Str> OnEnableBackToFacebook;
  static void SendEnableBackToFacebook(bool enable, Str package);

  // Advertising.
  static UnitEventHandlerBool OnShowBannerAds;
  static void SendShowBannerAds(bool show);
  static StaticEvent<bool, bool> OnShowInterstitialBannerAd;
  static void SendShowInterstitialBannerAd(bool showInterstitialAd, bool force);
  static UnitEventHandler OnShowingVideoAd;
  static void SendOnShowingVideoAd();
  static UnitEventHandlerBoolQAdsProvider OnBannerAdInitialized;
  static void SendBannerAdInitialized(bool initialized, QAdsProvider adsProvider);
  static UnitEventHandlerBoolQAdsProvider OnVideoAdInitialized;
  static void SendVideoAdInitialized(bool initialized, QAdsProvider adsProvider);
  static UnitEventHandlerBoolQAdsProvider OnInterstitialAdInitialized;
  static void SendInterstitialAdInitialized(bool initialized, QAdsProvider adsProvider);
  static UnitEventHandlerBool OnServerSaidSetBannerAds;
  static void ServerSaidSetBannerAds(bool enableBannerAds);
  static UnitEventHandlerBool OnServerSaidSetInterstitialBannerAds;
  static void ServerSaidSetInterstitialBannerAds(bool enableInterstitialBannerAds);
  static UnitEventHandlerBool OnBannerAdVisible;
  static void SendOnBannerAdVisible(bool visible);
  static UnitEventHandler OnShowFlexViewAd;
  static void SendShowFlexViewAd();
  static UnitEventHandler OnShowFlexFeedAd;
  static void SendShowFlexFeedAd();
  static UnitEventHandlerBool OnFlexViewReady;
  static void SendFlexViewReady(bool ready);
  static UnitEventHandlerBool OnFlexFeedReady;
  static void SendFlexFeedReady(bool ready);
};

}  // namespace lollimar

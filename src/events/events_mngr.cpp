/*
 * Lets parts of the game signal each other through shared static events, without the sender
 * knowing who listens. Each event is defined once here, beside a function that passes its
 * arguments to Send in the order it got them. The senders check nothing, convert nothing and keep
 * no state of their own, so what a value may be is a matter between caller and listener. To change
 * what an event carries, change its type, its sender and its listeners together.
 */
#include "events/events_mngr.h"

namespace lollimar {

// The flag goes out for either state, so a listener must read it and not take the event itself as
// a yes.
EventsMngr::UnitEventHandlerStringBool EventsMngr::OnSpecifiedChipInField;
void EventsMngr::SendSpecifiedChipInField(Str chipType, bool isInField) {
  OnSpecifiedChipInField.Send(chipType, isInField);
}

EventsMngr::UnitEventHandlerStringString EventsMngr::OnSendToServer;
void EventsMngr::SendToServer(Str key, Str value) { OnSendToServer.Send(key, value); }

EventsMngr::UnitEventHandlerInt EventsMngr::OnLevelToBeStarted;
void EventsMngr::SendOnLevelToBeStarted(int level) { OnLevelToBeStarted.Send(level); }

// The level comes first, then the total. Both are ints, so a swap in a caller or listener would
// still compile.
EventsMngr::UnitEventHandlerIntInt EventsMngr::OnLevelPlayed;
void EventsMngr::SendOnLevelPlayed(int currentLevel, int totalPlayedCount) {
  OnLevelPlayed.Send(currentLevel, totalPlayedCount);
}

// A bool converts to an int and back without a word from the language, so a misplaced argument
// here can compile too.
EventsMngr::UnitEventHandlerIntIntBool EventsMngr::OnEndPlayingLevel;
void EventsMngr::SendOnEndPlayingLevel(int level, int userLevelMatchesCount, bool finishedLevel) {
  OnEndPlayingLevel.Send(level, userLevelMatchesCount, finishedLevel);
}

// Five ints in a row follow the limitation text: the step limit, the steps used, the score before
// the auto destruction, the score, and the stars. Their order is all that tells them apart, so
// listeners must name them in the same one.
EventsMngr::UnitEventHandlerIntBoolStringIntIntIntIntInt EventsMngr::OnLevelStats;
void EventsMngr::SendLevelStats(int levelNumber, bool winOrLose, Str limitation_m_or_t,
                                int limitSteps, int userStepsToClearLevel,
                                int scoreReachedBeforeAutoDestruction, int score,
                                int numberOfStars) {
  OnLevelStats.Send(levelNumber, winOrLose, limitation_m_or_t, limitSteps, userStepsToClearLevel,
                    scoreReachedBeforeAutoDestruction, score, numberOfStars);
}

// Carries no data: a listener that needs the outcome has to get it elsewhere.
EventsMngr::UnitEventHandler EventsMngr::OnModeMaskProcessingCompleted;
void EventsMngr::SendModeMaskProcessingCompleted() { OnModeMaskProcessingCompleted.Send(); }

EventsMngr::UnitEventHandlerString EventsMngr::OnBoostersInfoOKClicked;
void EventsMngr::SendBoostersInfoOKClicked(Str boosterItemId) {
  OnBoostersInfoOKClicked.Send(boosterItemId);
}

EventsMngr::UnitEventHandler EventsMngr::OnShowVideoAds;
void EventsMngr::SendShowVideoAds() { OnShowVideoAds.Send(); }

EventsMngr::UnitEventHandlerBool EventsMngr::OnInterstitialVideoAdReady;
void EventsMngr::SendInterstitialVideoAdReady(bool ready) {
  OnInterstitialVideoAdReady.Send(ready);
}

// Completed comes before clicked. The value is a 64-bit whole number whose unit is not set here,
// so it has to be read with the currency and precision that follow it.
EventsMngr::UnitEventHandlerStringBoolBoolLongStringString
    EventsMngr::OnInterstitialVideoAdCompleted;
void EventsMngr::SendInterstitialVideoAdCompleted(Str adProvider, bool completed, bool clicked,
                                                  std::int64_t value, Str currency, Str precision) {
  OnInterstitialVideoAdCompleted.Send(adProvider, completed, clicked, value, currency, precision);
}

EventsMngr::UnitEventHandlerStringInt EventsMngr::OnConsumeAsset;
void EventsMngr::SendOnConsumeAsset(Str goodID, int count) { OnConsumeAsset.Send(goodID, count); }

EventsMngr::UnitEventHandler EventsMngr::OnLevelsSynchronized;
void EventsMngr::SendLevelsSynchronized() { OnLevelsSynchronized.Send(); }

// The event's name lists less than it carries. Listeners get six values: four texts (name, price,
// package, and the store it was called from), then the count of goods and the initial credits.
EventsMngr::UnitEventHandlerStringStringStringIntInt
    EventsMngr::OnIAPPurchasedNamePricePurchasedInitial;
void EventsMngr::SendOnIAPPurchased(Str itemName, Str itemPrice, Str package, Str storeCalledFrom,
                                    int goodCount, int initialCredits) {
  OnIAPPurchasedNamePricePurchasedInitial.Send(itemName, itemPrice, package, storeCalledFrom,
                                               goodCount, initialCredits);
}

// Despite the name, purchaseSucceed may be false, so a listener must look at it before it shows a
// success.
EventsMngr::UnitEventHandlerStringStringSpriteStringBool EventsMngr::OnShowPurchaseSucceedScreen;
void EventsMngr::SendShowPurchaseSucceedScreen(Str title, Str value, const Sprite& icon,
                                               Str description, bool purchaseSucceed) {
  OnShowPurchaseSucceedScreen.Send(title, value, icon, description, purchaseSucceed);
}

// The count stands between two texts: the item's id before it, the source's name after it.
EventsMngr::UnitEventHandlerStringIntString EventsMngr::OnWinSpinWheel;
void EventsMngr::SendOnWinSpinWheel(Str itemId, int itemCount, Str sourceName) {
  OnWinSpinWheel.Send(itemId, itemCount, sourceName);
}

EventsMngr::UnitEventHandler EventsMngr::OnStatsToServerOK;
void EventsMngr::SendOnStatsToServerOK() { OnStatsToServerOK.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnInternetTimeReady;
void EventsMngr::SendInternetTimeReady() { OnInternetTimeReady.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnDataRestored;
void EventsMngr::SendOnDataRestored() { OnDataRestored.Send(); }

// The user id is passed on whatever the flag says, so a listener should read isLoggedIn before it
// uses the id.
EventsMngr::UnitEventHandlerBoolString EventsMngr::OnUserFBLogin;
void EventsMngr::SendOnUserFBLogin(bool isLoggedIn, Str fbUserID) {
  OnUserFBLogin.Send(isLoggedIn, fbUserID);
}

EventsMngr::UnitEventHandler EventsMngr::OnDeviceOrientationChanged;
void EventsMngr::SendOnDeviceOrientationChanged() { OnDeviceOrientationChanged.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnUIChanges;
void EventsMngr::SendOnUIChanges() { OnUIChanges.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnPauseMenu;
void EventsMngr::SendOnPauseMenu() { OnPauseMenu.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnQuitGame;
void EventsMngr::SendOnQuitGame() { OnQuitGame.Send(); }

// The pointer is passed on as it came, null included, and no ownership goes with it. A listener
// that keeps it must not outlast the image.
EventsMngr::UnitEventHandlerImage EventsMngr::OnScreenshotAndShare;
void EventsMngr::SendScreenshotAndShare(Image* titleImage) {
  OnScreenshotAndShare.Send(titleImage);
}

// Two bools stand side by side, the alert first and then the obligation. No rule between them is
// applied here: a call with mustUpdate true and showUpdateAlert false goes out just so.
EventsMngr::UnitEventHandlerIntBoolBoolString EventsMngr::OnUpdateAvailable;
void EventsMngr::SendUpdateAvailable(int version, bool showUpdateAlert, bool mustUpdate,
                                     Str updateNote) {
  OnUpdateAvailable.Send(version, showUpdateAlert, mustUpdate, updateNote);
}

// The text goes out unparsed, so malformed data has to be caught by the listener.
EventsMngr::UnitEventHandlerString EventsMngr::OnNewLevelsDataAvailable;
void EventsMngr::SendOnNewLevelsDataAvailable(Str json) { OnNewLevelsDataAvailable.Send(json); }

EventsMngr::UnitEventHandlerStringString EventsMngr::OnReferrerInstall;
void EventsMngr::SendReferrerInstall(Str key, Str value) { OnReferrerInstall.Send(key, value); }

// Like the levels data, the list travels as raw text, and parsing it is left to the listener.
EventsMngr::UnitEventHandlerString EventsMngr::OnUpdatedFBFriendsListFromsServer;
void EventsMngr::SendUpdatedFBFriendsListFromsServer(Str jsonList) {
  OnUpdatedFBFriendsListFromsServer.Send(jsonList);
}

// A listener that wants the package later must copy the string, as the reference need not outlive
// the call.
StaticEvent<bool, const std::string&> EventsMngr::OnEnableBackToFacebook;
void EventsMngr::SendEnableBackToFacebook(bool enable, Str package) {
  OnEnableBackToFacebook.Send(enable, package);
}

EventsMngr::UnitEventHandlerBool EventsMngr::OnShowBannerAds;
void EventsMngr::SendShowBannerAds(bool show) { OnShowBannerAds.Send(show); }

// The first flag is whether to show, the second whether to force. Swapped, they would still
// compile.
StaticEvent<bool, bool> EventsMngr::OnShowInterstitialBannerAd;
void EventsMngr::SendShowInterstitialBannerAd(bool showInterstitialAd, bool force) {
  OnShowInterstitialBannerAd.Send(showInterstitialAd, force);
}

// A separate event from OnShowVideoAds above. Neither carries data, so a subscription to the wrong
// one would compile.
EventsMngr::UnitEventHandler EventsMngr::OnShowingVideoAd;
void EventsMngr::SendOnShowingVideoAd() { OnShowingVideoAd.Send(); }

// The three events for banner, video and interstitial ads have one signature and differ only by
// name. A false flag is sent like a true one, and the provider tells whose result it is.
EventsMngr::UnitEventHandlerBoolQAdsProvider EventsMngr::OnBannerAdInitialized;
void EventsMngr::SendBannerAdInitialized(bool initialized, QAdsProvider adsProvider) {
  OnBannerAdInitialized.Send(initialized, adsProvider);
}

EventsMngr::UnitEventHandlerBoolQAdsProvider EventsMngr::OnVideoAdInitialized;
void EventsMngr::SendVideoAdInitialized(bool initialized, QAdsProvider adsProvider) {
  OnVideoAdInitialized.Send(initialized, adsProvider);
}

EventsMngr::UnitEventHandlerBoolQAdsProvider EventsMngr::OnInterstitialAdInitialized;
void EventsMngr::SendInterstitialAdInitialized(bool initialized, QAdsProvider adsProvider) {
  OnInterstitialAdInitialized.Send(initialized, adsProvider);
}

// Not the same event as OnShowBannerAds, though both carry one bool: a listener to one hears
// nothing of the other.
EventsMngr::UnitEventHandlerBool EventsMngr::OnServerSaidSetBannerAds;
void EventsMngr::ServerSaidSetBannerAds(bool enableBannerAds) {
  OnServerSaidSetBannerAds.Send(enableBannerAds);
}

EventsMngr::UnitEventHandlerBool EventsMngr::OnServerSaidSetInterstitialBannerAds;
void EventsMngr::ServerSaidSetInterstitialBannerAds(bool enableInterstitialBannerAds) {
  OnServerSaidSetInterstitialBannerAds.Send(enableInterstitialBannerAds);
}

EventsMngr::UnitEventHandlerBool EventsMngr::OnBannerAdVisible;
void EventsMngr::SendOnBannerAdVisible(bool visible) { OnBannerAdVisible.Send(visible); }

EventsMngr::UnitEventHandler EventsMngr::OnShowFlexViewAd;
void EventsMngr::SendShowFlexViewAd() { OnShowFlexViewAd.Send(); }

EventsMngr::UnitEventHandler EventsMngr::OnShowFlexFeedAd;
void EventsMngr::SendShowFlexFeedAd() { OnShowFlexFeedAd.Send(); }

// Sent with false as well as true, so a listener can follow the state both ways.
EventsMngr::UnitEventHandlerBool EventsMngr::OnFlexViewReady;
void EventsMngr::SendFlexViewReady(bool ready) { OnFlexViewReady.Send(ready); }

EventsMngr::UnitEventHandlerBool EventsMngr::OnFlexFeedReady;
void EventsMngr::SendFlexFeedReady(bool ready) { OnFlexFeedReady.Send(ready); }

}  // namespace lollimar

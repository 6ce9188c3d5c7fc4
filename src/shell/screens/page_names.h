// The names by which pages are shown.
#pragma once

namespace lollimar::Pages {

// String constants that tie code to the pages configured in UIAssistant, which looks a page up by
// comparing its name with the requested text. A constant must therefore equal the configured name
// exactly, or ShowPage logs an error and changes nothing. Some names also carry rules there:
// LevelList, for one, empties the history and is where going back ends when no entries remain.
inline constexpr const char* kLevelList = "LevelList";
inline constexpr const char* kLevelSelectedPopup = "LevelSelectedPopup";
inline constexpr const char* kNotEnoughLifes = "NotEnoughLifes";
inline constexpr const char* kTargetModeDescription = "TargetModeDescription";
inline constexpr const char* kLoading = "Loading";
// ShowPage rewrites this word to "InGame" wherever it occurs in an origin, so changing the name
// changes which origins are rewritten.
inline constexpr const char* kField = "Field";
inline constexpr const char* kPause = "Pause";
inline constexpr const char* kTargetIsReached = "TargetIsReached";
inline constexpr const char* kNoMoreMoves = "NoMoreMoves";
inline constexpr const char* kFreeContinue = "FreeContinue";
inline constexpr const char* kInterstitialVideoAdsInfo = "InterstitialVideoAdsInfo";
inline constexpr const char* kYouWin = "YouWin";
inline constexpr const char* kYouWinBestScore = "YouWinBestScore";
inline constexpr const char* kYouLose = "YouLose";
inline constexpr const char* kBooster = "Booster";
inline constexpr const char* kBoostersInfo = "BoostersInfo";
inline constexpr const char* kStore = "Store";
inline constexpr const char* kItemMarket = "ItemMarket";
inline constexpr const char* kPurchaseSucceed = "PurchaseSucceed";
inline constexpr const char* kCoinsReward = "CoinsReward";
inline constexpr const char* kSpinWheelReward = "SpinWheelReward";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kLeaderboard = "Leaderboard";
inline constexpr const char* kRateIt = "RateIt";
inline constexpr const char* kFeedback = "Feedback";
inline constexpr const char* kUpdate = "Update";
inline constexpr const char* kQuit = "Quit";

}  // namespace lollimar::Pages

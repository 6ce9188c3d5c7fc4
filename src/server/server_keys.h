// The preference keys of the server client. docs/save-format.md describes their values.
#pragma once

namespace lollimar::ServerKey {

// The strings, not the constants' names, are what is stored on devices. Changing one, even its
// spelling, cuts players off from their saved value unless MoveOldKeys in server_prefs.cpp carries
// it over.
inline constexpr char kUserId[] = "UserID";
inline constexpr char kDeviceId[] = "DUI";
inline constexpr char kOldDeviceId[] = "oldDUI";
inline constexpr char kRegisteredSocialId[] = "AlreadyRegistredWithFacebookUserID";
// Once kept under the prefixed key, as was the date below; each start moves over what is still
// there.
inline constexpr char kCountry[] = "PlayerCountry";
inline constexpr char kCountryDate[] = "updatedGeoIPDate";
inline constexpr char kNotLookedUp[] = ".";  // the value of those two at first

// Goes up by one at each start, together with the count in all.
inline constexpr char kStartsSinceUpload[] = "StartedNTimes";
inline constexpr char kStartsInAll[] = "StartedNTimesLocal";
inline constexpr char kPlaysInAll[] = "PlayedNTimesLocal";
inline constexpr char kUploadedOnce[] = "InitialLevelFirstTimeAlreadyStarted";
inline constexpr char kFriendsList[] = "FBFriendsListJson";
inline constexpr char kInstallReferrer[] = "InstallReferrer";
inline constexpr char kStartReferrer[] = "StartReferrer";

inline constexpr char kAllowRating[] = "AllowRating";
// Written only when the app info names an address, so an earlier one survives a reply without it.
inline constexpr char kContactEmail[] = "ContactEmail";
// Takes over the value of the older prefixed key "EnableBannerAds".
inline constexpr char kAllowBannerAds[] = "AllowBannerAds";
inline constexpr char kAllowInterstitialBannerAds[] = "AllowInterstitialBannerAds";
inline constexpr char kDailyRewardAdsLimit[] = "DailyRewardAdsLimit";
inline constexpr char kSessionRewardAdsLimit[] = "SessionRewardAdsLimit";

// These are used through PrefsMngr::Pref.
namespace Prefixed {

inline constexpr char kRegisteredWithoutDeviceId[] = "RegistredWithDUIisNULL";
inline constexpr char kSoundEnabled[] = "soundEnabled";
// The first start writes 0 and each later one adds 1, so the third start leaves 2.
inline constexpr char kLaterStarts[] = "StartedNTimesGeoIP";
// Holds 10 until a destination block brings another level.
inline constexpr char kAllowRatingFromLevel[] = "AllowRatingFromLevel";

// The text of the last reply that could be parsed, exactly as received; empty until then.
inline constexpr char kLevelsData[] = "LevelsDataFromSrv";
// -1 at first, then the level after the one that the player had reached when the data came.
inline constexpr char kFirstOverriddenLevel[] = "LevelFromWhereCanRemotlyChangeData";
// Compared with the version in the app info; a lower number here starts a download of the levels.
inline constexpr char kLevelsVersion[] = "LevelsVersion";

inline constexpr char kProgression[] = "PlayerProgression";
// Set once a restore has written the profile.
inline constexpr char kProgressionRecovered[] = "PlayerProgressionRecovered";
inline constexpr char kFirstPlay[] = "isFirstPlay";
inline constexpr char kFirstScore[] = "PlayerFirstScore";
inline constexpr char kFirstScoreTime[] = "PlayerFirstScoreTime";
inline constexpr char kBestScore[] = "PlayerBestScore";
inline constexpr char kBestScoreTime[] = "PlayerBestScoreTime";
inline constexpr char kTotalScore[] = "TotalScore";
inline constexpr char kBoostersAcquired[] = "BoosterItems";

// Counted since the last accepted upload.
inline constexpr char kPlays[] = "PlayedNTimes";
inline constexpr char kPlaySeconds[] = "TotalPlayedTime";
inline constexpr char kFinishedPlays[] = "NSessionsToSendToServer";
inline constexpr char kRatingReward[] = "RatingReward";
inline constexpr char kCoinsAcquired[] = "TotalCreditsStoredForStats";

}  // namespace Prefixed
}  // namespace lollimar::ServerKey

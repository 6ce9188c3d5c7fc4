// The preference keys of the profile and the store. docs/save-format.md describes their values.
#pragma once

namespace lollimar::ProfileKey {

inline constexpr char kName[] = "Profile_name";
inline constexpr char kCurrentLevel[] = "Profile_current_level";
inline constexpr char kLastSave[] = "Profile_last_save";
inline constexpr char kNextLifeTime[] = "Profile_next_life_time";
inline constexpr char kDailyReward[] = "Profile_daily_raward";
inline constexpr char kFacebookId[] = "Profile_facebookID";
inline constexpr char kInventory[] = "Profile_inventory";
inline constexpr char kScore[] = "Profile_score";
inline constexpr char kStars[] = "Profile_stars";

inline constexpr char kPlayedLevels[] = "UserPlayedLevels";
inline constexpr char kLevelsScores[] = "LevelsScores";
inline constexpr char kLevelsStars[] = "LevelsStars";

inline constexpr char kRecovered[] = "RecoveredValuesFromOldSystem";
inline constexpr char kFirstLogin[] = "FirstLoginFB";
inline constexpr char kFirstPass[] = "FirstPass";  // through PrefsMngr::Pref

inline constexpr char kStoreInventory[] = "InventoryZA";
inline constexpr char kStoreInventorySeeded[] = "InitializedInventoryZ";

// Shared with the rating prompt, the server client and the social login.
inline constexpr char kRated[] = "Rated";
inline constexpr char kRatedState[] = "RatedState";
inline constexpr char kRatedVersion[] = "RatedVersion";
inline constexpr char kGiveRatingGift[] = "OKGiveRatingGift";  // through PrefsMngr::Pref
inline constexpr char kRegisteredVersion[] = "CurrentVersionRegistredOnServer";
inline constexpr char kSocialUserId[] = "FacebookUserID";

}  // namespace lollimar::ProfileKey

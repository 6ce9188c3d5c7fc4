// The names under which the social login keeps what it knows of the player.
#pragma once

#include "profile/profile_keys.h"

namespace lollimar::SocialKey {

// In the preferences.
inline constexpr const char* kUserId = ProfileKey::kSocialUserId;
inline constexpr char kEmail[] = "FacebookUserEmail";
inline constexpr char kName[] = "FacebookUserName";
inline constexpr char kFirstName[] = "FacebookUserFirstName";
inline constexpr char kGender[] = "FacebookUserGender";
inline constexpr char kAge[] = "FacebookUserAge";
inline constexpr char kPictureUrl[] = "FacebookUserPictureUrl";
inline constexpr char kFriendsCache[] = "SerializedPlayersProfiles";
inline constexpr char kFriendsCacheDate[] = "SerializedPlayersProfilesLastSaveDate";

// In the credential store, and nowhere else.
inline constexpr char kToken[] = "FBToken";
inline constexpr char kLongTermToken[] = "FBLongTermToken";
inline constexpr char kClientCode[] = "FBClientCode";

}  // namespace lollimar::SocialKey

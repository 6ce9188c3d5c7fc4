// The text forms in which the profile stores its dates and its maps (docs/save-format.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/user_profile.h"

namespace lollimar::stored {

// The top two bits of a packed date. An unspecified date counts the ticks of the wall clock, the
// other two those of UTC.
enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

// A date that was never set is "0", whatever the kind.
std::string PackDate(Instant time, DateKind kind);
std::optional<Instant> UnpackDate(std::string_view text);

// "coin:12;live:5". Reading logs and skips a pair that is malformed, negative or listed again.
std::string WritePairs(const UserProfile::Goods& goods);
std::string WritePairs(const UserProfile::PerLevel& results);
UserProfile::Goods ReadGoods(std::string_view text);
UserProfile::PerLevel ReadPerLevel(std::string_view text);
// A level's stars are 0 to 3; a pair of more is skipped too.
UserProfile::PerLevel ReadStars(std::string_view text);

}  // namespace lollimar::stored

// The preference keys of level play.
#pragma once

namespace lollimar::PlayKey {

inline constexpr char kPlayedCount[] = "PlayedCount";
inline constexpr char kGoodLevelExperience[] = "GoodLevelExprience";  // through PrefsMngr::Pref
inline constexpr char kCompletionLog[] = "_levelsCompletionStatus";

}  // namespace lollimar::PlayKey

/*
 * Turns dates and maps into short texts for the preferences and back. A date becomes one signed
 * 64-bit number with its kind in the top two bits and its ticks below. Maps become key:count
 * pairs, and the readers differ in how they read keys and in the largest count they accept. Bad
 * input does not throw here: a bad date gives nullopt and a bad pair is skipped.
 */
#include "profile/stored_forms.h"

#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/data/strings.h"
#include "play/displays/star_type.h"

namespace lollimar::stored {
namespace {

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr Instant kEndOfCalendar =
    std::chrono::sys_days(std::chrono::year(10'000) / std::chrono::January / 1);
// The first hours of the calendar, east of Greenwich, lie before its start in UTC and wrap around.
constexpr Ticks kWrappedFrom = Ticks(kTicksMask) - std::chrono::days(1);

// Pairs come out in the map's key order, so equal maps give equal texts. Keys are written as they
// are, so an id must not contain ':' or ';'.
template <class Map>
std::string JoinPairs(const Map& map) {
  std::string text;
  for (const auto& [key, count] : map) {
    text += fmt::format("{}{}:{}", text.empty() ? "" : ";", key, count);
  }
  return text;
}

template <class Map, class ReadKey>
Map SplitPairs(std::string_view text, ReadKey readKey, int most = std::numeric_limits<int>::max()) {
  Map map;
  if (text.empty()) return map;
  for (const std::string& pair : Split(text, ';')) {
    const std::vector<std::string> halves = Split(pair, ':');
    const auto key = readKey(halves.front());
    const std::optional<int> count = halves.size() == 2 ? ParseInt(halves[1]) : std::nullopt;
    // emplace comes last, so a pair that fails an earlier test does not enter the map, and the
    // first of two equal keys stays: "live:5;live:7" reads as 5 with one warning.
    if (!key || !count || *count < 0 || *count > most || !map.emplace(*key, *count).second) {
      Log::Warning("Skipped the malformed profile entry \"{}\"", pair);
    }
  }
  return map;
}

}  // namespace

std::string PackDate(Instant time, DateKind kind) {
  if (time == kEarliestInstant) return "0";
  // An unspecified date is stored as wall clock time; UnpackDate takes the offset off again.
  if (kind == DateKind::Unspecified) time += UtcOffset(time);
  const auto ticks = static_cast<std::uint64_t>((time - kEarliestInstant).count()) & kTicksMask;
  const auto kindBits = static_cast<std::uint64_t>(kind) << kKindShift;
  // Local sets the sign bit, so such dates are stored as negative numbers. Reading therefore has
  // to parse a signed number before it splits off the bits.
  return std::to_string(static_cast<std::int64_t>(kindBits | ticks));
}

std::optional<Instant> UnpackDate(std::string_view text) {
  const std::optional<std::int64_t> packed = ParseInt64(text);
  if (!packed) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(*packed);
  const auto kind = static_cast<DateKind>(bits >> kKindShift);
  const Ticks ticks(bits & kTicksMask);
  // Both cases stand for the start of the calendar. The second catches local dates whose UTC ticks
  // fell below zero and were wrapped by the mask.
  if (ticks == Ticks::zero() || (kind == DateKind::Local && ticks > kWrappedFrom)) {
    return kEarliestInstant;
  }

  const Instant time = kEarliestInstant + ticks;
  if (time >= kEndOfCalendar) return std::nullopt;
  // A kind other than Unspecified is taken as UTC already, Local included.
  return kind == DateKind::Unspecified ? FromLocalZone(InUtc(time)) : time;
}

std::string WritePairs(const UserProfile::Goods& goods) { return JoinPairs(goods); }

std::string WritePairs(const UserProfile::PerLevel& results) { return JoinPairs(results); }

UserProfile::Goods ReadGoods(std::string_view text) {
  return SplitPairs<UserProfile::Goods>(
      text, [](const std::string& id) { return id.empty() ? std::nullopt : std::optional(id); });
}

UserProfile::PerLevel ReadPerLevel(std::string_view text) {
  return SplitPairs<UserProfile::PerLevel>(text, ParseInt);
}

UserProfile::PerLevel ReadStars(std::string_view text) {
  return SplitPairs<UserProfile::PerLevel>(text, ParseInt, static_cast<int>(kStarTypes.size()));
}

}  // namespace lollimar::stored

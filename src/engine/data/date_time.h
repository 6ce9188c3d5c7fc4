// Calendar time and its text forms. Times are kept and compared as instants; the device's zone
// matters only when one is written out or read as a wall-clock time.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lollimar {

// 100 ns, which covers the years 1 to 9999 that stored dates may name.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Instant = std::chrono::sys_time<Ticks>;

// The device's calendar clock.
Instant UtcNow();
inline double ToSeconds(Ticks span) { return std::chrono::duration<double>(span).count(); }
Ticks FromSeconds(double seconds);

// What a calendar and a clock on the wall show, in no particular zone.
struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  bool valid() const;
  CivilTime Date() const { return {year, month, day}; }
  auto operator<=>(const CivilTime&) const = default;
};

CivilTime InUtc(Instant instant);
CivilTime InLocalZone(Instant instant);
Instant FromUtc(const CivilTime& time);
Instant FromLocalZone(const CivilTime& time);
// How far the device's zone is ahead of UTC at that instant.
std::chrono::seconds UtcOffset(Instant instant);

std::string FormatRfc1123(const CivilTime& time);  // Tue, 05 Mar 2024 14:03:09 GMT
std::string FormatIso(const CivilTime& time);      // 2024-03-05T14:03:09
std::string FormatGeneral(const CivilTime& time);  // 03/05/2024 14:03:09
std::optional<CivilTime> ParseRfc1123(std::string_view text);
// Ignores a fraction or zone after the seconds.
std::optional<CivilTime> ParseIso(std::string_view text);
// Also reads a 12-hour time followed by AM or PM.
std::optional<CivilTime> ParseGeneral(std::string_view text);
// Exactly 07/04/2024 01:05:09 PM: two digits to each number but the year, and AM or PM.
std::optional<CivilTime> ParseGeneralTwelveHour(std::string_view text);

// The forms of ISO 8601 that JSON readers take: 2024-03-05, 2024-03-05T14:03, 2024-03-05T14:03:09
// and that with a fraction, to the nearest 100 ns; a space may stand for the T, and 24:00 for the
// midnight that ends the day. A time of day may end in Z or an offset such as +01:00, +0100 or +01,
// which is taken off; without either it is UTC.
std::optional<Instant> ParseIsoInstant(std::string_view text);

// A time that comes and goes as ISO 8601 text. Writing it again in a form of our own could change
// its fraction or zone, so one that was read keeps its text until it is set anew.
class IsoTime {
 public:
  IsoTime(Instant instant = {}) : instant_(instant) {}
  // Nothing when ParseIsoInstant refuses the text.
  static std::optional<IsoTime> Read(std::string_view text);

  Instant instant() const { return instant_; }
  // What it was read from; empty once it is set.
  const std::string& text() const { return text_; }

 private:
  Instant instant_;
  std::string text_;
};

}  // namespace lollimar

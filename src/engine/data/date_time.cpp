/*
 * Converts between instants, counted in UTC ticks, and calendar fields, and reads and writes those
 * fields as text. The parsers share a Scanner, which eats the text from the left, fills in `time`
 * and remembers a failure in `ok`, so that a parser can run through its steps and leave the
 * verdict to Result. Result also checks the ranges, while FromUtc and the formatters take the
 * fields as they come and need a valid date. Local time is UTC shifted by UtcOffset.
 */
#include "engine/data/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "platform/clock.h"

namespace lollimar {
namespace {

using namespace std::chrono;

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kFractionDigits = 7;  // of a second, in ticks
constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

year_month_day DateOf(const CivilTime& time) { return year(time.year) / time.month / time.day; }

// Takes a text apart from the left. After one mismatch, `ok` stays false.
struct Scanner {
  // A mismatch leaves both `rest` and `ok` alone, so a caller can try one literal after another.
  // An empty literal matches without taking anything.
  bool Take(std::string_view literal) {
    if (!rest.starts_with(literal)) return false;
    rest.remove_prefix(literal.size());
    return true;
  }

  // Takes as many digits as there are, so 7 and 07 both give 7. When they run to the end of the
  // text the search gives npos, which min cuts down to the length.
  int Number(std::string_view followedBy = {}) {
    const std::size_t digits = std::min(rest.find_first_not_of(kDigits), rest.size());
    const std::optional<int> number = ParseInt(rest.substr(0, digits));
    rest.remove_prefix(digits);
    ok = ok && number && Take(followedBy);
    return number.value_or(0);
  }

  // Exactly `count` digits: 07 and not 7.
  int Digits(std::size_t count, std::string_view followedBy = {}) {
    // Near the end of the text substr gives fewer than `count` characters, and the size check
    // below makes that a failure.
    const std::string_view digits = rest.substr(0, count);
    const bool whole = digits.find_first_not_of(kDigits) == std::string_view::npos;
    ok = ok && digits.size() == count && whole;
    if (!ok) return 0;
    rest.remove_prefix(count);
    ok = Take(followedBy);
    return ParseInt(digits).value_or(0);
  }

  // The digits after the point of the seconds, to the nearest tick.
  Ticks Fraction() {
    const std::size_t count = std::min(rest.find_first_not_of(kDigits), rest.size());
    ok = ok && count >= 1;
    if (!ok) return {};
    std::string digits(rest.substr(0, count));
    rest.remove_prefix(count);
    // Padded to seven digits, the text is a count of ticks: "5" becomes 5000000, half a second.
    digits.resize(std::max(digits.size(), kFractionDigits), '0');
    const std::string_view beyond = std::string_view(digits).substr(kFractionDigits);
    Ticks ticks(ParseInt(digits.substr(0, kFractionDigits)).value_or(0));
    // A tie goes to the even tick: .12345665 stays at 1234566 ticks, while .12345675 goes up from
    // 1234567 to 1234568. Any digit but 0 after the 5 makes it more than a half.
    const bool half = beyond.starts_with('5') && beyond.find_first_not_of('0', 1) == beyond.npos;
    const bool over = !beyond.empty() && (beyond[0] > '5' || (beyond[0] == '5' && !half));
    if (over || (half && ticks.count() % 2 == 1)) ++ticks;
    return ticks;
  }

  // How far the zone named at the end is ahead of UTC: Z, +01:00, +0100, +01, or nothing for UTC.
  minutes Offset() {
    if (rest.empty() || Take("Z") || Take("z")) return {};
    const bool ahead = Take("+");
    ok = ok && (ahead || Take("-"));
    const int hour = Digits(2);
    const bool colon = Take(":");
    // After a colon the minutes must follow; without one they are read only if text is left. So
    // +01 gives 60 minutes and +0130 gives 90.
    const int minute = colon || !rest.empty() ? Digits(2) : 0;
    ok = ok && hour <= 23 && minute <= 59;
    // The sign covers hours and minutes together: -01:30 is -90 minutes.
    return minutes((ahead ? 1 : -1) * (hour * 60 + minute));
  }

  // Gives the position in `names`, counted from 0. The search itself takes the name out of `rest`.
  // With no match the result is one past the last position, and `ok` is false.
  int Name(const auto& names, std::string_view followedBy) {
    const auto found =
        std::find_if(names.begin(), names.end(), [this](auto name) { return Take(name); });
    ok = ok && found != names.end() && Take(followedBy);
    return static_cast<int>(found - names.begin());
  }

  // Nothing is asked for after the seconds, so each parser decides what may follow them.
  void TimeOfDay() {
    time.hour = Number(":");
    time.minute = Number(":");
    time.second = Number();
  }

  // `complete` is the caller's own condition, mostly that no text is left over.
  std::optional<CivilTime> Result(bool complete) const {
    return ok && complete && time.valid() ? std::optional(time) : std::nullopt;
  }

  std::string_view rest;
  CivilTime time;
  bool ok = true;
};

}  // namespace

Instant UtcNow() { return floor<Ticks>(Use<platform::Clock>().UtcNow()); }

// Many decimal fractions have no exact double, so cutting off instead of rounding could land one
// tick short.
Ticks FromSeconds(double seconds) { return round<Ticks>(duration<double>(seconds)); }

// The ranges are tested before DateOf, because chrono keeps months and days in small types where a
// large number could wrap round to a plausible one. Then ok() refuses dates such as 30 February.
bool CivilTime::valid() const {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
         DateOf(*this).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

CivilTime InUtc(Instant instant) {
  // Rounding down, not towards zero, keeps times before 1970 right: one tick before the epoch is
  // 23:59:59 on 31 December 1969.
  const sys_days midnight = floor<days>(instant);
  const year_month_day date(midnight);
  const hh_mm_ss clock(floor<seconds>(instant - midnight));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

CivilTime InLocalZone(Instant instant) { return InUtc(instant + UtcOffset(instant)); }

Instant FromUtc(const CivilTime& time) {
  return sys_days(DateOf(time)) + hours(time.hour) + minutes(time.minute) + seconds(time.second);
}

Instant FromLocalZone(const CivilTime& time) {
  // The second look corrects the first near a change of the clocks.
  const Instant asUtc = FromUtc(time);
  // Say the zone goes from +1 to +2 hours at 01:00 UTC, and the wall shows 01:30 that day. Taken
  // as UTC, 01:30 is after the change and gives +2, hence 23:30 the day before; the offset there
  // is +1, and the result is 00:30 UTC, as it should be.
  return asUtc - UtcOffset(asUtc - UtcOffset(asUtc));
}

seconds UtcOffset(Instant instant) {
  const std::time_t stamp = floor<seconds>(instant).time_since_epoch().count();
  std::tm local{};
  // localtime_r need not look at the zone setting by itself. If it fails, the offset is 0, as for
  // UTC.
  tzset();
  return seconds(localtime_r(&stamp, &local) != nullptr ? local.tm_gmtoff : 0);
}

// Writes GMT without converting, so the fields must already be in UTC, as from InUtc. The weekday
// is worked out from the date; c_encoding counts from Sunday as 0, the order of kDays.
std::string FormatRfc1123(const CivilTime& t) {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT",
                     kDays.at(weekday(sys_days(DateOf(t))).c_encoding()), t.day,
                     kMonths.at(t.month - 1), t.year, t.hour, t.minute, t.second);
}

std::string FormatIso(const CivilTime& t) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second);
}

std::string FormatGeneral(const CivilTime& t) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour,
                     t.minute, t.second);
}

std::optional<CivilTime> ParseRfc1123(std::string_view text) {
  Scanner scanner{text};
  scanner.Name(kDays, ", ");
  scanner.time.day = scanner.Number(" ");
  // Name counts from 0, so Mar gives 2 and the month is 3.
  scanner.time.month = scanner.Name(kMonths, " ") + 1;
  scanner.time.year = scanner.Number(" ");
  scanner.TimeOfDay();
  return scanner.Result(scanner.rest == " GMT");
}

std::optional<CivilTime> ParseIso(std::string_view text) {
  Scanner scanner{text};
  scanner.time.year = scanner.Number("-");
  scanner.time.month = scanner.Number("-");
  scanner.time.day = scanner.Number("T");
  scanner.TimeOfDay();
  return scanner.Result(true);
}

std::optional<CivilTime> ParseGeneral(std::string_view text) {
  Scanner scanner{text};
  scanner.time.month = scanner.Number("/");
  scanner.time.day = scanner.Number("/");
  scanner.time.year = scanner.Number(" ");
  scanner.TimeOfDay();
  const bool afternoon = scanner.Take(" PM");
  if (afternoon || scanner.Take(" AM")) {
    if (scanner.time.hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. Without the check before it, 15 PM
    // would pass as 3 PM.
    scanner.time.hour = scanner.time.hour % 12 + (afternoon ? 12 : 0);
  }
  return scanner.Result(scanner.rest.empty());
}

std::optional<CivilTime> ParseGeneralTwelveHour(std::string_view text) {
  Scanner scanner{text};
  scanner.time.month = scanner.Digits(2, "/");
  scanner.time.day = scanner.Digits(2, "/");
  scanner.time.year = scanner.Digits(4, " ");
  const int hour = scanner.Digits(2, ":");
  scanner.time.minute = scanner.Digits(2, ":");
  scanner.time.second = scanner.Digits(2, " ");
  const bool afternoon = scanner.Take("PM");
  // The hour is checked before it is converted, since afterwards 0 and 12 would look the same.
  scanner.ok = scanner.ok && (afternoon || scanner.Take("AM")) && hour >= 1 && hour <= 12;
  scanner.time.hour = hour % 12 + (afternoon ? 12 : 0);
  return scanner.Result(scanner.rest.empty());
}

std::optional<Instant> ParseIsoInstant(std::string_view text) {
  Scanner scanner{text};
  scanner.time.year = scanner.Digits(4, "-");
  scanner.time.month = scanner.Digits(2, "-");
  scanner.time.day = scanner.Digits(2);
  Ticks fraction{};
  minutes offset{};
  if (scanner.Take("T") || scanner.Take(" ")) {
    scanner.time.hour = scanner.Digits(2, ":");
    scanner.time.minute = scanner.Digits(2);
    if (scanner.Take(":")) {
      scanner.time.second = scanner.Digits(2);
      if (scanner.Take(".")) fraction = scanner.Fraction();
    }
    offset = scanner.Offset();
  }
  // 24:00 is the midnight that ends the day.
  const bool endOfDay = scanner.time.hour == 24 && scanner.time.minute == 0 &&
                        scanner.time.second == 0 && fraction == Ticks::zero();
  // valid() accepts hours up to 23 only, so the day is added to the instant below. That carries
  // over months and years: 2024-12-31T24:00 is the start of 2025.
  if (endOfDay) scanner.time.hour = 0;
  const std::optional<CivilTime> time = scanner.Result(scanner.rest.empty());
  if (!time) return std::nullopt;
  // A zone ahead of UTC reaches an hour earlier, so its offset is taken off: 14:00+01:00 is 13:00
  // UTC. A fraction rounded up to a whole second carries over here too.
  return FromUtc(*time) + (endOfDay ? days(1) : days(0)) + fraction - offset;
}

std::optional<IsoTime> IsoTime::Read(std::string_view text) {
  const std::optional<Instant> instant = ParseIsoInstant(text);
  if (!instant) return std::nullopt;
  IsoTime time(*instant);
  // The constructor leaves the text empty; only a time that was read has one.
  time.text_ = text;
  return time;
}

}  // namespace lollimar

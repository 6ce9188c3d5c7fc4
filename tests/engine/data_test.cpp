/*
 * Checks the readers and writers of JSON, dates and whole numbers, mostly through tables of input
 * and expected result. JSON mistakes surface as a DataError whose text is compared in full, while
 * the date and number parsers answer a bad text with an empty result.
 */
#include <gmock/gmock.h>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

TEST(Json, ErrorsNameTheSourceTheMemberAndWhatWasExpected) {
  // A missing member is reported just like one of the wrong type, when AsInt is reached.
  // 3000000000 is a whole number but above 2147483647, so it gets a message of its own.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"rows": [{"n": "1"}]})", "a.json: rows[0].n: expected a whole number"},
      {R"({"rows": [{}]})", "a.json: rows[0].n: expected a whole number"},
      {R"({"rows": [{"n": 3000000000}]})",
       "a.json: rows[0].n: expected a number that fits 32 bits"},
      {R"({"rows": 1})", "a.json: rows: expected a list"},
      {"{\n\"rows\": [", "a.json: line 2: expected valid JSON"},
      {std::string(100000, '['), "a.json: nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    // A plain reference, as not every compiler lets a lambda capture a structured binding.
    const std::string& json = text;
    EXPECT_THAT([&] { Json::Parse(json, "a.json")["rows"].Items().at(0)["n"].AsInt(); },
                testing::ThrowsMessage<DataError>(message));
  }
}

TEST(Json, WritesMembersInTheirOrder) {
  EXPECT_EQ(Json::NewObject().Set("z", 0.1F).Set("a", std::vector{1, 2}).Set("m", "x").Dump(),
            R"({"z":0.1,"a":[1,2],"m":"x"})");
}

TEST(DateTime, TextFormsGoBothWays) {
  const CivilTime time{2024, 3, 5, 14, 3, 9};
  EXPECT_EQ(FormatRfc1123(time), "Tue, 05 Mar 2024 14:03:09 GMT");
  EXPECT_EQ(ParseRfc1123(FormatRfc1123(time)), time);
  // CivilTime has no fraction here, so the half second is dropped.
  EXPECT_EQ(ParseIso("2024-03-05T14:03:09.5Z"), time);
  EXPECT_EQ(ParseGeneral(FormatGeneral(time)), time);
  EXPECT_EQ(ParseGeneral("03/05/2024 02:03:09 PM"), time);
  // 12 AM is hour 0, so the result equals the bare date.
  EXPECT_EQ(ParseGeneral("03/05/2024 12:00:00 AM"), time.Date());
  EXPECT_EQ(InUtc(FromUtc({})), CivilTime{});
  for (const char* bad : {"", "02/30/2024 01:00:00", "03/05/99999999999 01:00:00",
                          "03/05/2024 13:00:00 PM", "03/05/2024 01:00:00 junk"}) {
    EXPECT_FALSE(ParseGeneral(bad)) << bad;
  }
}

TEST(DateTime, TheIsoFormsOfJsonAreReadWithTheirFractionAndZone) {
  const Instant at = FromUtc({2025, 3, 5, 14, 3, 9});
  // A tick is 100 nanoseconds, so .5 is 5'000'000 of them. Finer digits round to the nearest tick
  // and a tie goes to the even one: .12345675 gives 1'234'568, .12345665 gives 1'234'566, and
  // .99999999 carries into the next second. An offset is subtracted, even across midnight:
  // 00:33:09+10:30 on the 6th is 14:03:09 on the 5th. Hour 24 is accepted for exact midnight
  // alone.
  const std::pair<const char*, std::optional<Instant>> cases[] = {
      {"2025-03-05", FromUtc({2025, 3, 5})},
      {"2025-03-05T14:03", at - std::chrono::seconds(9)},
      {"2025-03-05T14:03:09", at},
      {"2025-03-05T14:03:09Z", at},
      {"2025-03-05T14:03:09.5", at + Ticks(5'000'000)},
      {"2025-03-05T14:03:09.7973133Z", at + Ticks(7'973'133)},
      {"2025-03-05T15:03:09.25+01:00", at + Ticks(2'500'000)},
      {"2025-03-05T09:33:09-04:30", at},
      {"2025-03-06T00:33:09+10:30", at},
      {"2025-03-05T14:03Z", at - std::chrono::seconds(9)},
      {"0001-01-01T00:00:00", FromUtc({})},
      {"2025-03-05 14:03:09", at},
      {"2025-03-05T14:03:09z", at},
      {"2025-03-05T15:03:09+01", at},
      {"2025-03-05T15:03:09+0100", at},
      {"2025-03-05T14:03:09.123456749", at + Ticks(1'234'567)},
      {"2025-03-05T14:03:09.12345675", at + Ticks(1'234'568)},
      {"2025-03-05T14:03:09.12345665", at + Ticks(1'234'566)},
      {"2025-03-05T14:03:09.99999999Z", at + std::chrono::seconds(1)},
      {"2025-03-04T24:00:00", FromUtc({2025, 3, 5})},
      {"", std::nullopt},
      {"2025-3-5", std::nullopt},
      {"20250305", std::nullopt},
      {"2025-03-05Z", std::nullopt},
      {"2025-03-05T", std::nullopt},
      {"2025-03-05T14", std::nullopt},
      {"2025-03-05T14:3:09", std::nullopt},
      {"2025-03-05T14:03:09.", std::nullopt},
      {"2025-03-05T14:03:09Z ", std::nullopt},
      {"2025-03-05T14:03:09+24:00", std::nullopt},
      {"2025-02-29", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"2025-03-05T24:00:01", std::nullopt},
      {"2025-03-05T14:03:09+1", std::nullopt},
      {"2025-03-05T14:03:09+01:0", std::nullopt},
      {"2025-03-05T14:03:09+01:", std::nullopt},
  };
  for (const auto& [text, instant] : cases) EXPECT_EQ(ParseIsoInstant(text), instant) << text;
}

TEST(Strings, OnlyAWholeNumberThatFitsParses) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-7"), -7);
  // The last one is one more than the largest 32-bit int.
  for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace lollimar

#include <gmock/gmock.h>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace lollimar {
namespace {

TEST(Json, ErrorsNameTheSourceTheMemberAndWhatWasExpected) {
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
  EXPECT_EQ(ParseIso("2024-03-05T14:03:09.5Z"), time);
  EXPECT_EQ(ParseGeneral(FormatGeneral(time)), time);
  EXPECT_EQ(ParseGeneral("03/05/2024 02:03:09 PM"), time);
  EXPECT_EQ(ParseGeneral("03/05/2024 12:00:00 AM"), time.Date());
  EXPECT_EQ(InUtc(FromUtc({})), CivilTime{});
  for (const char* bad : {"", "02/30/2024 01:00:00", "03/05/99999999999 01:00:00",
                          "03/05/2024 13:00:00 PM", "03/05/2024 01:00:00 junk"}) {
    EXPECT_FALSE(ParseGeneral(bad)) << bad;
  }
}

TEST(Strings, OnlyAWholeNumberThatFitsParses) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-7"), -7);
  for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace lollimar

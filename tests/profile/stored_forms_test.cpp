/*
 * Pins down the text in which dates and name:value pairs are saved, in both directions, because
 * saves already written must stay readable. Dates are one signed number that holds ticks and kind
 * together, and damaged pairs are dropped one by one.
 */
#include "profile/stored_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/in_zone.h"
#include "support/log_check.h"

namespace lollimar::stored {
namespace {

TEST(StoredDates, EachKindHasItsKnownText) {
  const InZone twoHoursEast("EET-2");
  const Instant time = FromUtc({2000, 1, 1});  // 630822816000000000 ticks
  // Unspecified stores the zone's clock time, here two hours or 72000000000 ticks more than UTC.
  // The other two store the UTC ticks, Utc with 2^62 added and Local with 2^63 taken off.
  const std::pair<DateKind, const char*> cases[] = {
      {DateKind::Unspecified, "630822888000000000"},
      {DateKind::Utc, "5242508834427387904"},
      {DateKind::Local, "-8592549220854775808"},
  };
  for (const auto& [kind, text] : cases) {
    EXPECT_EQ(PackDate(time, kind), text);
    EXPECT_EQ(UnpackDate(text), time);
    EXPECT_EQ(PackDate(kEarliestInstant, kind), "0");
  }
  EXPECT_EQ(UnpackDate("0"), kEarliestInstant);
  EXPECT_EQ(UnpackDate("-4611686090427387904"), kEarliestInstant) << "wrapped below year 1";
}

TEST(StoredDates, NonsenseIsRefused) {
  // The fourth is 2^62 - 1, more ticks than a date can hold. The last does not fit 64 bits.
  for (const char* text : {"", "soon", "1.5", "4611686018427387903", "99999999999999999999"}) {
    EXPECT_EQ(UnpackDate(text), std::nullopt) << text;
  }
}

TEST(StoredPairs, RoundTrip) {
  const UserProfile::Goods goods{{"coin", 12}, {"live", 5}};
  EXPECT_EQ(WritePairs(goods), "coin:12;live:5");
  EXPECT_EQ(ReadGoods("live:5;coin:12"), goods);
  EXPECT_EQ(WritePairs(UserProfile::PerLevel{}), "");
  EXPECT_TRUE(ReadPerLevel("").empty());
}

TEST(StoredPairs, AMalformedPairCostsOnlyItself) {
  const LogCheck log;
  // The first of two equal names wins, so coin stays 12. Negative, nameless and overlong pairs go.
  EXPECT_EQ(WritePairs(ReadGoods("coin:12;spoon;hand:x;:3;bombs:-1;coin:1;a:1:2;;live:5")),
            "coin:12;live:5");
  EXPECT_EQ(WritePairs(ReadPerLevel("1:700;two:5;3:99999999999;4:20")), "1:700;4:20");
  EXPECT_TRUE(Logged("hand:x"));
}

}  // namespace
}  // namespace lollimar::stored

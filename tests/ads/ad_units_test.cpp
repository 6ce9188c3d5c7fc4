/*
 * Pins down how banner sizes and positions translate to the codes of the ad networks, then how a
 * catalogue of ad units is read and edited. The position codes are written out as tables and
 * walked by number, so a renumbered enumerator on either side shows up as a failure.
 */
#include "ads/units/ad_units.h"

#include <gmock/gmock.h>

#include "ads/units/banner_ads_utils.h"

namespace lollimar {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AdUnits, SizesAndPlacesBecomeEachNetworksCodes) {
  using namespace BannerAdsUtils;
  EXPECT_EQ(GetWidth(QBannerAdSize::_728x90), 728);
  EXPECT_EQ(GetHeight(QBannerAdSize::_728x90), 90);
  EXPECT_EQ(GetHeight(QBannerAdSize::AdDuplexAuto), 0);  // though its name holds an x
  EXPECT_EQ(ToVungleBannerAdSize(QBannerAdSize::_320x100), platform::Vungle::BannerSize::Banner);

  // Rows from the top down, columns from the left.
  constexpr int kAdMob[3][3]{{2, 0, 3}, {6, 6, 6}, {4, 1, 5}};
  constexpr int kVungle[3][3]{{0, 1, 2}, {3, 3, 3}, {4, 5, 6}};
  // One table serves both directions: the middle is 2 and the far end 1.
  constexpr int kBridge[3]{0, 2, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The casts rely on both enums counting from 0 in the order of the tables' rows and columns.
      const auto v = static_cast<QVerticalPosition>(row);
      const auto h = static_cast<QHorizontalPosition>(column);
      EXPECT_EQ(static_cast<int>(ToGoogleAdMobPosition({{}, v, h})), kAdMob[row][column]);
      EXPECT_EQ(static_cast<int>(ToVungleBannerPosition(v, h)), kVungle[row][column]);
      EXPECT_EQ(static_cast<int>(ToWSAAdVerticalPlacement(v)), kBridge[row]);
      EXPECT_EQ(static_cast<int>(ToWSAAdHorizontalPlacement(h)), kBridge[column]);
    }
  }
}

TEST(AdUnits, AFaultyCatalogueNamesTheMember) {
  for (const auto& [unit, member] : {std::pair(R"({"AdsProvider": "Nobody"})", "AdsProvider"),
                                     std::pair(R"({"Weight": -1})", "Weight"),
                                     std::pair(R"({"Positions": [{"Size": 1}]})", "Size")}) {
    const Json catalogue = Json::Parse(std::string(R"({"BannerAdUnits": [)") + unit + "]}");
    // For the nested case the message has to name Size, the member inside Positions.
    EXPECT_THAT([&] { AdUnits::Read(catalogue); }, ThrowsMessage<DataError>(HasSubstr(member)));
  }
}

TEST(AdUnits, APositionIsAddedToTheFirstUnitThatMatches) {
  BannerAdsData data;
  data.AddAdUnit();
  data.AddAdUnit();
  // Sizes of 2 and 1 come about because a new unit brings one position of its own and just one of
  // these two calls adds another.
  data.AddAdPosition("another", "");
  data.AddAdPosition("", "");
  EXPECT_EQ(data.AdUnits[0].Positions.size(), 2);
  EXPECT_EQ(data.AdUnits[1].Positions.size(), 1);
}

}  // namespace
}  // namespace lollimar

/*
 * Builds ad units from JSON and answers which of them suit the device. AdUnits::Read runs each of
 * the three lists through ReadList with a reader for its rows, and the banner reader extends the
 * common one with positions. Platform, device type and orientation are asked for at each call and
 * not stored, so an answer can change when the screen is turned.
 */
#include "ads/units/ad_units.h"

#include <fmt/core.h>

#include <algorithm>

#include "ads/units/banner_ads_utils.h"
#include "shell/device/device_names.h"
#include "shell/device/xaqobject.h"

namespace lollimar {
namespace {

constexpr int kLargestWeight = 1'000'000;

// Reads the fields that all kinds share. A new key must be added to the allowed list as well as
// read. The two weight limits are allowed but not read, so they stay 0, and Positions is left to
// the banner reader.
template <class Unit>
Unit ReadUnit(const Json& row) {
  row.AllowOnly({"AdType", "OperatingSystem", "OperatingSystemVersion", "AdsProvider", "AppId",
                 "AdUnitID", "ForDeviceType", "Weight", "WeightLeftLimit", "WeightRightLimit",
                 "Backup", "Positions"});
  Unit unit;
  ReadNamed(row, "AdType", unit.AdType);
  ReadNamed(row, "OperatingSystem", unit.OperatingSystem);
  ReadNamed(row, "OperatingSystemVersion", unit.OperatingSystemVersion);
  ReadNamed(row, "AdsProvider", unit.AdsProvider);
  row.Read("AppId", unit.AppId);
  row.Read("AdUnitID", unit.AdUnitID);
  ReadNamed(row, "ForDeviceType", unit.ForDeviceType);
  row.Read("Weight", unit.Weight);
  // Both ends are included: 0 and 1000000 pass, while -1 and 1000001 are rejected.
  if (unit.Weight < 0 || unit.Weight > kLargestWeight) row["Weight"].Expected("a share of 99");
  row.Read("Backup", unit.Backup);
  return unit;
}

BannerAdUnit ReadBannerUnit(const Json& row) {
  auto unit = ReadUnit<BannerAdUnit>(row);
  // A new unit already holds one default position. A given list replaces it, as otherwise the
  // default would stand ahead of the listed ones. An empty list leaves no position at all.
  if (row.Has("Positions")) unit.Positions.clear();
  for (const Json& place : row["Positions"].Items()) {
    place.AllowOnly({"ForDeviceOrientation", "VerticalPosition", "HorizontalPosition", "AdSize"});
    BannerAdsPosition& position = unit.Positions.emplace_back();
    ReadNamed(place, "ForDeviceOrientation", position.ForDeviceOrientation);
    ReadNamed(place, "VerticalPosition", position.VerticalPosition);
    ReadNamed(place, "HorizontalPosition", position.HorizontalPosition);
    ReadNamed(place, "AdSize", position.AdSize);
  }
  return unit;
}

// Keeps the order of the rows, which matters wherever the first match wins.
template <class Unit>
std::vector<Unit> ReadList(const Json& list, Unit (*read)(const Json&)) {
  std::vector<Unit> units;
  for (const Json& row : list.Items()) units.push_back(read(row));
  return units;
}

}  // namespace

// Unknown and Null are answered first because ToRuntimePlatform throws for them. An Android unit
// for Any device type serves every Android device, while one left at Unknown serves only a device
// whose type is reported as Unknown.
bool AdUnit::ServesThisDevice() const {
  if (OperatingSystem == QOperatingSystem::Unknown || OperatingSystem == QOperatingSystem::Null) {
    return false;
  }
  return BannerAdsUtils::ToRuntimePlatform(OperatingSystem) ==
             XAQOBJECT::SimplifiedApplicationPlatform() &&
         (ForDeviceType == QDeviceType::Any || ForDeviceType == XAQOBJECT::CurrentDeviceType());
}

// A backup reads "Bckp -> AdMob: app - unit".
std::string AdUnit::Label(bool asBackup) const {
  return fmt::format("{}{}: {} - {}", asBackup ? "Bckp -> " : "", NameOf(AdsProvider), AppId,
                     AdUnitID);
}

// The first match wins, so an entry for Any placed first hides all those after it. Nullopt means
// that no entry suits the present orientation.
std::optional<BannerAdSizePosition> BannerAdUnit::CurrentSizePosition() const {
  for (const BannerAdsPosition& each : Positions) {
    if (each.ForDeviceOrientation == QDeviceOrientation::Any ||
        each.ForDeviceOrientation == XAQOBJECT::currentDeviceOrientation()) {
      return BannerAdSizePosition{each.AdSize, each.VerticalPosition, each.HorizontalPosition};
    }
  }
  return std::nullopt;
}

AdUnits AdUnits::Read(const Json& record) {
  // The lists must follow the order in which AdUnits declares its members.
  return {ReadList(record["BannerAdUnits"], ReadBannerUnit),
          ReadList(record["InterstitialAdUnits"], ReadUnit<InterstitialAdUnit>),
          ReadList(record["VideoRewardAdUnits"], ReadUnit<VideoRewardAdUnit>)};
}

// The new position has the orientation Unknown, so it normally has to be edited before
// CurrentSizePosition can pick it.
void BannerAdsData::AddAdPosition(const std::string& appId, const std::string& adUnitID) {
  const auto unit = std::ranges::find_if(AdUnits, [&](const AdUnit& each) {
    return each.AppId == appId && each.AdUnitID == adUnitID;
  });
  if (unit != AdUnits.end()) unit->Positions.emplace_back();
}

// The result points into data, so it is valid only while that list lives and is not changed.
const InterstitialAdUnit* AdsUnitsMngr::GetInterstitialAdUnit(const InterstitialAdsData& data) {
  const auto unit =
      std::ranges::find(data.AdUnits, QOperatingSystem::Android, &AdUnit::OperatingSystem);
  return unit != data.AdUnits.end() ? &*unit : nullptr;
}

std::vector<BannerAdUnit> AdsUnitsMngr::GetBannerAdUnits(
    const BannerAdsData& /*data*/, QAdsProvider /*preferedPortraitAdProvider*/,
    QAdsProvider /*preferedLandscapeAdProvider*/) {
  return {};
}

}  // namespace lollimar

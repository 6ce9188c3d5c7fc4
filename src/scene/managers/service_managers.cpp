// The app's services and the prize wheel's keeper, from data/settings.json and data/prizes.json.
#include <charconv>

#include "profile/item_ids.h"
#include "profile/store/zelbo_store_assistant.h"
#include "profile/wheel/spin_wheel_manager.h"
#include "scene/builders.h"
#include "scene/stage.h"
#include "shell/notifications/notifications.h"
#include "shell/services/email_handler.h"
#include "shell/services/referrer_assistant.h"
#include "shell/services/service_assistant.h"
#include "shell/services/uwp_native.h"
#include "shell/settings/sprite_widgets.h"

namespace lollimar {
namespace {

// The number of prizes that data/prizes.json must list, no more and no fewer.
constexpr std::size_t kSlicesOnTheDisc = 8;

// Fills the manager's fields from one section of the settings. The phone and desktop identifiers
// are kept apart, as each platform has its own application and video unit.
void ReadWindowsAds(const Json& ids, UWPNative& windows) {
  ids.Read("microsoftPhoneApp", windows.microsoftPhone.application);
  ids.Read("microsoftPhoneVideo", windows.microsoftPhone.rewardedVideoUnit);
  ids.Read("microsoftDesktopApp", windows.microsoftDesktop.application);
  ids.Read("microsoftDesktopVideo", windows.microsoftDesktop.rewardedVideoUnit);
  ids.Read("vungleWindowsPhone81", windows.vungleWindowsPhone81);
  ids.Read("vungleWindows81", windows.vungleWindows81);
  ids.Read("vungleWindows10", windows.vungleWindows10);
}

// Reads six hexadecimal digits without a prefix: "FF8000" becomes 0xFF8000. The length test is
// needed because from_chars would accept fewer digits, and the comparison with end because it
// stops quietly at the first character it cannot read, as in "12G456".
Color ReadColor(const Json& value) {
  const std::string digits = value.AsString();
  const char* end = digits.data() + digits.size();
  std::uint32_t rgb = 0;
  if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
    value.Expected("a colour as RRGGBB");
  }
  return Color::Hex(rgb);
}

// Turns one row into a prize, or reports the member at fault, so a mistake in the data shows up at
// loading and not when the wheel is spun.
Prize ReadPrize(const Json& row, const ZelboStoreAssistant& store) {
  row.AllowOnly({"id", "count", "probability", "icon", "color"});
  Prize prize{.id = row["id"].AsString(),
              .count = row["count"].AsInt(),
              .icon = row["icon"].AsString(),
              .color = ReadColor(row["color"])};
  row.Read("probability", prize.probability);
  // A prize is either coins or something the store knows. The store must therefore have its goods
  // before the wheel is read.
  if (!ItemId::IsCoin(prize.id) && store.GetItemByID(prize.id) == nullptr) {
    row["id"].Expected("coin, or the id of a good");
  }
  if (prize.count <= 0) row["count"].Expected("a number above 0");
  // Tested after the reading, on the field itself, so a zero or negative chance does not get
  // through.
  if (prize.probability <= 0) row["probability"].Expected("a number above 0");
  return prize;
}

// The number of rows is checked before the first prize is added, and the prizes keep the order of
// the file.
void ReadWheel(const Json& table, const ZelboStoreAssistant& store, SpinWheelManager& wheel) {
  table.AllowOnly({"enabled", "dailyIncrementReward", "prizes"});
  table.Read("enabled", wheel._enableSpinWheel);
  table.Read("dailyIncrementReward", wheel._dailyIncrementReward);
  const std::vector<Json> rows = table["prizes"].Items();
  if (rows.size() != kSlicesOnTheDisc) table["prizes"].Expected("eight prizes");
  for (const Json& row : rows) wheel._spinWheelPrizesData.Prizes.push_back(ReadPrize(row, store));
}

}  // namespace

void AddServiceManagers(Stage& stage) {
  const Json settings = stage.Data("settings.json");
  stage.AddManager<ServiceAssistant>("ServiceAssistant").links = StoreLinks::FromSettings(settings);
  // The address is a static member, so EmailHandler needs no manager on the stage for it to be
  // set.
  EmailHandler::supportAddress = settings["supportEmail"].AsString();
  ReadWindowsAds(settings["windowsAds"], stage.AddManager<UWPNative>("WindowsStore"));
  stage.AddManager<ReferrerAssistant>("Referrer");
  stage.AddManager<Notifications>("LocalNotifications");
  stage.AddManager<SpritesManager>("Sprites")._spritesList = {{"Logo", "ui/logo"},
                                                              {"LogoPlay", "ui/logo_play"}};
  // The store assistant is looked up and not created here, so this must run after the profile
  // managers have been added.
  ReadWheel(stage.Data("prizes.json"), stage.Find<ZelboStoreAssistant>(),
            stage.AddManager<SpinWheelManager>("PrizeWheel"));
}

}  // namespace lollimar

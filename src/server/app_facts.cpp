// SrvManager: the game's version and store, in the forms that the server knows them by.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "server/srv_manager.h"

namespace lollimar {
namespace {

// The order is that of SrvManager::Store, whose value is the index into this list. A store added
// to one must be added at the same place in the other.
constexpr std::array kStoreNames{"Editor",  "AppWorld",  "Play",       "Galaxy",   "Amazon",
                                 "Android", "Windows10", "Windows",    "Facebook", "AppStore",
                                 "MacOS",   "Tizen",     "NotDefined", "Huawei"};

int Number(std::string_view text) {
  if (const std::optional<int> number = ParseInt(text)) return *number;
  // The message quotes the whole version, not the part that failed, so that it can be recognised.
  throw std::invalid_argument(
      fmt::format("The version \"{}\" is not made of numbers", DeviceInfo().appVersion));
}

// 45 gives 0.45.
double AsFraction(int digits) { return digits / std::pow(10, std::to_string(digits).size()); }

// At least three, of which any that are missing are empty.
std::vector<std::string> VersionParts() {
  std::vector<std::string> parts = Split(DeviceInfo().appVersion, '.');
  if (parts.size() < 3) parts.resize(3);
  return parts;
}

SrvManager::Store StoreOf(SrvManager::androidStore store) {
  using enum SrvManager::Store;
  switch (store) {
    case SrvManager::androidStore::Play: return Play;
    case SrvManager::androidStore::Galaxy: return Galaxy;
    case SrvManager::androidStore::Amazon: return Amazon;
    case SrvManager::androidStore::Huawei: return Huawei;
  }
  // A store without a case of its own counts as plain Android.
  return Android;
}

}  // namespace

int SrvManager::AppVersionShort() {
  const std::vector<std::string> parts = VersionParts();
  // The parts are joined as text, not added. The third is capped at 9 to stay one digit long, so
  // 2.4.15 gives 249.
  return Number(parts[0] + parts[1] + std::to_string(std::min(Number(parts[2]), 9)));
}

float SrvManager::AppVersionFull() {
  if (DeviceInfo().appVersion.empty()) return 0;
  const std::vector<std::string> parts = VersionParts();
  const int whole = Number(parts[0]) * 100 + Number(parts[1]) * 10 + Number(parts[2]);
  const double fraction = parts.size() > 3 ? AsFraction(Number(parts[3])) : 0;
  return static_cast<float>(whole + fraction);
}

// Keeps one digit of the fourth part and cuts off the rest: 123.45 becomes 1234.
int SrvManager::AppVersionFullInt() { return static_cast<int>(AppVersionFull() * 10); }

int SrvManager::AppVersionDigits() {
  // Takes the first three digits whatever part they come from, so 2.4.15 gives 241 here but 249 in
  // AppVersionShort.
  return Number(ReplaceAll(DeviceInfo().appVersion, ".", "").substr(0, 3));
}

SrvManager::androidStore SrvManager::AndoidStore() { return DeviceInfo().androidStore; }

SrvManager::Store SrvManager::GetAppMarket() {
  using enum platform::RuntimePlatform;
  // The Windows and WebGL players both count as Facebook; Store::Windows is for the WSA players
  // only. Linux and any platform without a case end up as NotDefined.
  switch (DeviceInfo().platform) {
    case MacPlayer:
    case IOS: return Store::AppStore;
    case WindowsPlayer:
    case WebGLPlayer: return Store::Facebook;
    case Android: return StoreOf(AndoidStore());
    case WSAPlayerX86:
    case WSAPlayerX64:
    case WSAPlayerARM: return Store::Windows;
    case LinuxPlayer: break;
  }
  return Store::NotDefined;
}

std::string SrvManager::AppMarketName() {
  // at() throws if the enum has outgrown the list of names, where plain indexing would read past
  // its end.
  return kStoreNames.at(static_cast<std::size_t>(GetAppMarket()));
}

}  // namespace lollimar

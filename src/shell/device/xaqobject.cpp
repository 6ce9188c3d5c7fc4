/*
 * Derives answers about the platform from the device facts, and watches the window's size to
 * announce a change of orientation. OnCreate stores the size and its orientation, and OnUpdate
 * compares later sizes with them. The orientation is worked out from the stored size, not from the
 * screen, so the size has to be stored first. The UWP questions and the simplified platform rest
 * on CurrentUWPRuntimePlatform.
 */
#include "shell/device/xaqobject.h"

#include "engine/data/strings.h"
#include "engine/services/screen.h"
#include "events/events_mngr.h"

namespace lollimar {
namespace {

using platform::RuntimePlatform;

// A screen whose long side is at most this many times its short side counts as square.
constexpr float kSquareBand = 1.13F;

}  // namespace

void XAQOBJECT::OnCreate() {
  main.Claim(*this);
  SetScreenOrientation();
  resolution_ = {Screen::Width(), Screen::Height()};
  // The window's own class, so that its first turn is announced like every later one.
  lastOrientation_ = currentDeviceOrientation();
}

void XAQOBJECT::OnUpdate() {
  const ScreenCurrentResolution now{Screen::Width(), Screen::Height()};
  // The exchange stores the new size and hands back the old one, so an unchanged size ends the
  // update here. The classification below then sees the new size.
  if (std::exchange(*resolution_, now) == now) return;
  const QDeviceOrientation orientation = currentDeviceOrientation();
  // A resize within one class, such as 1280x720 to 1920x1080, is not announced; moving into or out
  // of Square is.
  if (std::exchange(lastOrientation_, orientation) != orientation) {
    EventsMngr::SendOnDeviceOrientationChanged();
  }
}

// Works by exclusion, so WebGL and the x86 and x64 UWP players count as desktop too.
bool XAQOBJECT::IsDesktop() {
  return !RunsOnAndroid() && !RunsOnIOS() && !RunsOn(RuntimePlatform::WSAPlayerARM);
}

QDeviceType XAQOBJECT::CurrentDeviceType() {
  // This test comes first and wins: the device kind and mobile() matter only where IsDesktop is
  // false.
  if (IsDesktop()) return QDeviceType::Desktop;
  if (DeviceInfo().kind == platform::DeviceKind::Console) return QDeviceType::Console;
  return DeviceInfo().mobile() ? QDeviceType::Handheld : QDeviceType::Unknown;
}

std::optional<RuntimePlatform> XAQOBJECT::SimplifiedApplicationPlatform() {
  // UWP on x86, x64 and ARM is folded into the one x64 value.
  if (CurrentUWPRuntimePlatform() != UWPRuntimePlatform::NotUWP)
    return RuntimePlatform::WSAPlayerX64;
  if (RunsOnAndroid() || RunsOnIOS()) return DeviceInfo().platform;
  return std::nullopt;
}

XAQOBJECT::UWPRuntimePlatform XAQOBJECT::CurrentUWPRuntimePlatform() {
  switch (DeviceInfo().platform) {
    case RuntimePlatform::WSAPlayerX86: return UWPRuntimePlatform::WSAPlayerX86;
    case RuntimePlatform::WSAPlayerX64: return UWPRuntimePlatform::WSAPlayerX64;
    case RuntimePlatform::WSAPlayerARM:
      // The platform value is the same for both ARM players; the pointer size tells them apart, 8
      // bytes meaning ARM64.
      return DeviceInfo().pointerBytes == 8 ? UWPRuntimePlatform::WSAPlayerARM64
                                            : UWPRuntimePlatform::WSAPlayerARM;
    default: return UWPRuntimePlatform::NotUWP;
  }
}

std::string XAQOBJECT::ApplicationPlatformString() {
  // Has to precede the switch, which would call a 64-bit ARM player "WSAPlayerARM".
  if (CurrentUWPRuntimePlatform() == UWPRuntimePlatform::WSAPlayerARM64) return "WSAPlayerARM64";
  switch (DeviceInfo().platform) {
    case RuntimePlatform::MacPlayer: return "MacPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IOS: return "iOS";
    case RuntimePlatform::WSAPlayerX86: return "WSAPlayerX86";
    case RuntimePlatform::WSAPlayerX64: return "WSAPlayerX64";
    case RuntimePlatform::WSAPlayerARM: return "WSAPlayerARM";
    case RuntimePlatform::LinuxPlayer: break;
  }
  return "LinuxPlayer";
}

bool XAQOBJECT::IsWindows10() {
  return Contains(ToLower(DeviceInfo().operatingSystem), "windows 10");
}

// The last number of the version in parentheses: "Windows 10 (10.0.17763)".
int XAQOBJECT::Windows10Build() {
  const std::string_view system = DeviceInfo().operatingSystem;
  const std::size_t open = system.find('(');
  const std::size_t close = system.find(')', open);
  // Without an opening parenthesis, open is npos and the search from there finds nothing, so
  // testing close covers both.
  if (!IsWindows10() || close == std::string_view::npos) return 0;
  // "10.0.17763" splits into three pieces and the last gives 17763; a piece that is not a number
  // gives 0.
  return ParseInt(Split(system.substr(open + 1, close - open - 1), '.').back()).value_or(0);
}

bool XAQOBJECT::IsWindowsUniversal() {
  return CurrentUWPRuntimePlatform() != UWPRuntimePlatform::NotUWP && IsWindows10();
}

bool XAQOBJECT::IsHuaweiAppGallery() {
  return RunsOnAndroid() && DeviceInfo().androidStore == platform::AndroidStore::Huawei;
}

bool XAQOBJECT::SupportsAccelerometer() { return DeviceInfo().accelerometer; }

QDeviceOrientation XAQOBJECT::currentDeviceOrientation() {
  const Vec2 size(resolution_->width, resolution_->height);
  // The longer side is divided by the shorter, so the band holds both ways: 1080x1000 gives 1.08
  // and is square, 1280x720 gives 1.78 and is not.
  if (std::max(size.x, size.y) / std::min(size.x, size.y) <= kSquareBand) {
    return QDeviceOrientation::Square;
  }
  return size.y < size.x ? QDeviceOrientation::Landscape : QDeviceOrientation::Portrait;
}

float XAQOBJECT::GetScreenPhysicalSize() {
  const float inches = Length(Screen::Size() / Use<platform::Display>().dotsPerInch());
  // Rounds to two decimals: 6.123 becomes 612.3, then 612, then 6.12.
  return static_cast<float>(std::nearbyint(inches * 100.0) / 100);
}

void XAQOBJECT::SetScreenOrientation() {
  using enum platform::ScreenOrientation;
  const auto onDesktop = SupportsAccelerometer() ? AutoRotation : LandscapeLeft;
  Use<platform::Display>().LockOrientation(IsDesktop() ? onDesktop : Portrait);
}

std::string XAQOBJECT::GetScreenOrientation() {
  // Reads the screen directly and has no square case: equal sides give "P".
  return Screen::Width() > Screen::Height() ? "LL" : "P";
}

}  // namespace lollimar

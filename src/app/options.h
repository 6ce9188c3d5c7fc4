// The command-line options that the game and playtest share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace lollimar {

struct WindowSize {
  int width = 540;
  int height = 960;

  // From "WxH". Empty for anything else, and for a size no window could have.
  static std::optional<WindowSize> Parse(std::string_view text);
  static constexpr int kMinSide = 100;
  static constexpr int kMaxSide = 8192;
};

enum class Platform { Linux, Android, IOS, WindowsStore };

struct Options {
  std::filesystem::path dataDir;  // the player's folder; empty for the default
  std::optional<WindowSize> size;
  Platform platform = Platform::Linux;
  platform::AndroidStore store = platform::AndroidStore::Play;
  std::string language;   // empty for the system's
  std::string serverUrl;  // empty for the built-in server
  std::string accessKey;  // goes with serverUrl; never log it
};

}  // namespace lollimar

// Where the build left the art, and where the sounds and the font are.
#pragma once

#include <filesystem>

namespace lollimar::desktop {

struct AssetFolders {
  std::filesystem::path art;
  std::filesystem::path audio;
  std::filesystem::path fonts;
};

const AssetFolders& BuiltAssets();

}  // namespace lollimar::desktop

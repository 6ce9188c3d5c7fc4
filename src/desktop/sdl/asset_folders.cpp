#include "desktop/sdl/asset_folders.h"

namespace lollimar::desktop {

const AssetFolders& BuiltAssets() {
  static const AssetFolders folders{LOLLIMAR_ART_DIR, LOLLIMAR_AUDIO_DIR, LOLLIMAR_FONT_DIR};
  return folders;
}

}  // namespace lollimar::desktop

# The back ends on real libraries. The libraries are private, so no other layer can include them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(DESKTOP_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer SDL2_ttf fribidi libpng sqlite3 libcurl libsecret-1 libsodium)

add_layer(desktop FOLDERS desktop
  PUBLIC platform
  PRIVATE engine PkgConfig::DESKTOP_LIBRARIES Threads::Threads)
add_dependencies(desktop art)

set(LOLLIMAR_FONT_DIR /usr/share/fonts/opentype/lemonada CACHE PATH "Where Lemonada is installed")
set(asset_folders
  LOLLIMAR_ART_DIR="${LOLLIMAR_ART_DIR}"
  LOLLIMAR_AUDIO_DIR="${PROJECT_SOURCE_DIR}/assets/audio"
  LOLLIMAR_FONT_DIR="${LOLLIMAR_FONT_DIR}")
set_source_files_properties(src/desktop/sdl/asset_folders.cpp
  PROPERTIES COMPILE_DEFINITIONS "${asset_folders}")

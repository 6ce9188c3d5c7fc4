// Conversions between picture files, the game's pictures and bitmaps.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/sdl/bitmap.h"
#include "platform/pictures.h"

namespace lollimar::desktop {

// For bytes from outside: null unless they are a PNG or JPEG picture of a sane size.
platform::PicturePtr DecodePicture(std::string_view bytes);
// Empty when the picture holds no pixels.
std::string EncodePicture(const platform::Picture& picture);

// The pixels of a piece of art or of a run-time picture; empty when they cannot be had.
std::optional<Bitmap> LoadBitmap(const platform::Picture& picture,
                                 const std::filesystem::path& artFolder);
// Read from its header alone; zero when the art has no such file.
Vec2 SizeOfArt(const std::string& name, const std::filesystem::path& artFolder);
platform::PicturePtr ToPicture(const Bitmap& bitmap);

}  // namespace lollimar::desktop

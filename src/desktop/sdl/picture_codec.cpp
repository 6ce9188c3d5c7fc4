/*
 * Moves pictures between three forms: the bytes of a file, the straight RGBA bytes of a
 * platform::Picture and the premultiplied 0xAARRGGBB words of a Bitmap. DecodePicture checks the
 * header of the bytes it is given before a decoder sees them, while named art is read by libpng
 * directly. LoadBitmap premultiplies whatever it has read, and ToPicture divides the alpha out
 * again. Failures show as null, empty or zero results.
 */
#include "desktop/sdl/picture_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>

#include "desktop/sdl/sdl_handles.h"

namespace lollimar::desktop {
namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using Stream = SdlHandle<SDL_RWops, SDL_RWclose>;

constexpr std::size_t kMaxFileBytes = 32 << 20;
constexpr std::uint32_t kMaxSidePixels = 4096;
constexpr int kPixelBytes = 4;
// The length is given because the text contains zero bytes, at which a plain literal would end.
// These 16 bytes are followed by the width and the height, four bytes each.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";

// Bytes past the end read as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  // The bytes 01 00 give 1 << 8 | 0 = 256.
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }
  return value;
}

bool SaneSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= kMaxSidePixels && height <= kMaxSidePixels;
}

bool IsSanePng(std::string_view bytes) {
  return bytes.starts_with(kPngStart) && SaneSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header. Anything unusual on the way is refused, so that the
// decoder cannot be led to another header than the one checked here.
bool IsSaneJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegStart)) return false;
  // A segment is 0xFF, a marker and a length that counts its own two bytes but not the two before
  // it. One at 2 with a length of 16 is followed by the next at 2 + 2 + 16 = 20. A length below 2
  // is refused, so each step moves on by at least 4, and past the end the zero bytes stop the
  // loop.
  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    const bool frameHeader = marker >= 0xC0 && marker <= 0xC2;
    const bool table = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
    const bool remark = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
    // After the length come one byte of sample precision, then the height, then the width.
    if (frameHeader) return SaneSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    if (!(table || remark) || length < 2) return false;
    at += 2 + length;
  }
  return false;
}

// Copies a decoded surface of any format into tightly packed pixels.
bool CopyPixels(SDL_Surface& from, Uint32 format, void* to) {
  // The target surface borrows the caller's memory, so the blit writes straight into it. There
  // must be room for w * h * 4 bytes.
  const Surface target(
      SDL_CreateRGBSurfaceWithFormatFrom(to, from.w, from.h, 32, from.w * kPixelBytes, format));
  // Otherwise a surface with alpha would be blended with what is in the target instead of being
  // copied with its alpha.
  SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
  return target && SDL_BlitSurface(&from, nullptr, target.get(), nullptr) == 0;
}

// A view of a run-time picture's pixels; null when they do not match its size.
Surface SurfaceOver(const platform::Picture& picture) {
  // Computed as a double, so that a huge size cannot overflow and a fractional one does not slip
  // through by being rounded.
  const double expected = static_cast<double>(picture.size.x) * picture.size.y * kPixelBytes;
  if (picture.rgba.empty() || static_cast<double>(picture.rgba.size()) != expected) return nullptr;
  const int width = static_cast<int>(picture.size.x);
  // The surface neither copies nor owns the pixels, so the picture must outlive it. The cast is
  // needed for SDL's signature; the callers here just read from the surface.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                    width, static_cast<int>(picture.size.y), 32,
                                                    width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

void Premultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    // At alpha 0 the colour becomes 0 too.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255; };
    pixel = alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  }
}

// Straight into the bitmap: by way of an SDL surface, a map area would take twice the memory.
std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
  // libpng names its formats by the order of bytes in memory, so the choice depends on the
  // machine; either way a pixel read as a word is 0xAARRGGBB.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // This also frees what the first call allocated, whether it succeeds or not. A row stride of 0
  // means tightly packed rows.
  if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> CopyOf(const platform::Picture& picture) {
  const Surface surface = SurfaceOver(picture);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  if (!CopyPixels(*surface, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data())) return std::nullopt;
  return bitmap;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // Reporting the full count tells SDL that the write succeeded.
  return count;
}

}  // namespace

platform::PicturePtr DecodePicture(std::string_view bytes) {
  const bool png = IsSanePng(bytes);
  if (bytes.size() > kMaxFileBytes || !(png || IsSaneJpeg(bytes))) return nullptr;
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  // The loader is chosen by the header that was checked, not guessed again by SDL_image. It leaves
  // the stream open, for the handle to close.
  const Surface decoded(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  if (!decoded) return nullptr;

  auto picture = std::make_shared<platform::Picture>();
  picture->size = {decoded->w, decoded->h};
  picture->rgba.resize(static_cast<std::size_t>(decoded->w) * decoded->h * kPixelBytes);
  return CopyPixels(*decoded, SDL_PIXELFORMAT_RGBA32, picture->rgba.data()) ? picture : nullptr;
}

std::string EncodePicture(const platform::Picture& picture) {
  const Surface surface = SurfaceOver(picture);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // The last argument keeps SDL_image from closing the stream, which lives on the stack and has no
  // close function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

std::optional<Bitmap> LoadBitmap(const platform::Picture& picture,
                                 const std::filesystem::path& artFolder) {
  std::optional<Bitmap> bitmap =
      picture.name.empty() ? CopyOf(picture) : ReadPng(artFolder / (picture.name + ".png"));
  if (bitmap) Premultiply(*bitmap);
  return bitmap;
}

Vec2 SizeOfArt(const std::string& name, const std::filesystem::path& artFolder) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::filesystem::path file = artFolder / (name + ".png");
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return {0, 0};
  // Since the pixels are never read here, the reader's memory has to be released by hand. The size
  // fields stay valid afterwards.
  png_image_free(&image);
  return {image.width, image.height};
}

platform::PicturePtr ToPicture(const Bitmap& bitmap) {
  auto picture = std::make_shared<platform::Picture>();
  picture->size = bitmap.size();
  picture->rgba.resize(bitmap.bytes());
  std::uint8_t* out = picture->rgba.data();
  for (const std::uint32_t pixel : bitmap.pixels) {
    // Undoes the premultiplying up to rounding: 100 at alpha 128 gives 100 * 255 / 128 = 199. A
    // channel greater than its alpha is capped at 255, and alpha 0 gives black instead of a
    // division by zero.
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      *out++ = alpha == 0 ? 0 : std::min(255U, (pixel >> shift & 0xFF) * 255 / alpha);
    }
    *out++ = alpha;
  }
  return picture;
}

}  // namespace lollimar::desktop

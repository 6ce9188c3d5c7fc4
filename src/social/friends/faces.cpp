/*
 * Filters, decodes and stores people's pictures. The id names the file, so both saving and loading
 * first check it with IsPlainSocialId, and a picture read back from disk passes through DecodeFace
 * with its size limit.
 */
#include "social/friends/faces.h"

#include <algorithm>

#include "engine/core/services.h"
#include "platform/enciphered_files.h"
#include "social/friends/fb_user_info.h"

namespace lollimar {
namespace {

constexpr std::size_t kMaxIdLength = 64;
// The network may send somewhat more than was asked for, and fifty of these stay in memory.
constexpr float kMaxFacePixels = 720;

std::string FileOf(const FBUserInfo& person) { return person.ID + ".png"; }

}  // namespace

// Only ASCII letters, digits, "-" and "_" pass, so an id cannot bring a dot or a slash into the
// file name.
bool IsPlainSocialId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxIdLength && std::ranges::all_of(id, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_';
  });
}

platform::PicturePtr DecodeFace(std::string_view bytes) {
  platform::PicturePtr face = Use<platform::Pictures>().Decode(bytes);
  // The longer side decides: 720 by 400 is accepted, 721 by 10 is not.
  return face && std::max(face->size.x, face->size.y) <= kMaxFacePixels ? face : nullptr;
}

void SaveFace(const FBUserInfo& person) {
  if (!person.FBFace || !IsPlainSocialId(person.ID)) return;
  Use<platform::EncipheredFiles>().Write(FileOf(person),
                                         Use<platform::Pictures>().EncodePng(*person.FBFace));
}

void LoadFace(FBUserInfo& person) {
  if (!IsPlainSocialId(person.ID)) return;
  // With no file the present face stays; a file that DecodeFace refuses replaces it with null.
  if (const auto bytes = Use<platform::EncipheredFiles>().Read(FileOf(person))) {
    person.FBFace = DecodeFace(*bytes);
  }
}

}  // namespace lollimar

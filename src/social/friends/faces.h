// People's pictures: what is accepted from outside, and the enciphered files that keep them.
#pragma once

#include <string_view>

#include "platform/pictures.h"

namespace lollimar {

struct FBUserInfo;

// Whether the id can stand in a file name or an address as it is. Nobody else gets a picture.
bool IsPlainSocialId(std::string_view id);

// Null unless the bytes are a picture of a size that a face could have.
platform::PicturePtr DecodeFace(std::string_view bytes);

// Neither does anything for a person without a picture.
void SaveFace(const FBUserInfo& person);
void LoadFace(FBUserInfo& person);

}  // namespace lollimar

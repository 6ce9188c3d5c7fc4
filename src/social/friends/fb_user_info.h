// One person, as the social network describes them.
#pragma once

#include <string>

#include "engine/data/date_time.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Json;

enum class FBGender { Male = 1, Female = 2, Undefined = 3 };

struct FBUserInfo {
  FBUserInfo() = default;
  // Throws DataError for a text that is neither empty nor a JSON object. The player's own record
  // is also copied to the preferences, for the server client.
  explicit FBUserInfo(const std::string& rawJson) { ParseUserJSONData(rawJson); }

  std::string RawJSON;
  bool Me = false;
  std::string ID;  // comes from outside: see IsPlainSocialId
  std::string Name;
  std::string FirstName;
  std::string LastName;
  std::string UserName;
  std::string ProfileUrl;
  std::string Email;
  std::string Location;
  CivilTime Birthday;
  FBGender Gender = FBGender::Undefined;
  std::string AgeRange;
  std::string PicUrl;
  platform::PicturePtr FBFace;

  Sprite FBFaceSprite() const { return Sprite(FBFace); }

  // The form of the friends cache, which leaves the face out.
  Json ToJson() const;
  static FBUserInfo FromJson(const Json& json);

 private:
  void ParseUserJSONData(const std::string& text);
  void StoreOwnProfile() const;
};

// A value as text: a string without its quotes, nothing for null, and anything else as JSON.
std::string TextOf(const Json& value);

}  // namespace lollimar

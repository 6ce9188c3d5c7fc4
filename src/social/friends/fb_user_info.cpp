/*
 * Turns the social network's JSON into a FBUserInfo, and that record into the cache's JSON and
 * back. One table of text fields drives all three directions, while the remaining fields are
 * converted one by one. Only parsing the network's text decides whether the record is the player's
 * own, and then copies it to the preferences; reading the cache takes the stored answer and writes
 * nothing.
 */
#include "social/friends/fb_user_info.h"

#include <array>

#include "engine/data/json.h"
#include "engine/services/preferences.h"
#include "social/social_keys.h"

namespace lollimar {
namespace {

// The same field has one key in the cache and another in the network's answer. Changing a
// storedName would stop it from matching caches already written.
struct TextField {
  const char* storedName;
  const char* networkName;
  std::string FBUserInfo::*field;
};
// The size must equal the number of rows: a larger one would add rows with null names and a null
// field, which the loops below would use.
constexpr std::array<TextField, 7> kTextFields{{{"ID", "id", &FBUserInfo::ID},
                                                {"Name", "name", &FBUserInfo::Name},
                                                {"FirstName", "first_name", &FBUserInfo::FirstName},
                                                {"LastName", "last_name", &FBUserInfo::LastName},
                                                {"UserName", "username", &FBUserInfo::UserName},
                                                {"ProfileUrl", "link", &FBUserInfo::ProfileUrl},
                                                {"Email", "email", &FBUserInfo::Email}}};

// The network writes 03/05/1990, and leaves out the year of those who keep it to themselves.
CivilTime ReadBirthday(const std::string& text) {
  // The added midnight completes a bare date, as in "03/05/1990 00:00:00" or
  // "1990-03-05T00:00:00"; the last form is for a text that already has its time. When none can be
  // read, the birthday is a default CivilTime.
  for (const auto& date :
       {ParseGeneral(text + " 00:00:00"), ParseIso(text + "T00:00:00"), ParseIso(text)}) {
    if (date) return *date;
  }
  return {};
}

FBGender ReadGender(const std::string& text) {
  if (text == "male") return FBGender::Male;
  return text == "female" ? FBGender::Female : FBGender::Undefined;
}

// A minimum of 18 and a maximum of 20 give "18-20", a minimum of 21 alone gives "21", and a
// maximum of 17 alone gives "0-17".
std::string ReadAgeRange(const Json& range) {
  if (range.IsNull()) return {};
  const std::string from = range.Has("min") ? TextOf(range["min"]) : "0";
  return range.Has("max") ? from + "-" + TextOf(range["max"]) : from;
}

}  // namespace

std::string TextOf(const Json& value) {
  if (value.IsNull()) return {};
  return value.IsString() ? value.AsString() : value.Dump();
}

void FBUserInfo::ParseUserJSONData(const std::string& text) {
  if (text.empty()) return;
  RawJSON = text;
  const Json json = Json::Parse(text, "social user");
  if (!json.IsObject()) json.Expected("an object");

  for (const TextField& each : kTextFields) this->*each.field = TextOf(json[each.networkName]);
  Location = TextOf(json["location"]["name"]);
  Birthday = ReadBirthday(TextOf(json["birthday"]));
  Gender = ReadGender(TextOf(json["gender"]));
  AgeRange = ReadAgeRange(json["age_range"]);
  PicUrl = TextOf(json["picture"]["data"]["url"]);

  // The user id must already be in the preferences when the text is parsed. The test for an empty
  // ID keeps a record without one from matching a preference that is empty too.
  Me = !ID.empty() && ID == Prefs().GetString(SocialKey::kUserId);
  if (Me) StoreOwnProfile();
}

void FBUserInfo::StoreOwnProfile() const {
  const auto store = [](const char* key, const std::string& value) {
    // A value the network left out does not wipe the one stored earlier.
    if (!value.empty()) Prefs().SetString(key, value);
  };
  store(SocialKey::kEmail, Email);
  store(SocialKey::kName, Name);
  store(SocialKey::kFirstName, FirstName);
  store(SocialKey::kAge, AgeRange);
  store(SocialKey::kPictureUrl, PicUrl);
  if (Gender != FBGender::Undefined) {
    store(SocialKey::kGender, Gender == FBGender::Male ? "Male" : "Female");
  }
}

Json FBUserInfo::ToJson() const {
  Json json = Json::NewObject().Set("RawJSON", RawJSON).Set("Me", Me);
  for (const TextField& each : kTextFields) json.Set(each.storedName, this->*each.field);
  return json.Set("Location", Location)
      .Set("Birthday", FormatIso(Birthday))
      .Set("Gender", static_cast<int>(Gender))
      .Set("AgeRange", AgeRange)
      .Set("PicUrl", PicUrl);
}

FBUserInfo FBUserInfo::FromJson(const Json& json) {
  FBUserInfo info;
  json.Read("RawJSON", info.RawJSON);
  json.Read("Me", info.Me);
  for (const TextField& each : kTextFields) json.Read(each.storedName, info.*each.field);
  json.Read("Location", info.Location);
  // A birthday that cannot be read becomes the default instead of failing the whole record.
  info.Birthday = ParseIso(TextOf(json["Birthday"])).value_or(CivilTime());
  if (json.Has("Gender")) info.Gender = static_cast<FBGender>(json["Gender"].AsInt());
  json.Read("AgeRange", info.AgeRange);
  json.Read("PicUrl", info.PicUrl);
  return info;
}

}  // namespace lollimar

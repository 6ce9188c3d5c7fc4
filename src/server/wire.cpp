/*
 * Builds the common parts of request forms from stored preferences and credentials, and reads the
 * common parts of replies. The form helpers append to the form they are given and leave out empty
 * values, so a field's absence means that nothing is stored. They read the store at each call, so
 * a form carries what is known when it is built.
 */
#include "server/wire.h"

#include "engine/core/services.h"
#include "engine/data/strings.h"
#include "engine/services/preferences.h"
#include "platform/credential_store.h"
#include "server/server_keys.h"
#include "shell/device/device_enums.h"
#include "social/social_keys.h"

namespace lollimar::wire {

// The marker may stand anywhere in the text, so a plain body and a field taken from JSON can both
// be tested.
bool HasSuccessMarker(std::string_view text) { return Contains(text, "VORTALIN"); }

// Line breaks are removed, not turned into blanks: "a\r\nb" becomes "ab".
std::string OneLine(std::string_view text) {
  return Trim(ReplaceAll(ReplaceAll(text, "\r", ""), "\n", ""));
}

std::function<void(const std::string&, bool)> TrimmedOrEmpty(
    std::function<void(const std::string&)> callback) {
  return [callback = std::move(callback)](const std::string& body, bool success) {
    // An empty callback is allowed, and the reply is then dropped.
    if (callback) callback(success ? Trim(body) : std::string());
  };
}

void AddUnlessEmpty(platform::FormFields& form, const char* field, const std::string& value) {
  if (!value.empty()) form.emplace_back(field, value);
}

void AddUserId(platform::FormFields& form) {
  AddUnlessEmpty(form, "UserID", Prefs().GetString(ServerKey::kUserId));
}

bool AddSocialId(platform::FormFields& form, QSocialNetworks network) {
  const std::string id = Prefs().GetString(SocialKey::kUserId);
  if (id.empty()) return false;
  // Any network but Facebook goes as "Twitter". The id comes from the same key for both.
  form.emplace_back("socialNetworkName",
                    network == QSocialNetworks::Facebook ? "Facebook" : "Twitter");
  form.emplace_back("socialUserID", id);
  return true;
}

void AddSocialProfile(platform::FormFields& form) {
  const Preferences& prefs = Prefs();
  AddUnlessEmpty(form, "socialEmail", prefs.GetString(SocialKey::kEmail));
  AddUnlessEmpty(form, "socialName", prefs.GetString(SocialKey::kName));
  AddUnlessEmpty(form, "socialFirstName", prefs.GetString(SocialKey::kFirstName));
  AddUnlessEmpty(form, "socialGender", prefs.GetString(SocialKey::kGender));
  AddUnlessEmpty(form, "socialAge", prefs.GetString(SocialKey::kAge));
  AddUnlessEmpty(form, "socialPictureUrl", prefs.GetString(SocialKey::kPictureUrl));
}

void AddCredential(platform::FormFields& form, const char* field, const char* credentialName) {
  AddUnlessEmpty(form, field, Use<platform::CredentialStore>().Get(credentialName));
}

}  // namespace lollimar::wire

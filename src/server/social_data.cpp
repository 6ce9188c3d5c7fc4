// SrvManager: keeping the server's copy of the player's social profile up to date.
#include <algorithm>
#include <array>

#include "engine/core/services.h"
#include "engine/services/preferences.h"
#include "platform/credential_store.h"
#include "server/srv_manager.h"
#include "server/wire.h"
#include "social/social_keys.h"

namespace lollimar {
namespace {

// The picture's address is not among them, so a new picture does not count as a change by itself.
constexpr std::array<const char*, 6> kComparedKeys{SocialKey::kUserId, SocialKey::kEmail,
                                                   SocialKey::kName,   SocialKey::kFirstName,
                                                   SocialKey::kGender, SocialKey::kAge};

// Where the value that the server last accepted is kept.
std::string AcceptedKey(const char* key) { return std::string("Registred_") + key; }

// A value that has become empty is no news once something was accepted. With "30" accepted, "31"
// is news, but "30" and the empty text are not.
bool IsNews(const std::string& value, const std::string& accepted) {
  return accepted.empty() || (!value.empty() && value != accepted);
}

bool checkIfSocialDataHasChanged() {
  const auto changed = [](const char* key) {
    return IsNews(Prefs().GetString(key), Prefs().GetString(AcceptedKey(key)));
  };
  // The long-term token is compared in the same way, but both of its copies live in the credential
  // store rather than in the preferences.
  auto& credentials = Use<platform::CredentialStore>();
  return std::ranges::any_of(kComparedKeys, changed) ||
         IsNews(credentials.Get(SocialKey::kLongTermToken),
                credentials.Get(AcceptedKey(SocialKey::kLongTermToken)));
}

// An empty value leaves the accepted one standing, which fits IsNews: losing a value is not
// reported.
void CopyAccepted(const char* key) {
  const std::string value = Prefs().GetString(key);
  if (!value.empty()) Prefs().SetString(AcceptedKey(key), value);
}

void saveAlreadySentToServerSocialData() {
  // Without a social id nothing is marked as accepted.
  if (Prefs().GetString(SocialKey::kUserId).empty()) return;
  std::ranges::for_each(kComparedKeys, CopyAccepted);
  // Kept with the rest although checkIfSocialDataHasChanged does not look at it.
  CopyAccepted(SocialKey::kPictureUrl);
  auto& credentials = Use<platform::CredentialStore>();
  const std::string token = credentials.Get(SocialKey::kLongTermToken);
  if (!token.empty()) credentials.Set(AcceptedKey(SocialKey::kLongTermToken), token);
}

}  // namespace

// Sends nothing while the current values match those last accepted. The profile, the tokens and
// the user id go along only if a social id could be added.
void SrvManager::SendSocialInformationsToServer(QSocialNetworks socialNetwork) {
  if (!checkIfSocialDataHasChanged()) return;
  Form form{{"CRPT", QUENVARCrypt()}};
  if (wire::AddSocialId(form, socialNetwork)) {
    wire::AddSocialProfile(form);
    wire::AddCredential(form, "fbLongTermToken", SocialKey::kLongTermToken);
    wire::AddCredential(form, "fbToken", SocialKey::kToken);
    wire::AddCredential(form, "fbClientCode", SocialKey::kClientCode);
    wire::AddUnlessEmpty(form, "UserID", UserID());
  }
  instance->Post("UpdateSocialData.php", std::move(form),
                 [](const std::string& body, bool success) {
                   // Both the exchange and the marker in the body must report success. Otherwise
                   // the accepted copies stay as they were, and the same change is sent again at
                   // the next call.
                   if (success && wire::HasSuccessMarker(body)) saveAlreadySentToServerSocialData();
                 });
}

}  // namespace lollimar

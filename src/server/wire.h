// What several of the server client's forms and replies have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace lollimar {

enum class QSocialNetworks;

namespace wire {

// Whether the text holds the marker by which the server says that it took a request.
bool HasSuccessMarker(std::string_view text);
// The text without its line breaks, trimmed.
std::string OneLine(std::string_view text);
// A reply callback that hands on the trimmed body, or the empty text after a failure.
std::function<void(const std::string&, bool)> TrimmedOrEmpty(
    std::function<void(const std::string&)> callback);

void AddUnlessEmpty(platform::FormFields& form, const char* field, const std::string& value);
// The stored "UserID", when there is one.
void AddUserId(platform::FormFields& form);
// The network's name and the player's id on it. Adds nothing, and gives false, without such an id.
bool AddSocialId(platform::FormFields& form, QSocialNetworks network);
// What is known of the player's name, e-mail address and so on.
void AddSocialProfile(platform::FormFields& form);
void AddCredential(platform::FormFields& form, const char* field, const char* credentialName);

}  // namespace wire
}  // namespace lollimar

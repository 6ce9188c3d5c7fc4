// The made-up people of the social network's stand-in, and what the built-in server knows of them.
#pragma once

#include <string>
#include <vector>

#include "platform/http.h"

namespace lollimar {

class Json;
namespace platform {
class Pictures;
}

struct SamplePerson {
  std::string id;
  std::string name;
  std::string face;  // the name of a picture
  int level = 0;
  int score = 0;
  int stars = 0;

  // As the network would describe the person.
  Json Record() const;
};

const SamplePerson& SamplePlayer();
const std::vector<SamplePerson>& SampleFriends();
// The friend who does not play yet.
const SamplePerson& SampleInvitee();

// Fills in the numbers of the sample friends in a JSON list of friends. Throws DataError.
std::string SampleScores(const std::string& friendsList);
// Answers a request for ".../<id>/picture?...".
platform::HttpResponse SamplePicture(const std::string& url, platform::Pictures& pictures);

}  // namespace lollimar

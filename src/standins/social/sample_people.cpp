#include "standins/social/sample_people.h"

#include <algorithm>

#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "platform/pictures.h"

namespace lollimar {

Json SamplePerson::Record() const {
  // The mark goes on both names but stays out of the email, which is built from the bare name.
  const std::string marked = name + " (sample)";
  return Json::NewObject()
      .Set("id", id)
      .Set("name", marked)
      .Set("first_name", marked)
      .Set("email", ToLower(name) + "@example.com");
}

const SamplePerson& SamplePlayer() {
  static const SamplePerson kPlayer{"1", "You", "samples/you"};
  return kPlayer;
}

const std::vector<SamplePerson>& SampleFriends() {
  static const std::vector<SamplePerson> kFriends{{"101", "Amara", "samples/amara", 14, 21480, 33},
                                                  {"102", "Bruno", "samples/bruno", 2, 760, 2},
                                                  {"103", "Hana", "samples/hana", 27, 52950, 69},
                                                  {"104", "Idris", "samples/idris", 6, 6320, 12},
                                                  {"105", "Marisol", "samples/marisol", 4, 3410, 8},
                                                  {"106", "Otto", "samples/otto", 38, 80170, 91},
                                                  {"107", "Poppy", "samples/poppy", 9, 11890, 20},
                                                  {"108", "Ravi", "samples/ravi", 20, 34260, 44}};
  return kFriends;
}

const SamplePerson& SampleInvitee() {
  static const SamplePerson kInvitee{"201", "Wren", "samples/wren"};
  return kInvitee;
}

std::string SampleScores(const std::string& friendsList) {
  Json known = Json::NewArray();
  // Blank text is not valid JSON, so it is answered with an empty array before the parser sees it.
  if (IsBlank(friendsList)) return known.Dump();
  for (const Json& asked : Json::Parse(friendsList, "FriendsList").Items()) {
    const auto person =
        std::ranges::find(SampleFriends(), asked["FBUserID"].AsString(), &SamplePerson::id);
    // Ids that are not among the friends are left out without an error, such as the player's "1".
    // An id asked for twice is answered twice, in the order asked.
    if (person == SampleFriends().end()) continue;
    known.Push(Json::NewObject()
                   .Set("FBUserID", person->id)
                   .Set("PlayerLevel", person->level)
                   .Set("PlayerScore", person->score)
                   .Set("PlayerStars", person->stars));
  }
  return known.Dump();
}

platform::HttpResponse SamplePicture(const std::string& url, platform::Pictures& pictures) {
  std::vector<SamplePerson> everybody = SampleFriends();
  everybody.push_back(SamplePlayer());
  for (const SamplePerson& person : everybody) {
    // The slash before the id keeps "1" from matching "/101/picture?".
    if (Contains(url, "/" + person.id + "/picture?")) {
      return {.status = 200, .body = pictures.EncodePng(*pictures.Find(person.face))};
    }
  }
  return {.status = 404, .error = "No such person"};
}

}  // namespace lollimar

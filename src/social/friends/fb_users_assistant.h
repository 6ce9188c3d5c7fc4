// Keeps the player's social id in the profile, and everybody on the friends list by their id.
#pragma once

#include <map>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_static.h"
#include "social/friends/player_data.h"

namespace lollimar {

struct Leader {
  std::string name = "Me";
  std::string id;
  int current_level = -1;
  bool me = false;
  int Score = 0;
  int Stars = 0;
  FBGender Gender = FBGender::Undefined;
};

class FBUsersAssistant : public Component {
 public:
  static inline LazyHandle<FBUsersAssistant> main;
  // As of the game server's last answer.
  static inline SceneStatic<std::map<std::string, Leader>> friends;

 private:
  void OnCreate() override;
};

}  // namespace lollimar

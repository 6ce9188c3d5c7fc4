// Keeps the server's changes to single levels. They never touch a level that the player had
// already reached when they arrived.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "server/records/replies.h"

namespace lollimar {

struct LevelProfile;

class RemoteLevelsData : public Component {
 public:
  static inline Handle<RemoteLevelsData> main;

  LevelsDataFromServer levelsDataFromServer;

  // Takes new data; the empty text reloads what is stored. Unreadable data changes nothing.
  void PopulatelevelsDataReceivedFromServer(const std::string& dataFromServer);
  void ApplyTo(LevelProfile& level) const;

 private:
  void OnCreate() override;
};

}  // namespace lollimar

// Keeps the server's changes to single levels. They never touch a level that the player had
// already reached when they arrived.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "server/records/replies.h"

namespace lollimar {

struct LevelProfile;

struct StarScores {
  int first = 0;
  int second = 0;
  int third = 0;
};

class RemoteLevelsData : public Component {
 public:
  static inline Handle<RemoteLevelsData> main;

  LevelsDataFromServer levelsDataFromServer;

  // Takes new data; the empty text reloads what is stored. Unreadable data changes nothing.
  void PopulatelevelsDataReceivedFromServer(const std::string& dataFromServer);
  void ApplyTo(LevelProfile& level) const;
  // The star scores that the level is played with once opened: those of its definition, changed
  // as ApplyTo changes them. Each asks for more than the one before.
  static StarScores StarScoresOf(const LevelProfile& level);

 private:
  void OnCreate() override;
  // The change that the server made to this level, if it may change it.
  const LevelsData* ChangeOf(const LevelProfile& level) const;
};

}  // namespace lollimar

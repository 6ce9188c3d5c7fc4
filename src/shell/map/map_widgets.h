// The small components around the level map.
#pragma once

#include "engine/core/component.h"

namespace lollimar {

class Text;

// Makes the Button beside it start the selected level.
class StarLevelButton : public Component {
 public:
  void OnClick();

 private:
  void OnCreate() override;
};

// Shows one object along with another, once the player is past the first level.
class LevelListUIButtonManager : public Component {
 public:
  Handle<Object> followed;
  Handle<Object> follower;

  void DisableEnableGO();

 private:
  void OnCreate() override;
  // A page change is announced before its panels are shown, which is too early for this page's own.
  void OnEnable() override { DisableEnableGO(); }
};

// The text at the top of the map, for a player who has reached the last level.
class MoreLevelsComing : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Handle<Text> text_;
  int levelsCount = 0;
};

// Marks the part of a level button that changes while its level is locked.
class LevelButtonLocker : public Component {};

}  // namespace lollimar

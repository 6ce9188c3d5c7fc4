// What the leaderboard and the server want to know of the player at this device.
#pragma once

namespace lollimar {

class IPlayerData {
 public:
  virtual ~IPlayerData() = default;

  virtual int PlayerLevel() = 0;
  virtual int PlayerScore() = 0;
  virtual int PlayerStars() = 0;
};

}  // namespace lollimar

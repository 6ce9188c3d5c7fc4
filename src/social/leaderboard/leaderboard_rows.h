// The leaderboard's rows: everybody on the friends list who has a level, in the list's order.
#pragma once

#include "engine/ui/list_view.h"
#include "social/friends/player_data.h"

namespace lollimar {

class Image;
class Text;

// One row. Every widget is optional.
class PlayerCellView : public Component {
 public:
  Handle<Text> _playerNameText, _playerScore, _playerStars, _playerLevel, _playerRank;
  Handle<Image> _playerAvatar, _playerBadge;
  Sprite _goldBadge, _silverBadge, _bronzeBadge, _defaultBadge;
  Sprite noFace;
  Handle<Object> ownMark;  // shown on the player's own row

  void SetData(const PlayerData& data, int index) const;

 private:
  const Sprite& BadgeFor(int rank) const;
};

// Its list view's cells carry a PlayerCellView.
class LeaderboardScrollerController : public ListSource {
 public:
  static constexpr float kRowHeight = 80;

  Handle<ListView> myScroller;
  Handle<Object> emptyNote;  // shown while there are no rows

  void fillData();

  int RowCount() const override { return static_cast<int>(_data.size()); }
  float RowHeight() const override { return kRowHeight; }
  void FillCell(Object& cell, int row) const override;

 private:
  void OnCreate() override;

  PlayerList _data;
};

}  // namespace lollimar

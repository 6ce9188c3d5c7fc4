/*
 * Turns the friends list into leaderboard rows. Each change of the list, or a restore of the data,
 * makes the controller copy it, drop the entries it can't show and reload the scroller, whose
 * cells are then filled by row number from that copy.
 */
#include "social/leaderboard/leaderboard_rows.h"

#include "engine/ui/graphics.h"
#include "events/events_mngr.h"
#include "social/friends/players_manager.h"

namespace lollimar {

// The index counts from 0 and the rank from 1, so row 0 shows rank 1 and the gold badge, and row 3
// the default one.
void PlayerCellView::SetData(const PlayerData& data, int index) const {
  const auto show = [](Text* label, int number) {
    if (label != nullptr) label->text = std::to_string(number);
  };
  if (_playerNameText) _playerNameText->text = data.FBUserInfo ? data.FBUserInfo->FirstName : "";
  if (_playerAvatar) {
    _playerAvatar->sprite = data.HasFace() ? data.FBUserInfo->FBFaceSprite() : noFace;
  }
  show(_playerScore, data.PlayerScore);
  show(_playerStars, data.PlayerStars);
  show(_playerLevel, data.PlayerLevel);
  show(_playerRank, index + 1);
  if (_playerBadge) _playerBadge->sprite = BadgeFor(index + 1);
  if (ownMark) ownMark->SetActive(data.IsMe);
}

const Sprite& PlayerCellView::BadgeFor(int rank) const {
  if (rank == 1) return _goldBadge;
  if (rank == 2) return _silverBadge;
  return rank == 3 ? _bronzeBadge : _defaultBadge;
}

// Not in the start step: the friends list announces its cache in its own, which comes first.
void LeaderboardScrollerController::OnCreate() {
  PlayersManager::OnListChanged(this, &LeaderboardScrollerController::fillData);
  EventsMngr::OnDataRestored.Subscribe(this, &LeaderboardScrollerController::fillData);
}

void LeaderboardScrollerController::fillData() {
  // A copy, because erasing from the shared list would lose friends. Ranks count the rows that
  // remain: levels 9, 0 and 7 give ranks 1 and 2.
  _data = PlayersManager::PlayersProfiles();
  std::erase_if(_data,
                [](const PlayerData& each) { return !each.FBUserInfo || each.PlayerLevel <= 0; });
  if (emptyNote) emptyNote->SetActive(_data.empty());
  myScroller->source = this;
  myScroller->Reload();
}

void LeaderboardScrollerController::FillCell(Object& cell, int row) const {
  cell.Require<PlayerCellView>().SetData(_data.at(row), row);
}

}  // namespace lollimar

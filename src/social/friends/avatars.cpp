/*
 * Draws people from the friends list on avatars and buttons. A PlayerAvatar looks its person up by
 * social id, then sets face, name and frame; an AvatarButton looks up the player. Both redraw when
 * enabled, and the button and the player's own avatar also when the list changes. Other avatars
 * are reached through RefreshAll, which walks the shared list that creation and destruction keep
 * up to date.
 */
#include "social/friends/avatars.h"

#include "engine/core/object.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "profile/profile_assistant.h"
#include "social/friends/players_manager.h"

namespace lollimar {

void PlayerAvatar::OnCreate() {
  all->emplace_back(this);
  if (thisPlayer) PlayersManager::OnListChanged(this, &PlayerAvatar::Refresh);
}

void PlayerAvatar::OnDestroy() {
  // Also drops handles whose avatar is already gone.
  std::erase_if(*all, [this](const Handle<PlayerAvatar>& each) { return !each || each == this; });
}

void PlayerAvatar::RefreshAll() {
  for (PlayerAvatar* avatar : *all) avatar->Refresh();
}

void PlayerAvatar::Refresh() {
  // An inactive avatar can be skipped, since OnEnable refreshes it later.
  if (!object().activeInScene()) return;
  // Without a loaded profile the id stays as it was.
  if (const UserProfile* profile = ProfileAssistant::LoadedProfile(); thisPlayer && profile) {
    id = profile->facebookID;
  }
  const PlayerData* person = FindBySocialId(PlayersManager::PlayersProfiles(), id);
  const bool known = person != nullptr && person->HasFace();

  ShowFace(known ? person->FBUserInfo->FBFaceSprite() : Sprite());
  if (nameLabel) nameLabel->text = known ? person->FBUserInfo->Name : "";
  auto* frame = object().Get<SpriteRenderer>();
  // An unknown person, or one whose frame sprite is not set, leaves the present frame in place.
  if (known && frame != nullptr && FrameFor(*person)) frame->sprite = FrameFor(*person);
}

void PlayerAvatar::ShowFace(const Sprite& face) const {
  const bool shown = static_cast<bool>(face);
  if (camomile) camomile->SetActive(!shown);
  if (playerFace) {
    playerFace->sprite = face;
    playerFace->object().SetActive(shown);
  }
  if (playerFaceSR) {
    playerFaceSR->sprite = face;
    playerFaceSR->object().SetActive(shown);
    // The scale cancels out the picture's own size: a face 96 units wide with a faceSize of 48 is
    // drawn at 0.5.
    if (shown) playerFaceSR->object().localScale = Vec3(faceSize / face.size(), 1);
  }
}

// The friends' frame, when set, goes before gender for everyone but the player. A woman without a
// female frame gets the male one, and the result may be an empty sprite.
const Sprite& PlayerAvatar::FrameFor(const PlayerData& person) const {
  if (!person.IsMe && _frameFriends) return _frameFriends;
  return person.FBUserInfo->Gender == FBGender::Female && _frameFemale ? _frameFemale : _frameMale;
}

void AvatarButton::OnCreate() { PlayersManager::OnListChanged(this, &AvatarButton::UpdateImage); }

void AvatarButton::UpdateImage() {
  const PlayerData* me = FindMe(PlayersManager::PlayersProfiles());
  // With neither kind of picture source the button keeps what it shows.
  if (me == nullptr || (!me->DumbAvatar && !me->FBUserInfo)) return;
  if (auto* renderer = object().Get<SpriteRenderer>()) {
    renderer->sprite = getPlayerAvatar(*me);
  } else {
    object().Require<Image>().sprite = getPlayerAvatar(*me);
  }
}

// The network's face comes first. DumbAvatar is used only off Android and iOS; phones go straight
// to the default image.
Sprite AvatarButton::getPlayerAvatar(const PlayerData& player) const {
  if (player.HasFace()) return player.FBUserInfo->FBFaceSprite();
  const bool phone = RunsOnAndroid() || RunsOnIOS();
  return !phone && player.DumbAvatar ? player.DumbAvatar : buttonDefaultImage;
}

}  // namespace lollimar

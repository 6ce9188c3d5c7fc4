/*
 * Shows and hides a panel, playing a clip where there is one. SetVisible picks the clip and either
 * jumps to its last pose or starts PlayClipRoutine, which samples it step by step. While that
 * runs, the shared uiAnimation count is raised, and TapShield blocks the pointer.
 */
#include "shell/screens/cpanel.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "engine/graphics/graphic.h"

namespace lollimar {
namespace {

// Counts a panel as animating until the routine ends, however it ends.
class WhilePlaying {
 public:
  explicit WhilePlaying(CPanel& panel) : panel_(panel) { panel_.SetIsPlaying(true); }
  WhilePlaying(const WhilePlaying&) = delete;
  WhilePlaying& operator=(const WhilePlaying&) = delete;
  ~WhilePlaying() { panel_.SetIsPlaying(false); }

 private:
  CPanel& panel_;
};

}  // namespace

void CPanel::OnCreate() { anim = object().Get<Animator>(); }

void CPanel::SetIsPlaying(bool playing) {
  // Only a real change moves the shared count, so repeating the same value cannot unbalance it.
  if (std::exchange(_isPlaying, playing) != playing) *uiAnimation += playing ? 1 : -1;
}

void CPanel::SetVisible(bool visible, bool immediate, const std::string& originOfCall) {
  // The flag outlives an interrupted clip while _isPlaying does not; together they reveal a panel
  // stuck between poses.
  const bool halfWay = clipCutShort_ && !_isPlaying;
  if (object().activeSelf() == visible && !halfWay) return;
  currentClip = visible ? show : hide;
  if (visible) {
    OriginOfCall = IsBlank(originOfCall) ? "Unknown!" : originOfCall;
    object().SetActive(true);
  } else if (hide.empty()) {
    OriginOfCall.clear();
    object().SetActive(false);
  }
  if (currentClip.empty()) return;

  // A clip cannot run on an object outside the scene, so the final pose is set at once.
  if (immediate || !object().activeInScene()) {
    anim->Sample(currentClip, anim->Length(currentClip));
    clipCutShort_ = false;
    if (!visible) object().SetActive(false);
  } else {
    Play(currentClip);
  }
}

void CPanel::Play(const std::string& clip) { StartRoutine(PlayClipRoutine(clip)); }

void CPanel::PlayClip(const std::string& clip) {
  if (!_isPlaying) Play(clip);
}

Routine CPanel::PlayClipRoutine(std::string clip) {
  {
    const WhilePlaying playing(*this);
    clipCutShort_ = true;  // until the clip has run to its end
    const float length = anim->Length(clip);
    for (float time = 0; time < length;) {
      time += Time::UnscaledDelta();
      anim->Sample(clip, time);
      co_await NextStep();
    }
    clipCutShort_ = false;
  }
  // Done after the block, since switching the object off may end the routine: by now the count is
  // released and the clip marked complete.
  if (clip == hide) object().SetActive(false);
}

void TapShield::OnLateUpdate() {
  object().graphics().front()->blocksPointer = *CPanel::uiAnimation > 0;
}

}  // namespace lollimar

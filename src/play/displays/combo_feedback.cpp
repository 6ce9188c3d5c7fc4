/*
 * Watches for swaps and praises those whose chain earns a row of the praise table. Watching notes
 * the match and score totals when it sees a swap, waits until the board has been idle, and passes
 * the differences to RowFor. Praise shows the text, plays the clip and speaks; Watching hides the
 * text again when the clip ends.
 */
#include "play/displays/combo_feedback.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "play/session_assistant.h"
#include "shell/audio/audio_assistant.h"
#include "shell/startup/project_parameters.h"

namespace lollimar {
namespace {

constexpr float kChainOverSeconds = 0.5F;
constexpr int kSingleMatchCombo = 2;

}  // namespace

const ComboFeedback::Feedback* ComboFeedback::RowFor(int combo, int comboScore) {
  if (combo <= kSingleMatchCombo) return nullptr;
  // OnCreate has sorted the rows by falling minimumComboScore, so the first that passes both
  // thresholds asks for the highest score. Three matches for 40 points make combo 4: a row asking
  // 60 points is passed over, and one asking 3 and 27 is returned.
  for (const Feedback& row : ProjectParameters::main->feedbacks) {
    if (combo >= row.minimumComboCount && comboScore >= row.minimumComboScore) return &row;
  }
  return nullptr;
}

void ComboFeedback::OnCreate() {
  main = this;
  anim = object().Require<Animator>();
  text = object().GetAll<Text>(Object::Among::All).at(0);
  text->object().SetActive(false);
  std::ranges::stable_sort(ProjectParameters::main->feedbacks, std::greater(),
                           &Feedback::minimumComboScore);
}

// Disabling stops Watching, perhaps in mid-praise, so the text may still be active from last time.
void ComboFeedback::OnEnable() {
  text->object().SetActive(false);
  StartRoutine(Watching());
}

Routine ComboFeedback::Watching() {
  const Handle<SessionAssistant> session = SessionAssistant::main;
  int lastSwap = session->swapEvent;
  while (true) {
    co_await Until([session, lastSwap] { return session->swapEvent > lastSwap; });
    lastSwap = session->swapEvent;
    const int matchesBefore = session->TotalLevelMatchesCount;
    const int scoreBefore = session->_currentScore;
    co_await NextStep();
    co_await session->WaitUntilIdle(kChainOverSeconds);

    if (session->MinimumLevelTargetIsReached || session->movesCount <= 0) continue;
    const Feedback* row = RowFor(session->TotalLevelMatchesCount - matchesBefore + 1,
                                 session->_currentScore - scoreBefore);
    if (row == nullptr) continue;
    Praise(*row);
    co_await Until([this] { return !anim->IsPlaying(); });
    text->object().SetActive(false);
  }
}

void ComboFeedback::Praise(const Feedback& row) {
  text->object().SetActive(true);
  text->text = Translate(row.text);
  anim->Play(kClip);
  AudioAssistant::ShotVoice(row.audioClipName);
}

}  // namespace lollimar

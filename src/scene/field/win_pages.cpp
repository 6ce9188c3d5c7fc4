// The page of a won level, and the one behind its trophy when the score is the best yet.

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "play/displays/score_stars.h"
#include "play/session_assistant.h"
#include "profile/profile_assistant.h"
#include "scene/board/piece_kit.h"
#include "scene/builders.h"
#include "scene/field/end_pages.h"
#include "scene/field/hud_cards.h"
#include "scene/stage.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

// Offers the trophy when the score just made is the level's best, else tells the one to beat.
class BestScoreSwitch : public Component {
 public:
  Handle<Object> atBest;
  Handle<Object> belowBest;

 private:
  // Runs each time the page is shown, so the choice follows the latest score. Equality counts as
  // best, which gives the right answer even if the new score has already been stored: with 5000
  // stored, 5000 offers the trophy and 4999 shows the score to beat.
  void OnEnable() override {
    const int best = ProfileAssistant::LoadedProfile()->GetLevelScore(LevelProfile::main->level);
    atBest->SetActive(SessionAssistant::main->_currentScore >= best);
    // Derived from the other object's own state, so exactly one of the two is switched on. They
    // share one spot on the card and would overlap otherwise.
    belowBest->SetActive(!atBest->activeSelf());
  }
};

// Falls once, over the whole screen.
void AddConfetti(Object& panel) {
  // Anchored 20 units above the top edge, with a spawn area 1100 wide and without height, so the
  // pieces enter from a line out of sight.
  auto& confetti =
      kit::Node(panel, "Confetti", {0, 20}, {0, 0}, Anchor::kTop).Add<ParticleSystem>();
  confetti.sprite = "effects/confetti";
  confetti.palette.assign(kSweetTints.begin(), kSweetTints.end());
  // Real time keeps the pieces falling on a page that stops the game's clock.
  confetti.unscaledTime = true;
  confetti.count = 170;
  // Pieces appear during the first 1.6 seconds and live for 3 at most, so all are gone after 4.6
  // seconds.
  confetti.duration = 1.6F;
  confetti.lifetime = {2.2F, 3};
  confetti.spawnArea = {1100, 0};
  confetti.direction = {250, 290};
  confetti.speed = {120, 340};
  confetti.gravity = {0, -70};
  confetti.size = {8, 14};
  confetti.spin = {-360, 360};
  confetti.fadeFrom = 0.75F;
}

// Every time in the clip is shifted by the delay. With 0.7, the star grows from nothing at 0.7,
// peaks at 1.45 times its size at 0.9 and settles at 1.15, with its sound at 0.75. The sound comes
// just after the start, so that it is heard during the growth.
ClipPtr StarLanding(float delaySeconds) {
  const float end = delaySeconds + 0.45F;
  return ClipBuilder(end)
      .Track("", Property::Scale,
             {{delaySeconds, 0}, {delaySeconds + 0.2F, 1.45F, Ease::Out}, {end, 1, Ease::OutBack}})
      .Track("", Property::Rotation, {{delaySeconds, 72}, {end, 0, Ease::Out}})
      .Event(delaySeconds + 0.05F, "SoundShot", "Star")
      .Build();
}

// An arch of three, which land one after the other.
void AddStars(Object& card, float y) {
  for (const StarType type : kStarTypes) {
    // Gives -1, 0 and 1, which needs the star types to be numbered 0, 1 and 2. The sockets then
    // stand at -106, 0 and 106 and lean by 14, 0 and -14 degrees, the outer two smaller and 18
    // units lower.
    const float fromMiddle = static_cast<float>(type) - 1;
    const bool middle = type == StarType::Second;
    const Vec2 size(middle ? 112 : 92);
    const Vec2 position(fromMiddle * 106, middle ? y : y - 18);
    Object& socket = kit::Picture(card, "Socket", "ui/star_empty", position, size).object();
    socket.localRotation = fromMiddle * -14;

    // A child over the socket, so the empty star remains visible underneath while this one is not
    // shown.
    Object& shown = kit::Fill(socket, "Star");
    shown.Add<Image>();
    shown.Add<AudioEvent>();
    // The landings start at 0.35, 0.7 and 1.05 seconds. Each takes 0.45, so one star is still
    // settling when the next begins.
    kit::PlayWhenShown(shown, StarLanding(0.7F + fromMiddle * 0.35F));
    // Must follow PlayWhenShown, which adds the Animator. While disabled it does not start the
    // landing just because the page opens; the clip waits until something enables it.
    shown.Require<Animator>().SetEnabled(false);
    auto& star = shown.Add<ScoreStar>();
    star.starType = type;
    star.fullStar = "ui/star";
    star.fromCurrentScore = true;
  }
}

// Builds what both win pages share, then returns the popup so that the caller can fill its card.
// The name identifies both the popup and its page.
Popup AddWinPopup(Stage& stage, const char* name, const char* titleTerm) {
  const Popup popup = stage.AddPopup(name, titleTerm, kEndCardHeight);
  AddHomeButton(popup.card);
  Button& next = kit::TextButton(popup.card, "Next", "Win/Next", {0, kEndButtonsY}, {190, 70},
                                 kit::Tone::Green);
  kit::OnClick(next, [] { SessionAssistant::main->PlayNextLevel(); });
  Button& retry = kit::IconButton(popup.card, "Retry", "icons/restart", {138, kEndButtonsY}, 60,
                                  kit::Tone::Blue);
  kit::OnClick(retry, [] { SessionAssistant::main->RestartLevel(); });
  AddConfetti(popup.panel);
  AddEndPage(stage, name);
  return popup;
}

void AddScore(Object& card, Vec2 position, Vec2 size) {
  Object& well = kit::Picture(card, "Well", "ui/inset", position, size).object();
  // Placed from the well's height, so the label keeps its distance from the top edge: in a well 88
  // high it is centred at 24 and ends at 38, 6 units below the edge at 44.
  hud::AddLevelLabel(well, {0, size.y / 2 - 20}, {size.x - 20, 28});
  hud::ShowWord(kit::Label(well, "Score", "", {0, -10}, {size.x - 24, 64}, kit::kHeading.Sized(38)),
                "CurrentScore");
}

void AddYouWin(Stage& stage) {
  Object& card = AddWinPopup(stage, Pages::kYouWin, "Win/Title").card;
  AddStars(card, 118);
  kit::PlayWhenShown(
      kit::Picture(card, "Mascot", "ui/mascot_cheer", {-112, -34}, {135, 144}).object(),
      kit::Pulse());
  AddScore(card, {66, 0}, {208, 88});

  constexpr Vec2 kBestSpot{32, -78};
  constexpr Vec2 kBestSize{140, 48};
  // Its OnEnable uses both handles without a check, so both must be set before the page is first
  // shown, as the lines below do.
  auto& best = card.Add<BestScoreSwitch>();
  Text& saved = kit::Label(card, "SavedBest", "", kBestSpot, kBestSize, hud::kCaption.Sized(16));
  hud::ShowWord(saved, "BestScore", "Win/Best");
  best.belowBest = saved.object();
  Button& trophy =
      kit::TextButton(card, "BestScore", "Win/BestTitle", kBestSpot, kBestSize, kit::Tone::Orange);
  // OnClick hands back the button, so the action and the handle can be set in one statement.
  best.atBest = kit::OnClick(trophy, [] { SessionAssistant::main->ShowYouWinPopup(); }).object();
}

void AddYouWinBestScore(Stage& stage) {
  Object& card = AddWinPopup(stage, Pages::kYouWinBestScore, "Win/BestTitle").card;
  // Added before the trophy at the same centre, so that the rays lie behind it.
  Image& rays = kit::Picture(card, "Rays", "ui/rays", {0, 92}, {250, 250});
  rays.color = kit::kLemon;
  kit::PlayWhenShown(rays.object(), kit::Spin(14));
  kit::PlayWhenShown(kit::Picture(card, "Trophy", "ui/trophy", {0, 92}, {150, 150}).object(),
                     kit::PopIn(0.2F));
  AddScore(card, {0, -52}, {200, 96});
}

}  // namespace

void AddWinPages(Stage& stage) {
  AddYouWin(stage);
  AddYouWinBestScore(stage);
}

}  // namespace lollimar

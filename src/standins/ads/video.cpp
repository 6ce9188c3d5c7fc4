#include "standins/ads/video.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/localization.h"
#include "engine/ui/widgets.h"
#include "standins/ads/ad_parts.h"

namespace lollimar {
namespace {

using namespace ad_parts;

constexpr Vec2 kPageSize{420, 560};
constexpr float kLargestPageScale = 2;
constexpr float kRaysDegreesPerSecond = 30;
constexpr float kRockDegrees = 8;
// One full rock takes 2 * pi / 4, or about 1.6 seconds.
constexpr float kRockRadiansPerSecond = 4;

Object& AddButton(Object& parent, std::string name, const char* face, Box shares,
                  std::function<void()> action) {
  Object& object = Part(parent, std::move(name), shares);
  object.Add<Image>(face);
  auto& button = object.Add<Button>();
  button.onClick.Subscribe(&button, std::move(action));
  return object;
}

Text& Title(Object& button, std::string text) {
  Text& title = Caption(button, std::move(text), {{0.07F, 0.16F}, {0.93F, 0.92F}}, 20);
  title.outline = kNight.WithAlpha(0.6F);
  title.outlineWidth = 2;
  return title;
}

}  // namespace

void StandInVideo::Play(Showing showing) {
  // The callback holds showing by reference and moves out of it, so it must run before Play
  // returns.
  Scene::Current().Instantiate("StandInVideo", [&showing](Object& object) {
    object.Add<Rect>();
    object.Add<Canvas>().depth = kVideoDepth;
    object.Add<StandInVideo>(std::move(showing)).Build();
  });
}

void StandInVideo::Build() {
  Object& page = Part(Paint(Part(object(), "Cover"), kNight), "Page");
  page.rect()->Place({0, 0}, kPageSize);
  page.Add<ScaleToFit>().maxScale = kLargestPageScale;

  Caption(page, Translate("StandInAd/Video"), {{0.16F, 0.89F}, {0.84F, 0.97F}}, 24);
  Caption(page, showing_.network, {{0.16F, 0.84F}, {0.84F, 0.89F}}, 16, kGold);
  AddScreen(page);
  Caption(page, Translate("StandInAd/WatchToEnd"), {{0.05F, 0.2F}, {0.95F, 0.27F}}, 16, kMist);

  // A visit is only noted here; the video plays on, and End reports it.
  Object& visit = AddButton(page, "VisitAdvertiser", "ui/button_blue",
                            {{0.16F, 0.06F}, {0.84F, 0.17F}}, [this] { clicked_ = true; });
  Text& offer = Title(visit, Translate("StandInAd/Visit"));
  visit.Require<Button>().onClick.Subscribe(
      &offer, [&offer] { offer.text = Translate("StandInAd/Visited"); });

  // question_ is read at the click, not now, so it may be filled in later by AddQuestion. With no
  // question the video ends at once as not completed.
  Object& close = AddButton(page, "Close", "ui/round_grey", {{0.85F, 0.87F}, {0.96F, 0.96F}},
                            [this] { question_ ? question_->SetActive(true) : End(false); });
  Part(close, "Icon", {{0.22F, 0.24F}, {0.78F, 0.8F}}).Add<Image>("icons/close");
  if (showing_.beforeLeaving) AddQuestion(page, *showing_.beforeLeaving);
}

void StandInVideo::AddScreen(Object& page) {
  Object& screen = Paint(Part(page, "Screen", {{0.04F, 0.3F}, {0.96F, 0.82F}}), kNavy);
  screen.rect()->clipsChildren = true;
  AddShowpiece(screen, {{0.27F, 0.22F}, {0.73F, 0.82F}});
  // OnUpdate uses both parts without a check, so these paths must match the names that
  // AddShowpiece gives.
  rays_ = screen.Find("Showpiece/Rays");
  present_ = screen.Find("Showpiece/Present");
  Object& track = Paint(Part(screen, "Track", {{0, 0}, {1, 0.03F}}), kMist.WithAlpha(0.4F));
  // The bar starts with no width, and OnUpdate moves its right edge.
  progress_ = Paint(Part(track, "Progress", {{0, 0}, {0, 1}}), kGold).rect();
}

void StandInVideo::AddQuestion(Object& page, const Question& question) {
  // The shade reaches past the page, to the edges of any screen.
  question_ = Part(page, "Question");
  // From -4 to 5 is nine pages each way, with the page in the middle.
  Paint(Part(*question_, "Shade", {{-4, -4}, {5, 5}}), kNight.WithAlpha(0.8F));
  Object& card = Paint(Part(*question_, "Card", {{0.04F, 0.3F}, {0.96F, 0.72F}}), kWhite);
  Caption(card, question.title, {{0.06F, 0.73F}, {0.94F, 0.94F}}, 24, kNavy);
  Caption(card, question.text, {{0.06F, 0.36F}, {0.94F, 0.73F}}, 16, kNight).wrap = true;
  Title(AddButton(card, "Close", "ui/button_pink", {{0.04F, 0.08F}, {0.38F, 0.32F}},
                  [this] { End(false); }),
        question.leave);
  // Hiding the question is enough to resume, from the second at which the video stopped.
  Title(AddButton(card, "KeepWatching", "ui/button_green", {{0.41F, 0.08F}, {0.96F, 0.32F}},
                  [this] { question_->SetActive(false); }),
        question.stay);
  question_->SetActive(false);
}

void StandInVideo::OnUpdate() {
  // While the question is open the video stands still and no time counts as watched.
  if (question_ && question_->activeSelf()) return;
  // Unscaled time keeps the video running even if the game has set its time scale to zero.
  watchedSeconds_ += Time::UnscaledDelta();
  // After 2 of 5 seconds the bar is at 0.4; the clamp holds it at 1 when the last step overshoots.
  progress_->anchorMax.x = Clamp01(watchedSeconds_ / kLengthSeconds);
  rays_->localRotation = watchedSeconds_ * kRaysDegreesPerSecond;
  present_->localRotation = std::sin(watchedSeconds_ * kRockRadiansPerSecond) * kRockDegrees;
  if (watchedSeconds_ >= kLengthSeconds) End(true);
}

// The page is out of view before the callback runs. showing_ is still read after Destroy, so the
// component has to outlive that call, and ended must hold a function.
void StandInVideo::End(bool completed) {
  object().SetActive(false);
  object().Destroy();
  showing_.ended(completed, clicked_);
}

}  // namespace lollimar

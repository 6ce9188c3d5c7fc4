#include "standins/ads/vungle.h"

#include <array>

#include "standins/ads/video.h"

namespace lollimar {
namespace {

// In the order of Vungle::BannerSize and Vungle::BannerPosition.
constexpr std::array kSizes{Vec2(320, 50), Vec2(300, 50), BannerPlace::kMediumRectangle,
                            Vec2(728, 90)};
// Both tables are indexed with at, so an enum value past the end throws std::out_of_range.
constexpr std::array kAnchors{Anchor::kTopLeft,    Anchor::kTop,        Anchor::kTopRight,
                              Anchor::kCenter,     Anchor::kBottomLeft, Anchor::kBottom,
                              Anchor::kBottomRight};

Vec2 PixelsOf(platform::Vungle::BannerSize size) {
  return kSizes.at(static_cast<std::size_t>(size));
}

}  // namespace

template <class Callback, class... Args>
void VungleStandIn::Tell(Callback Listener::*event, const Args&... args) {
  // A copy, since a listener may add another.
  for (const Listener& listener : std::vector(listeners_)) {
    // A listener may leave a callback empty, and is then passed over.
    if (listener.*event) (listener.*event)(args...);
  }
}

// With any other outcome the game gets no answer at all.
void VungleStandIn::Initialize(Str /*appId*/) {
  if (starting == Outcome::Succeed) Later([this] { Tell(&Listener::initialized); });
  if (starting == Outcome::Fail) Later([this] { Tell(&Listener::error, "could not start"); });
}

void VungleStandIn::TellLoaded(Str placement, bool loaded) {
  if (loaded) {
    Tell(&Listener::placementPrepared, placement, "stand-in");
    Tell(&Listener::creative, placement, "stand-in");
  } else {
    Tell(&Listener::warning, "no ad for " + placement);
  }
  // Sent after a success and a failure alike, and last; loaded tells them apart.
  Tell(&Listener::adPlayable, placement, loaded);
}

void VungleStandIn::LoadAd(Str placement) {
  AnswerLoad([this, placement](bool loaded) {
    // Checked when the answer comes: of two loads in a row that succeed, the second tells the
    // listeners nothing.
    if (videos_.contains(placement)) return;
    if (loaded) videos_.insert(placement);
    TellLoaded(placement, loaded);
  });
}

void VungleStandIn::PlayAd(Str placement, const PlayOptions& options) {
  // The erase comes first, so even a silent showing uses up the video, and a second PlayAd needs a
  // new load.
  if (videos_.erase(placement) == 0 || showing == Outcome::Silent) return;
  Later([this, placement, options] { Open(placement, options); });
}

void VungleStandIn::Open(Str placement, PlayOptions options) {
  // A failure is told without adStarted before it.
  if (showing == Outcome::Fail) return Tell(&Listener::error, "could not play " + placement);
  Tell(&Listener::adStarted, placement);
  const auto ended = [this, placement](bool completed, bool clicked) {
    if (!reportsEndings) return;
    Later([=, this] { Tell(&Listener::adFinished, placement, completed, clicked); });
  };
  // Cancelling reports a start and an uncompleted ending, and no page opens.
  if (showing == Outcome::Cancel) return ended(false, false);
  // A question is always passed on, so closing this video early asks first.
  const StandInVideo::Question question{options["alertTitle"], options["alertText"],
                                        options["closeText"], options["continueText"]};
  StandInVideo::Play({"Vungle", question, ended});
}

void VungleStandIn::LoadBanner(Str placement, BannerSize size, BannerPosition position) {
  const BannerPlace place{PixelsOf(size), kAnchors.at(static_cast<std::size_t>(position))};
  AnswerLoad([this, placement, place](bool loaded) {
    // A new load changes only the stored place; a banner on show moves at the next ShowBanner.
    if (loaded) banners_[placement].place = place;
    TellLoaded(placement, loaded);
  });
}

bool VungleStandIn::IsBannerAvailable(Str placement, BannerSize size) const {
  const auto found = banners_.find(placement);
  // Only the size counts, not the position: a banner loaded as 320 by 50 is not available as 300
  // by 50.
  return found != banners_.end() && found->second.place.size == PixelsOf(size);
}

void VungleStandIn::ShowBanner(Str placement) {
  if (const auto found = banners_.find(placement); found != banners_.end()) {
    // Any outcome but success also hides a banner that is already up.
    found->second.banner.SetVisible(showing == Outcome::Succeed, found->second.place);
  }
}

void VungleStandIn::CloseBanner(Str placement) {
  if (const auto found = banners_.find(placement); found != banners_.end()) {
    found->second.banner.SetVisible(false);
  }
}

}  // namespace lollimar

#include "standins/ads/admob.h"

#include <array>

#include "engine/core/log.h"
#include "standins/ads/banner.h"
#include "standins/ads/video.h"

namespace lollimar {
namespace {

constexpr const char* kName = "AdMob";
// In the order of AdMob::Position.
constexpr std::array kAnchors{Anchor::kTop,      Anchor::kBottom,     Anchor::kTopLeft,
                              Anchor::kTopRight, Anchor::kBottomLeft, Anchor::kBottomRight,
                              Anchor::kCenter};

}  // namespace

// Loading, hiding and moving only change the state; Redraw then works out from all of it what is
// on screen. The calls may therefore come in any order: a Hide before the load ends still keeps
// the banner away.
class AdMobStandIn::Banner : public BannerView, public Tracked {
 public:
  Banner(AdMobStandIn& sdk, Size size, std::function<void(bool)> onLoadEnded)
      : sdk_(sdk), onLoadEnded_(std::move(onLoadEnded)), place_{{size.width, size.height}} {}

  void Load(const Request& /*request*/) override {
    sdk_.AnswerLoad(Guarded([this](bool loaded) {
      // Stored before the game is told, and redrawn afterwards, so a Hide or SetPosition made
      // inside the callback is respected.
      loaded_ = loaded;
      onLoadEnded_(loaded);
      Redraw();
    }));
  }
  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }
  void SetPosition(Position position) override {
    // The position serves as an index, so the table must follow the enum's order; a value past its
    // end makes at() throw.
    place_.anchor = kAnchors.at(static_cast<std::size_t>(position));
    Redraw();
  }

 private:
  void SetHidden(bool hidden) {
    hidden_ = hidden;
    Redraw();
  }
  void Redraw() {
    banner_.SetVisible(loaded_ && !hidden_ && sdk_.showing == Outcome::Succeed, place_);
  }

  AdMobStandIn& sdk_;
  std::function<void(bool)> onLoadEnded_;
  BannerPlace place_;
  StandInBanner banner_{kName};
  bool loaded_ = false;
  bool hidden_ = false;
};

// Its answers hold on to it, since the game lets go of a video while hearing that it has closed.
class AdMobStandIn::Video : public RewardedAd, public std::enable_shared_from_this<Video> {
 public:
  Video(AdMobStandIn& sdk, RewardedCallbacks callbacks) : sdk_(sdk), tell_(std::move(callbacks)) {}

  void Load(const Request& /*request*/) override {
    sdk_.AnswerLoad([self = shared_from_this()](bool loaded) {
      // A second load that ends while a video is still ready doesn't announce it again.
      if (loaded && !std::exchange(self->loaded_, true)) self->tell_.loaded();
    });
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    // Showing uses the video up, whatever the outcome, so the game must load again before IsLoaded
    // is true.
    loaded_ = false;
    if (sdk_.showing != Outcome::Silent) sdk_.Later([self = shared_from_this()] { self->Open(); });
  }

 private:
  void Open() {
    // The outcome is read again on delivery, so a change made after Show still counts, and a
    // failure comes without opening or closed.
    if (sdk_.showing == Outcome::Fail) return tell_.failedToShow("the stand-in was told to fail");
    tell_.opening();
    // Shared by the cancelled and the played video. The ending is queued too, so even a video
    // closed at once reports opening and closed in separate deliveries.
    const auto ended = [self = shared_from_this()](bool completed, bool clicked) {
      if (self->sdk_.reportsEndings) self->sdk_.Later([=] { self->Report(completed, clicked); });
    };
    if (sdk_.showing == Outcome::Cancel) return ended(false, false);
    StandInVideo::Play({.network = kName, .ended = ended});
  }

  // Closing is told last because the game may let go of the video then; payment and reward must
  // have arrived by that time. A cancelled video passes false twice and reports closed alone.
  void Report(bool completed, bool clicked) const {
    if (clicked) tell_.paid({kClickValue, "USD", PaidValue::Precision::Estimated});
    if (completed) tell_.earnedReward();
    tell_.closed();
  }

  AdMobStandIn& sdk_;
  RewardedCallbacks tell_;
  bool loaded_ = false;
};

void AdMobStandIn::Initialize(std::function<void()> completed) {
  // Any other outcome drops the callback, so a failed start looks the same to the game as a silent
  // one.
  if (starting == Outcome::Succeed) Later(std::move(completed));
}

void AdMobStandIn::PauseAppWhileAdIsOpenOnIOS() {
  Log::Info("AdMob stand-in: asked to pause the game behind its ads on iOS");
}

void AdMobStandIn::AcceptVungleConsent() { Log::Info("AdMob stand-in: consent for Vungle given"); }

std::shared_ptr<platform::AdMob::BannerView> AdMobStandIn::CreateBannerView(
    const std::string& /*unitId*/, Size size, Position position,
    std::function<void(bool)> onLoadEnded) {
  auto banner = std::make_shared<Banner>(*this, size, std::move(onLoadEnded));
  // Sets the anchor before the game gets the banner; nothing is drawn yet, since it hasn't loaded.
  banner->SetPosition(position);
  return banner;
}

std::shared_ptr<platform::AdMob::RewardedAd> AdMobStandIn::CreateRewardedAd(
    const std::string& /*unitId*/, RewardedCallbacks callbacks) {
  return std::make_shared<Video>(*this, std::move(callbacks));
}

}  // namespace lollimar

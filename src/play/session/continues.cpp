// The offer to play on when the limit has run out, and what each answer brings.

#include "profile/continues.h"

#include <algorithm>

#include "ads/video_allowance.h"
#include "board/levels/level_profile.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/data/strings.h"
#include "events/events_mngr.h"
#include "play/session_assistant.h"
#include "profile/item_counter.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

struct Extra {
  int moves;
  int seconds;
};
constexpr Extra kPaidExtra{5, 15};
constexpr Extra kWatchedExtra{3, 21};
constexpr Extra kClickedExtra{4, 26};

// By the number of paid continues already taken; the last holds from there on.
constexpr std::array kCoinPrices{8, 12, 19};

constexpr double kBetweenRewardsSeconds = 5;
constexpr float kSkippedVideoNoticeSeconds = 0.8F;

constexpr float kAnswerPollSeconds = 0.5F;
// How long the bare board may show before an unanswered offer comes back.
constexpr float kOfferReturnSeconds = 1.5F;

}  // namespace

void SessionAssistant::ListenForContinues() {
  EventsMngr::OnIAPPurchasedNamePricePurchasedInitial.Resubscribe(
      this, [this](const std::string& goodId, const auto&...) { AddExtraSteps(goodId); });
  EventsMngr::OnInterstitialVideoAdReady.Resubscribe(
      this, &SessionAssistant::setInterstitialVideoAdReady);
  EventsMngr::OnInterstitialVideoAdCompleted.Resubscribe(
      this, [this](const std::string& /*provider*/, bool completed, bool clicked, const auto&...) {
        interstitialVideoAdCompleted(completed, clicked);
      });
  EventsMngr::OnShowVideoAds.Resubscribe(this, [this] { video_ = Video::Requested; });
  EventsMngr::OnShowingVideoAd.Resubscribe(this, [this] { video_ = Video::Playing; });
}

// The board takes no input while the offer is open, so whatever closes the page without an answer
// (a video that never comes, a pause, a visit to the store) must lead back to it.
Routine SessionAssistant::Offering() {
  wait = true;
  co_await ShowPageWhenFree(Pages::kNoMoreMoves);
  float awaySeconds = 0;
  while (wait) {
    if (awaySeconds >= (video_ == Video::Playing ? kLongestVideoSeconds : kOfferReturnSeconds)) {
      GiveUpOnVideo();
      UIAssistant::main->ShowPage(Pages::kNoMoreMoves);
    }
    co_await RealSeconds(kAnswerPollSeconds);
    awaySeconds = Showing(Pages::kField) ? awaySeconds + kAnswerPollSeconds : 0;
  }

  // An answer that came from elsewhere, such as a late video, leaves the page to be closed here.
  co_await PanelsAtRest();
  if (Showing(Pages::kNoMoreMoves)) UIAssistant::main->ShowPage(Pages::kField);
}

void SessionAssistant::GiveUpOnVideo() {
  if (video_ == Video::None || continueClicked != kFreeContinue) return;
  video_ = Video::Overdue;
  LevelInterstitialVideoAdConsumed = true;
  ResetContinueClicked();
}

void SessionAssistant::ShowNoMoreMoves(float waitTime) { StartRoutine(OfferingAfter(waitTime)); }

Routine SessionAssistant::OfferingAfter(float seconds) {
  co_await Seconds(seconds);
  if (attemptOpen_) co_await Offering();
}

void SessionAssistant::Continue() {
  appIsPaused = false;
  wait = false;
}

void SessionAssistant::AddExtraMoves(int moves) {
  if (!attemptOpen_) return;
  movesCount += moves;
  addedExtraMoves += moves;
  GrantContinue("move");
}

void SessionAssistant::AddExtraTime(int seconds) {
  if (!attemptOpen_) return;
  timeLeft += static_cast<float>(seconds);
  addedExtraTime += static_cast<float>(seconds);
  GrantContinue("time");
}

void SessionAssistant::GrantContinue(const std::string& boosterName) {
  Continue();
  video_ = Video::None;
  if (continueClicked > 0) {
    StartRoutine(ContinuePacks::main->ContinuePacksRountine(continueClicked));
  }
  ++continueClicked;
  AddLevelUsedBooster(boosterName, 1);
}

void SessionAssistant::AddExtraSteps(const std::string& stepsType) {
  if (continueClicked == kFreeContinue) return;
  if (Contains(stepsType, "move")) {
    AddExtraMoves(kPaidExtra.moves);
  } else if (Contains(stepsType, "time")) {
    AddExtraTime(kPaidExtra.seconds);
  } else {
    return;
  }
  UpdateContinuePrice();
}

void SessionAssistant::UpdateContinuePrice() {
  const int price = kCoinPrices[std::clamp(continueClicked, 0, int{kCoinPrices.size()} - 1)];
  for (Object* button : {BuyMoreMovesButton.get(), BuyMoreTimeButton.get()}) {
    if (button != nullptr) button->Require<ContinuePurchaser>().SetCoinsCost(price);
  }
}

void SessionAssistant::ShowInterstitiaVideolAd() { EventsMngr::SendShowVideoAds(); }

void SessionAssistant::setInterstitialVideoAdReady(bool isVideoAdReady) {
  InterstitialVideoAdReady = isVideoAdReady;
  const bool earnsVideo =
      isVideoAdReady && !LevelInterstitialVideoAdConsumed && continueClicked == 0;
  if (!earnsVideo && continueClicked != kFreeContinue) return;
  continueClicked = EnableRewardAds ? kFreeContinue : 0;
  if (wait) ItemCounter::RefreshAll();  // the open offer shows the price
}

void SessionAssistant::interstitialVideoAdCompleted(bool completed, bool clicked) {
  const auto text = [](bool value) { return value ? "True" : "False"; };
  Log::Info("InterstitialVideoAdCompleted: {} - {}", text(completed), text(clicked));
  LevelInterstitialVideoAdConsumed = true;
  const bool overdue = std::exchange(video_, Video::None) == Video::Overdue;

  if (!completed && !clicked) {
    ResetContinueClicked();
    // Only a level's own offer is waiting for the video; the note sits over that level's board.
    if (attemptOpen_) StartRoutine(ExplainingSkippedVideo());
    return;
  }
  if (!LevelProfile::main || LevelProfile::main->limitation == Limitation::Undefined) return;
  if (Time::Unscaled() - lastRewardAt_ < kBetweenRewardsSeconds) return;

  lastRewardAt_ = Time::Unscaled();
  if (overdue) continueClicked = kFreeContinue;  // it was free after all
  const Extra extra = clicked ? kClickedExtra : kWatchedExtra;
  if (LevelProfile::main->limitation == Limitation::Time) {
    AddExtraTime(extra.seconds);
  } else {
    AddExtraMoves(extra.moves);
  }
}

Routine SessionAssistant::ExplainingSkippedVideo() {
  co_await Seconds(kSkippedVideoNoticeSeconds);
  co_await PanelsAtRest();
  UIAssistant::main->ShowWithoutAddToStack(Pages::kInterstitialVideoAdsInfo);
}

}  // namespace lollimar

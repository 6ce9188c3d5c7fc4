// The units of one kind of ad that serve this device, and the weighted draw among them.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ads/adapters/ad_adapter.h"
#include "engine/core/random.h"

namespace lollimar {

// A unit and its adapter. A network that lacks this kind of ad leaves the adapter empty.
template <class Unit, class Adapter>
struct AdProvider {
  Unit AdUnit;
  std::unique_ptr<Adapter> AdSystem;

  bool IsInitialized() const { return AdSystem && AdSystem->IsInitialized(); }
};
using BannerAdProvider = AdProvider<BannerAdUnit, IBannerAds>;
using InterstitialAdProvider = AdProvider<InterstitialAdUnit, IInterstitialAds>;
using VideoAdProvider = AdProvider<VideoRewardAdUnit, IVideoAds>;

template <class Provider>
class AdRotation {
 public:
  static constexpr int kHighestDraw = 99;

  // Takes the configured units that serve this device, and shares the draw out among them. False
  // when there are none. `configured` must stay as it is from here on.
  bool Select(std::vector<Provider>& configured) {
    std::vector<Provider*> serving;
    for (Provider& each : configured) {
      if (each.AdUnit.ServesThisDevice()) serving.push_back(&each);
    }
    providers_ = std::move(serving);
    CalculateWeightRange();
    return !providers_.empty();
  }

  const std::vector<Provider*>& providers() const { return providers_; }
  Provider& operator[](int index) const { return *providers_.at(index); }

  bool AnyInitialized() const { return std::ranges::any_of(providers_, &Provider::IsInitialized); }

  // Nothing when the draw falls on no unit, or on one whose network is not up.
  std::optional<int> Draw() const {
    const int drawn = Random::Range(1, kHighestDraw + 1);
    return FirstInitialized([drawn](const AdUnit& unit) {
      return unit.WeightLeftLimit <= drawn && drawn <= unit.WeightRightLimit;
    });
  }

  std::optional<int> Backup() const {
    return FirstInitialized([](const AdUnit& unit) { return unit.Backup; });
  }

  void Hide(std::optional<int> exceptIndex) const {
    for (int index = 0; index < std::ssize(providers_); ++index) {
      const Provider& each = *providers_[index];
      if (index != exceptIndex && each.IsInitialized()) each.AdSystem->Hide();
    }
  }

 private:
  void CalculateWeightRange() {
    int next = 1;
    for (Provider* each : providers_) {
      each->AdUnit.WeightLeftLimit = next;
      next += each->AdUnit.Weight;
      each->AdUnit.WeightRightLimit = next - 1;
    }
  }

  template <class Test>
  std::optional<int> FirstInitialized(Test suits) const {
    for (int index = 0; index < std::ssize(providers_); ++index) {
      if (suits(providers_[index]->AdUnit) && providers_[index]->IsInitialized()) return index;
    }
    return std::nullopt;
  }

  std::vector<Provider*> providers_;
};

}  // namespace lollimar

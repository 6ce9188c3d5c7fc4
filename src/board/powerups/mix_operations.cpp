/*
 * Maps an operation's name to the power-up types that offer it and to a function that runs it on
 * the performer's own component.
 */
#include "board/powerups/mix_operations.h"

#include <algorithm>
#include <array>

#include "board/powerups/color_bombs.h"
#include "board/powerups/cross_bomb.h"
#include "board/powerups/ladybird.h"
#include "board/powerups/rainbow_heart.h"
#include "board/powerups/simple_bomb.h"

namespace lollimar {
namespace {

// The method is a template argument, so each instance is a plain function that fits
// MixOperation::run.
template <class Kind, void (Kind::*operation)(const Chip&)>
void Run(Chip& performer, const Chip& partner) {
  if (auto* logic = performer.object().Get<Kind>()) (logic->*operation)(partner);
}

constexpr std::array kCrossTypes{kCrossBombType, kHLineBombType, kVLineBombType};

// A kind with one type gives a span of length 1 over its constant, so nothing is copied.
constexpr std::array<MixOperation, 8> kOperations{{
    {"SimpleMix", {&kSimpleBombType, 1}, Run<SimpleBomb, &SimpleBomb::SimpleMix>},
    {"CrossMix", kCrossTypes, Run<CrossBomb, &CrossBomb::CrossMix>},
    {"CrossSimpleMix", kCrossTypes, Run<CrossBomb, &CrossBomb::CrossSimpleMix>},
    {"LineMix", kCrossTypes, Run<CrossBomb, &CrossBomb::LineMix>},
    {"ColorMix", {&kColorBombType, 1}, Run<ColorBomb, &ColorBomb::ColorMix>},
    {"UltraColorMix",
     {&kUltraColorBombType, 1},
     Run<UltraColorBomb, &UltraColorBomb::UltraColorMix>},
    {"RainbowMix", {&kRainbowHeartType, 1}, Run<RainbowHeart, &RainbowHeart::RainbowMix>},
    {"LadybirdsMix", {&kLadybirdType, 1}, Run<Ladybird, &Ladybird::LadybirdsMix>},
}};

}  // namespace

// The match is exact, and the result points into the static table, so it stays valid and must not
// be deleted.
const MixOperation* MixOperation::Find(std::string_view name) {
  const auto* found = std::ranges::find(kOperations, name, &MixOperation::name);
  return found != kOperations.end() ? found : nullptr;
}

}  // namespace lollimar

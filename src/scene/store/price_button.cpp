/*
 * Lays out a purchase button whose parts all take their measures from the size given, so one
 * function serves large and small buttons. Two full-size faces with captions of their own lie over
 * each other, one for enough coins and one for too few. The price and the coin sit on the button
 * itself, so they show with either face.
 */
#include "scene/store/price_button.h"

#include "profile/store/coin_purchaser.h"

namespace lollimar {
namespace {

constexpr float kMargin = 14;
constexpr float kRaised = 3;  // the face of a button lies above its middle

Object& AddFace(Object& button, const char* name, const char* sprite) {
  return kit::Fill(button, name).Add<Image>(sprite).object();
}

}  // namespace

Object& AddPriceButton(Object& parent, CoinPurchaser& purchaser, std::string name,
                       const std::string& captionTerm, Vec2 position, Vec2 size) {
  const float coinSize = size.y * 0.56F;
  const Vec2 priceSize(size.x * 0.22F, size.y * 0.7F);
  // The caption gets what the price, the coin and two margins leave. For 330 by 72 that is 330 -
  // 72.6 - 40.3 - 28 = 189.1, centred at -56.5, so it starts 14 from the left edge.
  const Vec2 captionSize(size.x - priceSize.x - coinSize - 2 * kMargin, size.y * 0.72F);
  const Vec2 captionAt((captionSize.x - size.x) / 2 + kMargin, kRaised);
  const kit::TextStyle style{size.y * 0.34F, kWhite, Color::Hex(0xA34D0C)};

  Object& button = kit::Node(parent, std::move(name), position, size);
  purchaser.purchaseButton = kit::AsButton(button);

  purchaser.affordable = AddFace(button, "Affordable", "ui/button_orange");
  kit::Label(*purchaser.affordable, "Label", Translate(captionTerm), captionAt, captionSize, style);
  purchaser.tooFewCoins = AddFace(button, "TooFewCoins", "ui/button_grey");
  kit::Paragraph(*purchaser.tooFewCoins, "Label", Translate("Store/too_few_coins"), captionAt,
                 captionSize, kit::kOverArt.Sized(size.y * 0.23F));

  // Measured from the right edge. For a width of 330 the price is centred at -46.3 and the coin at
  // -102.8, so the two touch at -82.6.
  const float priceX = -kMargin + 4 - priceSize.x / 2;
  purchaser.price = kit::Label(button, "Price", "", {priceX, kRaised}, priceSize,
                               kit::kOverArt.Sized(style.size), Anchor::kRight);
  const Vec2 coinAt(priceX - (priceSize.x + coinSize) / 2, kRaised);
  return kit::Picture(button, "Coin", "items/coin", coinAt, Vec2(coinSize), Anchor::kRight)
      .object();
}

}  // namespace lollimar

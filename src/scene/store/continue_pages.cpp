// The offer to play on when the moves or the time have run out, and the note on a skipped video.
#include "ads/free_continue_interstitial_ads.h"
#include "board/levels/level_profile.h"
#include "play/displays/level_masks.h"
#include "play/session/no_more_moves_btns_mngr.h"
#include "play/session_assistant.h"
#include "profile/continues.h"
#include "profile/item_counter.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "scene/store/counters.h"
#include "scene/store/price_button.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

Object& AddGift(Object& row, const std::string& name, const Sprite& sprite) {
  // The position can stay at zero because the row's Stack places its children.
  Object& gift = kit::Node(row, name, {0, 0}, {108, 140});
  kit::PlayWhenShown(kit::Picture(gift, "Picture", sprite, {0, 20}, {92, 92}).object(),
                     kit::Pulse());
  return gift;
}

Object& AddCaption(Object& gift, const std::string& term) {
  return kit::Paragraph(gift, "Caption", Translate(term), {0, -48}, {106, 42},
                        kit::kHeading.Sized(16))
      .object();
}

void AddGifts(Object& card) {
  Object& row = kit::Picture(card, "Gifts", "ui/inset", {0, 18}, {352, 156}).object();
  // Three gifts of 108 with gaps of 4 take 332 of the row's 352. All four would take 444, so at
  // most three fit at once.
  row.Add<Stack>(Stack::Axis::LeftToRight, 4);

  auto& mask = row.Add<ContinuePackMask>();
  // The free and the paid caption lie on the same spot of one gift, so the mask is given both and
  // must show one of them at a time. The bonus captions have no rival and simply show with their
  // gift.
  mask.ExtraMoves = AddGift(row, "ExtraMoves", "items/moves");
  mask.ExtraMoves2 = AddCaption(*mask.ExtraMoves, "Continue/free_moves");
  mask.ExtraMoves5 = AddCaption(*mask.ExtraMoves, "Continue/paid_moves");
  mask.ExtraTime = AddGift(row, "ExtraTime", "items/time");
  mask.ExtraTime5 = AddCaption(*mask.ExtraTime, "Continue/free_time");
  mask.ExtraTime15 = AddCaption(*mask.ExtraTime, "Continue/paid_time");
  mask.CrossBomb = AddGift(row, "CrossBomb", "pieces/cross_bomb_red");
  AddCaption(*mask.CrossBomb, "Continue/bonus");
  mask.UltraColorBomb = AddGift(row, "UltraColorBomb", "pieces/ultra_color_bomb");
  AddCaption(*mask.UltraColorBomb, "Continue/big_bonus");
}

// A group that shows only on levels of that limitation.
Object& AddOnlyFor(Limitation limitation, Object& parent) {
  // The group fills its parent, so what is placed in it keeps the coordinates it would have in the
  // parent itself.
  Object& group = kit::Fill(parent, "OnlyFor");
  group.Add<LimitationMask>(std::vector{limitation});
  return group;
}

// Called once for moves and once for time on the same popup. Both titles and both buttons take the
// same places, and the LimitationMask of each group keeps them from showing together.
Object& AddOffer(const Popup& popup, Limitation limitation, const std::string& goodId,
                 const std::string& titleTerm) {
  // The title of each offer copies the place and size of the popup's own title and goes under the
  // same parent, the ribbon, so it moves and scales with it.
  const Rect& titleRect = *popup.title.object().rect();
  kit::Label(AddOnlyFor(limitation, *popup.title.object().parent()), "Title", Translate(titleTerm),
             titleRect.anchoredPosition, titleRect.sizeDelta, kit::kTitle);

  Object& offer = kit::Fill(AddOnlyFor(limitation, popup.card), "Offer");
  auto& purchaser = offer.Add<ContinuePurchaser>();
  purchaser.goodId = goodId;
  purchaser.SetGoodCount(1);
  // The coin comes back from AddPriceButton, and its parent is the button. That lets the video
  // icon take the coin's place with the same position and the same right anchor, 36 wide against
  // 72 * 0.56 = 40.3 for the coin.
  Object& coin =
      AddPriceButton(offer, purchaser, "Continue", "Continue/play_on", {0, -108}, {330, 72});
  purchaser.coinIcon = coin;
  purchaser.videoIcon = kit::Picture(*coin.parent(), "Video", "icons/video",
                                     coin.rect()->anchoredPosition, {36, 36}, Anchor::kRight)
                            .object();
  return offer;
}

// Shows its children while the next continue is free.
class FreeContinueMask : public Component {
  // A refresh of the counters runs the same check as enabling does, so the button can appear or
  // vanish while the offer is open. A change of continueClicked alone goes unnoticed until one of
  // the two happens.
  void OnCreate() override { ItemCounter::refresh.Subscribe(this, &FreeContinueMask::OnEnable); }
  void OnEnable() override {
    const bool free = SessionAssistant::main->continueClicked == SessionAssistant::kFreeContinue;
    // Only the children are switched. The mask's own object stays active, so it can bring them
    // back later.
    for (Object* child : object().children()) child->SetActive(free);
  }
};

// A button on the offer, and the page it opens, which explains the video and plays it.
void AddFreeContinue(Stage& stage, Object& offerCard) {
  // The button has to be a child of this group, not of the card, for the mask to hide it. At x 140
  // and 48 wide it starts at 116, clear of the decline button, which ends at 95.
  Object& whileFree = kit::Fill(offerCard, "WhileFree");
  whileFree.Add<FreeContinueMask>();
  kit::Opens(
      kit::IconButton(whileFree, "AboutVideo", "icons/info", {140, -178}, 48, kit::Tone::Blue),
      Pages::kFreeContinue);

  Object& card = stage.AddPopup(Pages::kFreeContinue, "Ads/FreeTitle", 400).card;
  kit::GoesBack(kit::CloseButton(card));
  kit::Picture(card, "Mascot", "ui/mascot_happy", {0, 84}, {122, 130});
  kit::Paragraph(card, "Info", Translate("Ads/FreeInfo"), {0, -42}, {330, 112});
  Button& watch = kit::TextButton(card, "Watch", "Ads/Watch", {0, 62}, {210, 64}, kit::Tone::Green,
                                  Anchor::kBottom);
  // The component that plays the video lives on the button's own object, so the handler exists as
  // long as the button does.
  watch.onClick.Subscribe(&watch.object().Add<FreeContinueInterstitialAds>(),
                          &FreeContinueInterstitialAds::Purchase);
  stage.AddPopupPage(Pages::kFreeContinue, Scenery::Field);
}

void AddNoMoreMoves(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kNoMoreMoves, "", 470);
  AddCoinBalance(popup.card, {0, 160});
  kit::Label(popup.card, "Prompt", Translate("Continue/prompt"), {0, 117}, {340, 30}, kit::kBody);
  AddGifts(popup.card);

  // Find dereferences what it gets, so an earlier builder must have added the SessionAssistant.
  auto& session = stage.Find<SessionAssistant>();
  session.BuyMoreMovesButton = AddOffer(popup, Limitation::Moves, "move", "Continue/no_moves");
  session.BuyMoreTimeButton = AddOffer(popup, Limitation::Time, "time", "Continue/no_time");
  // The offer's button ends at -108 - 36 = -144 and this one starts at -178 + 26 = -152, which
  // leaves a gap of 8. Mind this when changing either height.
  popup.panel.Add<NoMoreMovesBtnsMngr>().cancelButton = kit::TextButton(
      popup.card, "Decline", "Continue/decline", {0, -178}, {190, 52}, kit::Tone::Pink);
  stage.AddPopupPage(Pages::kNoMoreMoves, Scenery::Field);
  AddFreeContinue(stage, popup.card);
}

// Back to the offer, unless the player has paid while waiting for the video.
void CloseVideoInfo() {
  // The flag is read at the click, not when the page opens, so a payment made in between is
  // respected.
  if (SessionAssistant::main->wait) {
    SessionAssistant::main->ShowNoMoreMoves(0);
  } else {
    UIAssistant::main->ShowPreviousPage(0);
  }
}

void AddVideoInfo(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kInterstitialVideoAdsInfo, "Continue/video_title", 400);
  kit::Picture(popup.card, "Mascot", "ui/mascot_sad", {0, 84}, {122, 130});
  kit::Paragraph(popup.card, "Info", Translate("Continue/video_info"), {0, -42}, {330, 112});
  kit::OnClick(kit::OkButton(popup.card), CloseVideoInfo);
  // Time stands still on this page, unlike the offer and the page about the free video, which keep
  // the default scale of 1.
  stage.AddPopupPage(Pages::kInterstitialVideoAdsInfo, Scenery::Field, 0.0F);
}

}  // namespace

void AddContinuePages(Stage& stage) {
  stage.AddManager<ContinuePacks>("ContinuePacks");
  AddNoMoreMoves(stage);
  AddVideoInfo(stage);
}

}  // namespace lollimar

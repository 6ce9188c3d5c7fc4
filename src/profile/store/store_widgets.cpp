/*
 * Fills the pack slots of the item market, the popup that reports a purchase and the popup that
 * announces a gift of coins. A slot gets its pack from SetDetails, and a purchase that goes
 * through leads to the result popup or one page back. Fill sets up the result popup, whose OK
 * button goes off when pressed and comes back on in OnEnable. CoinsRewardUI decides what to show
 * when it is enabled, by reading its own labels, so its setters have to run before that.
 */
#include "profile/store/store_widgets.h"

#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "events/events_mngr.h"
#include "shell/audio/audio_assistant.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar {
namespace {

constexpr Color kFailureGrey{0.82F, 0.82F, 0.82F, 1};

// Shows the text, or hides its object when there is nothing to read.
void ShowIfAny(Text& label, const std::string& text) {
  label.text = text;
  label.object().SetActive(!IsBlank(text));
}

}  // namespace

void ZelboStorePurchaser::SetDetails(const std::string& p_title, const std::string& p_itemName,
                                     const Sprite& p_icon, const std::string& p_goodId,
                                     int p_coinsCost, int p_goodCount,
                                     bool p_showPurchaseSucceedScreen,
                                     const std::string& p_discount) {
  title = p_title;
  itemName->text = p_itemName;
  icon->sprite = p_icon;
  goodId = p_goodId;
  SetCoinsCost(p_coinsCost);
  SetGoodCount(p_goodCount);
  showPurchaseSucceedScreen = p_showPurchaseSucceedScreen;
  DiscountIcon->object().SetActive(!p_discount.empty());
  ShowIfAny(*DiscountValue, p_discount);
  Refresh();
}

void ZelboStorePurchaser::Purchase() {
  // When Buy fails, the player stays on the page and no result is announced from here.
  if (!Buy()) return;
  if (showPurchaseSucceedScreen) {
    EventsMngr::SendShowPurchaseSucceedScreen(title, itemName->text, icon->sprite, "", true);
  } else {
    UIAssistant::main->ShowPreviousPage();
  }
}

void PurchaseSucceedScript::OnStart() {
  if (OKButton) OKButton->onClick.Subscribe(this, &PurchaseSucceedScript::BackToPerviousesPage);
}

void PurchaseSucceedScript::OnEnable() {
  // BackToPerviousesPage leaves the button off, so a popup that is shown again would otherwise
  // have a dead button.
  if (OKButton) OKButton->SetInteractable(true);
}

// The description goes to one of two labels: `description` after a success, PurchaseFailedMsg
// after a failure. The value label is set the same way for both outcomes.
void PurchaseSucceedScript::Fill(const std::string& titleText, const std::string& valueText,
                                 const Sprite& picture, const std::string& descriptionText,
                                 bool succeeded) {
  title->text = titleText;
  ShowIfAny(*value, valueText);
  icon->sprite = picture;
  PurchaseSucceedOKButtonStepsToBack = 1;
  BG->color = succeeded ? kWhite : kFailureGrey;
  PurchaseSucceed->SetActive(succeeded);
  PurchaseUnsucceed->SetActive(!succeeded);
  ShowIfAny(*description, succeeded ? descriptionText : "");
  ShowIfAny(*PurchaseFailedMsg, succeeded ? "" : descriptionText);
}

void PurchaseSucceedScript::BackToPerviousesPage() {
  // The step back would be ignored, and leave the popup up with its only button switched off.
  if (*CPanel::uiAnimation > 0) return;
  // Switched off before the page changes, so that a second tap during the change cannot step back
  // twice.
  OKButton->SetInteractable(false);
  UIAssistant::main->ShowPreviousPage();
}

void CoinsRewardUI::SetCoinsValueToRedeem(int coins) {
  // The label is also where the amount is kept: 50 becomes "+50", and OnEnable parses that text
  // back, so both must agree on the leading plus.
  if (_coinsValue && _coinsImage) _coinsValue->text = "+" + std::to_string(coins);
}

void CoinsRewardUI::SetThanksMessage(const std::string& message) {
  if (_thanksMessage) _thanksMessage->text = message;
}

void CoinsRewardUI::OnEnable() {
  if (_thanksText && _thanksMessage) {
    // Exactly one of the two labels is shown, depending on whether the caller's message is empty.
    _thanksMessage->object().SetActive(!_thanksMessage->text.empty());
    _thanksText->object().SetActive(_thanksMessage->text.empty());
  }
  if (_coinsValue && _coinsImage) {
    // Text that does not parse counts as 0, which hides the picture and the amount and plays no
    // sound.
    const bool anyCoins = ParseInt(_coinsValue->text).value_or(0) > 0;
    _coinsImage->SetActive(anyCoins);
    _coinsValue->object().SetActive(anyCoins);
    if (anyCoins) AudioAssistant::Shot("Coins");
  }
}

}  // namespace lollimar

// The store: its shelf of goods, the packs of one good, and the popups that hand things over.
#include "profile/item_counter.h"
#include "profile/profile_assistant.h"
#include "profile/store/store_widgets.h"
#include "profile/store/zelbo_store_assistant.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "scene/store/counters.h"
#include "scene/store/price_button.h"
#include "shell/screens/page_names.h"

namespace lollimar {
namespace {

// For the pages that also open in the middle of a level, whose clock must not run on.
constexpr float kTimeStands = 0;

void AddShelfItem(Object& card, const store::ItemMarket& good, const Sprite& icon, Vec2 position) {
  Object& item = kit::Picture(card, good.goodId, "ui/card", position, {112, 118}).object();
  kit::Picture(item, "Icon", icon, {0, 21}, {62, 62});
  kit::Paragraph(item, "Name", good.titleLocalized(), {0, -30}, {96, 36}, kit::kHeading.Sized(13));

  // The badge is centred 15 in from the item's top right corner and 32 wide, so it sticks out by 1
  // on both sides.
  Object& badge =
      kit::Picture(item, "Badge", "ui/badge", {-15, -15}, {32, 32}, Anchor::kTopRight).object();
  kit::Label(badge, "Count", "", {0, 0}, {24, 24}, {14, kWhite})
      .object()
      .Add<ItemCounter>(good.goodId);

  // The id is copied into the handler, because the click comes long after the reference to the
  // good has gone out of scope.
  kit::OnClick(kit::AsButton(item), [id = good.goodId] {
    ZelboStoreAssistant::main->OpenItemMarket(id, Pages::kStore);
  });
}

// The shelf is laid out once from the goods in the store at this moment, so the store must be
// stocked before. A good added later gets no place.
void AddShelf(Stage& stage, const ZelboStoreAssistant& store) {
  constexpr int kColumns = 3;
  constexpr Vec2 kFirst{-118, 83};
  constexpr Vec2 kPitch{118, -123};

  const Popup popup = stage.AddPopup(Pages::kStore, "Store/title", 500);
  kit::GoesBack(kit::CloseButton(popup.card));
  AddCoinBalance(popup.card, {0, 174});
  int index = 0;
  for (const store::ItemMarket& good : store.itemsMarket) {
    // Cells fill row by row. Index 4 gives row 1, column 1, and so the position (0, -40). Nine
    // goods fit: the third row is centred at -163, while a fourth would be at -286, below the
    // card's edge at -250.
    const std::div_t cell = std::div(index++, kColumns);
    AddShelfItem(popup.card, good, store.IconOf(good.goodId),
                 kFirst + kPitch * Vec2(cell.rem, cell.quot));
  }
  stage.AddPopupPage(Pages::kStore, Scenery::Map);
}

void AddPackSlot(Object& card, int index) {
  const std::string number = std::to_string(index);
  // Rows are 80 high and 86 apart: index 0 lies at -8, index 1 at -94. The first one starts at 32,
  // just below the well, which ends at 40.
  const Vec2 position(0, -8 - 86 * index);
  // The last pack stands out in gold, however many packs there are.
  const char* face = index == store::kPacksPerGood - 1 ? "ui/card_gold" : "ui/card";
  Object& row = kit::Picture(card, "StoreItem" + number, face, position, {352, 80}).object();

  auto& slot = row.Add<ZelboStorePurchaser>();
  // One page serves every good, so the slot gets a blank icon and name to fill in.
  slot.icon = kit::Picture(row, "Icon", {}, {-136, 1}, {60, 60});
  slot.itemName = kit::Label(row, "Name", "", {-70, -1}, {68, 44}, kit::kHeading.Sized(25));
  // The returned coin is not needed here, as a pack is paid for with coins and has no other icon
  // to swap in.
  AddPriceButton(row, slot, "Buy" + number, "Store/buy", {70, -1}, {192, 58});

  // The tag reaches 8 above its row, across the gap of 6 and onto the row before. It shows there
  // because later rows are drawn over earlier ones.
  slot.DiscountIcon = kit::Picture(row, "Discount", "ui/button_pink", {-70, 34}, {62, 28});
  slot.DiscountIcon->borderScale = 0.45F;
  slot.DiscountValue =
      kit::Label(slot.DiscountIcon->object(), "Value", "", {0, 1}, {52, 22}, kit::kTitle.Sized(13));
}

Object& AddItemMarket(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kItemMarket, "Store/title", 496);
  kit::GoesBack(kit::CloseButton(popup.card));
  AddCoinBalance(popup.card, {0, 172});

  // The script goes on the panel, not the card, and the panel is what the store gets back as its
  // window.
  auto& head = popup.panel.Add<ItemMarketScript>();
  head.title = popup.title;
  Object& well = kit::Picture(popup.card, "Well", "ui/inset", {0, 92}, {352, 104}).object();
  head.icon = kit::Picture(well, "Icon", {}, {-120, 0}, {86, 86});
  head.description = kit::Paragraph(well, "Description", "", {48, 0}, {232, 88});
  for (int index = 0; index < store::kPacksPerGood; ++index) AddPackSlot(popup.card, index);

  // The market opens from the map and from a level, so it leaves the scenery as it was and stops
  // the clock.
  stage.AddPopupPage(Pages::kItemMarket, Scenery::Either, kTimeStands);
  return popup.panel;
}

// A picture that pops up in front of turning rays.
Image& AddShiningPicture(Object& parent, const Sprite& sprite, Vec2 position) {
  // The rays must be added first to end up behind the picture. Only the picture is returned, so
  // callers can change its sprite but not the rays.
  Image& rays = kit::Picture(parent, "Rays", "ui/rays", position, {250, 250});
  rays.color = kit::kLemon;
  kit::PlayWhenShown(rays.object(), kit::Spin(14));
  Image& picture = kit::Picture(parent, "Picture", sprite, position, {128, 128});
  kit::PlayWhenShown(picture.object(), kit::PopIn(0.1F));
  return picture;
}

Object& AddPurchaseSucceed(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kPurchaseSucceed, "Store/purchased", 400);
  auto& script = popup.panel.Add<PurchaseSucceedScript>();
  script.title = popup.title;
  // Require works because AddPopup makes the card as a picture, which brings its Image.
  script.BG = popup.card.Require<Image>();

  // Success and failure fill the same card and overlap, so the script is handed both groups and
  // must show one of them.
  Object& success = kit::Fill(popup.card, "Success");
  script.PurchaseSucceed = success;
  // The sprite stays blank here because it depends on what was bought. The value label is placed
  // over the picture's lower right corner.
  script.icon = AddShiningPicture(success, {}, {0, 56});
  script.value = kit::Label(success, "Value", "", {70, 4}, {130, 56}, kit::kTitle.Sized(36));
  kit::Label(success, "Cheer", Translate("Store/purchased"), {0, -56}, {330, 36}, kit::kHeading);
  script.description = kit::Label(success, "Description", "", {0, -88}, {330, 28}, kit::kBody);

  Object& failure = kit::Fill(popup.card, "Failure");
  script.PurchaseUnsucceed = failure;
  kit::Picture(failure, "Mascot", "ui/mascot_sad", {0, 70}, {130, 140});
  kit::Label(failure, "Sorry", Translate("Store/failed"), {0, -30}, {330, 36}, kit::kHeading);
  script.PurchaseFailedMsg = kit::Paragraph(failure, "Message", "", {0, -74}, {330, 50});

  // The button gets no action here, unlike the one on the coins reward page. Closing is left to
  // the script.
  script.OKButton = kit::OkButton(popup.card);
  stage.AddPopupPage(Pages::kPurchaseSucceed, Scenery::Either, kTimeStands);
  return popup.panel;
}

CoinsRewardUI& AddCoinsReward(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kCoinsReward, "CoinsReward/title", 420);
  auto& reward = popup.panel.Add<CoinsRewardUI>();
  reward._coinsImage = AddShiningPicture(popup.card, "items/coins_large", {0, 72}).object();
  reward._coinsValue =
      kit::Label(popup.card, "Value", "", {0, -4}, {240, 56}, kit::kTitle.Sized(36));

  constexpr Vec2 kThanksAt{0, -72};
  constexpr Vec2 kThanksSize{330, 64};
  reward._thanksText =
      kit::Paragraph(popup.card, "Thanks", Translate("CoinsReward/thanks"), kThanksAt, kThanksSize);
  // This message shares its place and size with the thanks above, so the two must not show
  // together.
  reward._thanksMessage = kit::Paragraph(popup.card, "Message", "", kThanksAt, kThanksSize);

  kit::GoesBack(kit::OkButton(popup.card), 0);
  stage.AddPopupPage(Pages::kCoinsReward, Scenery::Either, kTimeStands);
  return reward;
}

}  // namespace

void AddStorePages(Stage& stage) {
  // Both lookups in this function need the managers in place, so AddProfileManagers has to run
  // earlier. The shelf also needs the goods it loads.
  auto& store = stage.Find<ZelboStoreAssistant>();
  AddShelf(stage, store);
  // The store and the profile keep these windows to open them later, which is why the functions
  // return what they built.
  store.ItemMarketWindow = AddItemMarket(stage);
  store.PurchaseSucceed = AddPurchaseSucceed(stage);
  stage.Find<ProfileAssistant>()._coinsRewardUI = AddCoinsReward(stage);
}

}  // namespace lollimar

/*
 * Builds a modal window out of scene objects: a shade over the game, then a card that holds the
 * texts, a picture and one or two buttons. The buttons and the Escape key all end in OpenDialog's
 * Answer, which takes the window down and passes the choice on.
 */
#include "standins/social/stand_in_dialog.h"

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"

namespace lollimar {
namespace {

constexpr int kAboveTheGame = 90;
constexpr Vec2 kCardSize{350, 380};
constexpr float kScreenMargin = 14;
constexpr float kButtonsY = -142;
constexpr Color kInk = Color::Hex(0x33405C);
constexpr Color kShade = Color::Hex(0x141A2B, 0.7F);

class OpenDialog : public Component {
 public:
  std::function<void(bool)> answered;

  void Answer(bool accepted) {
    // A click and Escape can both arrive before the window is gone. The second is dropped here, so
    // the callback runs at most once.
    if (object().doomed()) return;
    object().Destroy();
    if (answered) answered(accepted);
  }

 private:
  void OnUpdate() override {
    if (Input::Current().KeyDown(Key::Escape)) Answer(false);
  }
};

Object& AddBox(Object& parent, std::string name, Vec2 position, Vec2 size) {
  return parent.AddChild(std::move(name)).Add<Rect>().Place(position, size).object();
}

Text& AddText(Object& box, std::string words, float fontSize, Color color) {
  auto& text = box.Add<Text>();
  text.text = std::move(words);
  text.fontSize = fontSize;
  text.color = color;
  return text;
}

void AddAnswer(Object& card, const char* name, std::string caption, float x, bool accepts) {
  Object& face = AddBox(card, name, {x, kButtonsY}, {148, 56});
  face.Add<Image>(accepts ? "ui/button_blue" : "ui/button_grey");
  AddText(AddBox(face, "Label", {0, 3}, {120, 42}), std::move(caption), 19, kWhite);
  // The search goes up from the card, so the window must have its OpenDialog before the card is
  // filled.
  auto* dialog = card.GetInParents<OpenDialog>();
  face.Add<Button>().onClick.Subscribe(dialog, [dialog, accepts] { dialog->Answer(accepts); });
}

void FillCard(Object& card, const StandInDialog& dialog) {
  card.Add<Image>("ui/card");
  Object& tag = AddBox(card, "Tag", {0, kCardSize.y / 2}, {230, 34});
  tag.Add<Image>("ui/pill");
  AddText(AddBox(tag, "Label", {0, 0}, {204, 28}), Translate("StandIn/Tag"), 14, kWhite);

  AddText(AddBox(card, "Title", {0, 142}, {310, 40}), dialog.title, 22, kInk);
  AddBox(card, "Picture", {0, 62}, {190, 104}).Add<Image>(dialog.picture);
  Text& body = AddText(AddBox(card, "Text", {0, -52}, {314, 108}), dialog.text, 15, kInk);
  body.weight = FontWeight::Regular;
  body.wrap = true;
  if (!dialog.path.empty()) {
    // The text gets shorter but keeps its top edge: -52 + 54 and -32 + 34 are both 2. The path
    // then fits between the text's end at -66 and the buttons' top at -114.
    body.object().rect()->Place({0, -32}, {314, 68});
    AddText(AddBox(card, "Path", {0, -82}, {320, 28}), dialog.path, 13, kInk);
  }

  // The lone OK answers true, so a dialog without a second choice gives false only on Escape.
  if (dialog.accept.empty()) return AddAnswer(card, "OK", Translate("Common/OK"), 0, true);
  AddAnswer(card, "Cancel", Translate("Common/Cancel"), -80, false);
  AddAnswer(card, "Accept", dialog.accept, 80, true);
}

}  // namespace

void StandInDialog::Show(std::function<void(bool)> answered) const {
  // The builder captures by reference and moves the callback out, so it has to run once, before
  // Show returns.
  Scene::Current().Instantiate("StandInDialog", [&](Object& window) {
    window.Add<Rect>();
    window.Add<Canvas>().depth = kAboveTheGame;
    window.Add<OpenDialog>().answered = std::move(answered);

    Object& backdrop = window.AddChild("Shade").Add<Rect>().Stretch().object();
    auto& shade = backdrop.Add<Image>();
    shade.solid = shade.blocksPointer = true;
    shade.color = kShade;

    // The box that is scaled measures 378 by 408, the card plus 14 on each side, so the card keeps
    // a margin at the edge of the screen.
    Object& fitted = AddBox(window, "Fitted", {0, 0}, kCardSize + 2 * kScreenMargin);
    fitted.Add<ScaleToFit>();
    FillCard(AddBox(fitted, "Card", {0, 0}, kCardSize), *this);
  });
}

}  // namespace lollimar

// The pages that ask the player something: to rate, to write to us, to update, whether to quit.
#include <optional>

#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/ui/graphics.h"
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"
#include "shell/screens/ui_assistant.h"
#include "shell/services/service_assistant.h"

namespace lollimar {
namespace {

// Builds the popups for rating, feedback, quitting and updating. Feedback and quitting share the
// card made by AddQuestion, while the other two lay out their own. The buttons pass the player's
// answer to the ServiceAssistant or simply go back a page. That assistant must be on the stage
// before AddPromptPages runs, because the update page hands its panel to it.
constexpr float kQuestionCardHeight = 420;
constexpr Vec2 kMainButtonSize{260, 70};

// Called inside the buttons' actions, so main is looked up at each press and not while the pages
// are being built.
ServiceAssistant& App() { return *ServiceAssistant::main; }

// One of the two buttons along a card's lower edge: the first for -1, the second for 1.
Button& AddAnswer(Object& card, float side, std::string name, const char* term, kit::Tone tone) {
  // The centres lie at x -88 and 88, and each button is 168 wide, which leaves 8 between the two.
  return kit::TextButton(card, std::move(name), term, {88 * side, 66}, {168, 62}, tone,
                         Anchor::kBottom);
}

// The page's name is also the start of its terms, so a new question needs texts at that name with
// "/Title" and "/Question". The card is returned for the caller to add the answers.
Object& AddQuestion(Stage& stage, const std::string& page, const char* mascot) {
  Object& card = stage.AddPopup(page, page + "/Title", kQuestionCardHeight).card;
  kit::Picture(card, "Mascot", mascot, {0, 90}, {140, 150});
  kit::Paragraph(card, "Question", Translate(page + "/Question"), {0, -44}, {336, 110},
                 kit::kBody.Sized(18));
  stage.AddPopupPage(page, Scenery::Map);
  return card;
}

void AddRateItPage(Stage& stage) {
  Object& card = stage.AddPopup(Pages::kRateIt, "RateIt/Title", 500).card;
  kit::Picture(card, "Mascot", "ui/mascot_cheer", {0, 144}, {116, 124});
  for (int star = 0; star < 5; ++star) {
    const auto place = static_cast<float>(star);
    // The five stars stand at x -112 to 112 and pop in from left to right, the last after 0.47 s.
    // They are plain pictures, so pressing one chooses nothing.
    Image& picture = kit::Picture(card, "Star", "ui/star", {56 * (place - 2), 56}, {54, 54});
    kit::PlayWhenShown(picture.object(), kit::PopIn(0.15F + 0.08F * place));
  }
  kit::Paragraph(card, "Question", Translate("RateIt/Question"), {0, -18}, {336, 84});

  kit::OnClick(
      kit::TextButton(card, "Rate", "RateIt/Rate", {0, -106}, kMainButtonSize, kit::Tone::Green),
      [] {
        // The rating is asked for first, and then this action leaves the page itself. Feedback,
        // Later and the close button only call the assistant.
        App().RateIt(true);
        UIAssistant::main->ShowPreviousPage(0);
      });
  kit::OnClick(AddAnswer(card, -1, "Feedback", "RateIt/Feedback", kit::Tone::Blue),
               [] { App().ShowFeedback(); });
  kit::OnClick(AddAnswer(card, 1, "Later", "RateIt/Later", kit::Tone::Blue),
               [] { App().Later(""); });
  // Closing counts as Later too; the argument tells the two apart.
  kit::OnClick(kit::CloseButton(card), [] { App().Later("Close"); });
  stage.AddPopupPage(Pages::kRateIt, Scenery::Map);
}

void AddFeedbackPage(Stage& stage) {
  Object& card = AddQuestion(stage, Pages::kFeedback, "ui/mascot_sad");
  kit::OnClick(AddAnswer(card, -1, "NoThanks", "Feedback/NoThanks", kit::Tone::Pink),
               [] { App().NoThanks(); });
  kit::OnClick(AddAnswer(card, 1, "EmailUs", "Feedback/EmailUs", kit::Tone::Green), [] {
    App().EmailUs(true);
    UIAssistant::main->ShowPreviousPage(0);
  });
  kit::OnClick(kit::CloseButton(card), [] { App().Later(Pages::kFeedback); });
}

// The quit question promises that the progress is saved only while the disk takes the saves.
class QuitQuestion : public Component {
 private:
  // Sets the text as soon as the page is shown, without waiting for the next update.
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    const bool failed = Prefs().LastSaveFailed();
    // Nothing has been shown the first time, so the text is then set in either case. After that it
    // is translated again only when saving starts or stops failing while the question is open.
    if (shown_ && *shown_ == failed) return;
    shown_ = failed;
    object().Require<Text>().text = Translate(failed ? "Quit/QuestionUnsaved" : "Quit/Question");
  }

  // Which of the two texts stands there now, true for the unsaved one. Empty until the first is
  // set.
  std::optional<bool> shown_;
};

void AddQuitPage(Stage& stage) {
  Object& card = AddQuestion(stage, Pages::kQuit, "ui/mascot_sad");
  // Found by the name that AddQuestion gives it. The component replaces the text written there, so
  // both have to keep to the same name.
  card.Find("Question")->Add<QuitQuestion>();
  kit::OnClick(AddAnswer(card, -1, "Quit", "Quit/Quit", kit::Tone::Pink), [] { App().QuitGame(); });
  kit::GoesBack(AddAnswer(card, 1, "Stay", "Quit/Stay", kit::Tone::Green));
  kit::GoesBack(kit::CloseButton(card));
}

// It may come up during a level, whose clock it then stops.
void AddUpdatePage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kUpdate, "Update/Title", 480);
  Object& card = popup.card;
  auto& page = popup.panel.Add<UpdatePage>();
  kit::Picture(card, "Gift", "ui/gift", {0, 144}, {96, 96});
  // The headline is created empty and the note below with a default text; UpdatePage holds both
  // and can set them.
  page.UpdateDescription1 =
      kit::Paragraph(card, "Headline", "", {0, 56}, {336, 72}, kit::kHeading.Sized(19));
  Object& well = kit::Picture(card, "Well", "ui/inset", {0, -52}, {344, 130}).object();
  page.UpdateDescription2 = kit::Paragraph(well, "Note", Translate("Update/DefaultNote"), {0, 0},
                                           {316, 110}, kit::kBody.Sized(16));
  kit::OnClick(kit::TextButton(card, "Update", "Update/Update", {0, -168}, kMainButtonSize,
                               kit::Tone::Green),
               [] { App().UpdateClicked(); });
  page.CloseButton = kit::GoesBack(kit::CloseButton(card)).object();

  stage.Find<ServiceAssistant>()._updatePage = popup.panel;
  // The other three pages belong to the map's scenery. Either lets this one open over a level as
  // well.
  stage.AddPopupPage(Pages::kUpdate, Scenery::Either, 0.0F);
}

}  // namespace

void AddPromptPages(Stage& stage) {
  AddRateItPage(stage);
  AddFeedbackPage(stage);
  AddQuitPage(stage);
  AddUpdatePage(stage);
}

}  // namespace lollimar

// The friends' leaderboard.
#include "scene/builders.h"
#include "scene/kit.h"
#include "scene/stage.h"
#include "shell/screens/page_names.h"
#include "social/leaderboard/leaderboard_rows.h"
#include "social/leaderboard/leaderboard_ui.h"

namespace lollimar {
namespace {

// Builds the leaderboard popup: a well that holds the scrolling list and two messages, and a row
// with the login and invite buttons beneath. LeaderboardUI, on the popup's panel, receives handles
// to all of these. The list makes its rows through BuildRow, which lays out an empty cell and
// leaves its parts in a PlayerCellView to be filled with a player's data.
constexpr float kCardHeight = 500;
constexpr Vec2 kWellSize{356, 356};
constexpr Vec2 kWellSpot{0, 28};
constexpr Vec2 kButtonSize{170, 60};
constexpr float kButtonsY = -192;

// A small picture with a number after it.
Text& AddFigure(Object& row, const char* name, const Sprite& icon, float x, float width) {
  constexpr float kY = -14;
  kit::Picture(row, "Icon", icon, {x, kY}, {24, 24});
  // The label is placed by its centre, so half its width is added to make it start at x + 15,
  // three units past the icon's edge. For the stars, x = -35 and width 34 give a centre of -3 and
  // a span from -20 to 14.
  Text& figure =
      kit::Label(row, name, "", {x + 15 + width / 2, kY}, {width, 26}, kit::kHeading.Sized(15));
  figure.align = TextAlign::Left;
  return figure;
}

void BuildRow(Object& cell) {
  auto& view = cell.Add<PlayerCellView>();
  // Two units at the top and two at the bottom leave a gap of 4 between neighbouring cards.
  Object& row = kit::Fill(cell, "Row", {.top = 2, .bottom = 2});
  row.Add<Image>("ui/card");
  // Made straight after the plain card, so the gold one hides it yet stays beneath everything else
  // in the row.
  view.ownMark = kit::Fill(row, "Own").Add<Image>("ui/card_gold").object();

  // The medals have their numbers on them, and cover the one that the plain ring shows.
  constexpr Vec2 kRankSpot{-136, 1};
  view._playerRank = kit::Label(row, "Rank", "", kRankSpot, {24, 24}, kit::kHeading.Sized(17));
  view._playerBadge = kit::Picture(row, "Badge", {}, kRankSpot, {50, 50});
  view._goldBadge = "ui/medal_gold";
  view._silverBadge = "ui/medal_silver";
  view._bronzeBadge = "ui/medal_bronze";
  view._defaultBadge = "ui/medal_plain";

  constexpr Vec2 kFaceSpot{-81, 1};
  view.noFace = "ui/avatar_placeholder";
  view._playerAvatar = kit::Picture(row, "Face", {}, kFaceSpot, {47, 47});
  // Drawn after the face and 9 units larger, so it covers the picture's edges.
  kit::Picture(row, "Frame", "ui/avatar_frame", kFaceSpot, {56, 56});

  view._playerNameText = kit::Label(row, "Name", "", {30, 16}, {152, 28}, kit::kHeading.Sized(16));
  view._playerNameText->align = TextAlign::Left;
  view._playerStars = AddFigure(row, "Stars", "ui/star", -35, 34);
  view._playerScore = AddFigure(row, "Score", "ui/trophy", 29, 62);

  kit::Label(row, "Caption", Translate("Leaderboard/Level"), {133, 18}, {50, 20},
             kit::kBody.Sized(11));
  view._playerLevel = kit::Label(row, "Level", "", {133, -7}, {48, 36},
                                 kit::kHeading.Sized(25).Colored(kit::kRaspberry));
}

Object& AddList(Object& well) {
  Object& holder = kit::Fill(well, "Ranking");
  // The wider right inset keeps the rows clear of the scroll track, which is a sibling of this
  // window and so doesn't move with its contents.
  Object& window = kit::Fill(holder, "List", {.left = 7, .top = 6, .right = 15, .bottom = 6});
  window.Add<Image>();
  auto& list = window.Add<ListView>();
  list.buildCell = BuildRow;

  Object& track = kit::Node(holder, "Track", {-9, 0}, {4, kWellSize.y - 36}, Anchor::kRight);
  Object& thumb = kit::Fill(track, "Thumb");
  kit::Shade(thumb, kit::kCaramel);
  thumb.SetActive(false);
  list.thumb = thumb.rect();

  auto& rows = holder.Add<LeaderboardScrollerController>();
  // The controller sits on the holder, above both the list and the note for an empty one.
  rows.myScroller = list;
  rows.emptyNote =
      kit::Paragraph(holder, "Empty", Translate("Leaderboard/Waiting"), {0, 0}, {300, 90}).object();
  return holder;
}

// The text is a child of the mascot, so switching the picture's object on or off takes the words
// with it. Its -160 counts from the mascot, which puts it at 72 - 160 = -88 in the well.
Image& AddMessage(Object& well, const Sprite& mascot, const char* term) {
  Image& picture = kit::Picture(well, "Mascot", mascot, {0, 72}, {150, 160});
  kit::Paragraph(picture.object(), "Message", Translate(term), {0, -160}, {316, 140});
  return picture;
}

}  // namespace

void AddLeaderboardPage(Stage& stage) {
  const Popup popup = stage.AddPopup(Pages::kLeaderboard, "Leaderboard/Title", kCardHeight);
  kit::GoesBack(kit::CloseButton(popup.card));
  auto& ui = popup.panel.Add<LeaderboardUI>();

  Object& well = kit::Picture(popup.card, "Well", "ui/inset", kWellSpot, kWellSize).object();
  ui._scrollRect = AddList(well);
  ui.loginPitch = AddMessage(well, "ui/mascot_cheer", "Leaderboard/Pitch").object();
  ui._noConnexionIcon = AddMessage(well, "ui/mascot_sad", "Leaderboard/Offline");

  // Two buttons and their gap take 170 + 10 + 170 = 350 of the 356 units.
  Object& buttons = kit::Node(popup.card, "Buttons", {0, kButtonsY}, {kWellSize.x, kButtonSize.y});
  buttons.Add<Stack>(Stack::Axis::LeftToRight, 10);
  ui._buttonLoginFacebook =
      kit::TextButton(buttons, "Login", "Social/Login", {0, 0}, kButtonSize, kit::Tone::Green);
  ui._buttonInviteFriends =
      kit::TextButton(buttons, "Invite", "Social/Invite", {0, 0}, kButtonSize, kit::Tone::Blue);

  stage.AddPopupPage(Pages::kLeaderboard, Scenery::Map);
}

}  // namespace lollimar

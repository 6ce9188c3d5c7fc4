/*
 * Checks the layout of the field and its popups in several window shapes, and how pages follow one
 * another from the field. The fixture starts a level, resizes the window and compares boxes in
 * screen pixels: the board's comes from the camera, those of buttons and pictures from their
 * rects. InView is the shared yardstick and depends on the current page and platform, since a
 * banner may take a strip off the bottom. The platform therefore has to be set before a level is
 * started, and the page must have settled before anything is measured.
 */
#include <fmt/core.h>

#include "board/levels/level_profile.h"
#include "board/view/game_camera.h"
#include "engine/core/scene.h"
#include "engine/services/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "profile/profile_assistant.h"
#include "shell/layout/banner_room.h"
#include "shell/screens/cpanel.h"
#include "shell/screens/ui_assistant.h"
#include "support/board_fixture.h"

namespace lollimar {
namespace {

// Upright, square and wide windows, with two that miss the square by 50 pixels on either side,
// where a layout that depends on the orientation would switch.
constexpr std::array kWindows{"360x640", "540x960",  "800x800", "850x800",
                              "800x850", "1024x768", "1280x720"};
constexpr std::array kPlatforms{Platform::Linux, Platform::Android, Platform::WindowsStore};

// The comparisons are strict, so boxes that only touch do not overlap: one that ends at x = 10 and
// one that begins there are apart.
bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What the board and the buttons have to stay within.
bool InView(const Box& box) {
  // Linux has no banner, and elsewhere it counts only on pages that it belongs on. Screen y grows
  // upwards, so the banner's height becomes the lower edge of the usable area.
  const bool banner = DeviceInfo().platform != platform::RuntimePlatform::LinuxPlayer &&
                      UIAssistant::BannerBelongsOn(UIAssistant::main->GetCurrentPage());
  const Box view{{0, banner ? BannerRoom::HeightPixels() : 0}, Screen::Size()};
  return view.Contains(box.min) && view.Contains(box.max);
}

// With its rim.
Box BoardOnScreen() {
  // Half the board's size in world units, measured from the origin at its centre: 0.35 for each
  // cell plus 0.1 for the rim. A board of 9 by 8 reaches 3.25 sideways and 2.9 up and down.
  const Vec2 reach = Vec2(LevelProfile::main->width, LevelProfile::main->height) * 0.35F + 0.1F;
  return {GameCamera::cam->WorldToScreen(-reach), GameCamera::cam->WorldToScreen(reach)};
}

std::vector<Image*> Pictures(const std::string& below) {
  return Handle(Scene::Current().FindObject(below))->GetAll<Image>();
}

class FieldPages : public Board {
 protected:
  void Resize(const std::string& window) {
    Do("resize " + window);
    Wait(0.1);
  }

  // The one move swaps the green chip with the red one to its right. That lines up three reds, one
  // of them on the jelly, so the target is met with the last move.
  void Win(const std::string& starScores) {
    Play({"r rj g r p p o p"}, R"("target": "Jelly", "limit": 1, )" + starScores);
    Do("swipe 3 0 Left");
    WaitForPage("YouWin");
    Settle();
  }

  void ExpectButtonsInView() {
    for (const char* window : kWindows) {
      Resize(window);
      for (const Button* button : Scene::Current().FindAll<Button>()) {
        // Buttons of other panels are in the scene too, so only those whose panel is the current
        // page are judged. Each button found must sit below a CPanel, as the result of the search
        // is used unchecked.
        if (button->object().GetInParents<CPanel>()->object().name != Page()) continue;
        EXPECT_TRUE(InView(button->object().rect()->WorldBox()))
            << button->object().name << " on " << Page() << " at " << window;
      }
    }
  }
};

TEST_F(FieldPages, EveryBoardStaysClearOfTheDisplaysAndTheBanner) {
  for (const Platform platform : kPlatforms) {
    for (const auto& [width, height] : {std::pair(5, 5), {12, 12}, {12, 5}, {5, 12}, {9, 8}}) {
      setup.options.platform = platform;
      std::string row;
      // One cell's text is repeated for each column, and Drawing then repeats the row for the
      // height.
      for (int x = 0; x < width; ++x) row += "?v ";
      Play(Drawing(height, row));
      Settle();
      for (const char* window : kWindows) {
        SCOPED_TRACE(fmt::format("{}x{} at {} on platform {}", width, height, window,
                                 static_cast<int>(platform)));
        Resize(window);
        const Box board = BoardOnScreen();
        EXPECT_TRUE(InView(board));
        // Staying clear of everything would be easy for a tiny board. So the board must also fill
        // more than 45 percent of the window in one direction; the larger share counts, because a
        // board of 12 by 5 cannot fill both.
        const Vec2 share = board.size() / Screen::Size();
        EXPECT_GT(std::max(share.x, share.y), 0.45F);
        for (const char* panel : {"FieldDisplays", "FieldControls"}) {
          for (const Image* picture : Pictures(panel)) {
            const Box box = picture->object().rect()->WorldBox();
            EXPECT_TRUE(InView(box) && !Overlap(box, board)) << picture->object().name;
          }
        }
      }
    }
  }
}

TEST_F(FieldPages, NoBannerCoversAPopupsButtons) {
  // A platform with a banner is needed here, since InView leaves it out on Linux.
  setup.options.platform = Platform::Android;
  Win(R"("firstStarScore": 1)");
  ExpectButtonsInView();

  Play({"r r g r"});
  Tap("Pause");
  ExpectButtonsInView();
  Tap("Resume");
  session().ShowLosePopup();
  Settle();
  ExpectButtonsInView();
}

TEST_F(FieldPages, TheBackKeyPausesResumesAndLeavesAFinishedLevel) {
  Play({"r r g r"});
  // The same key opens the pause and closes it again.
  for (const char* page : {"Pause", "Field"}) {
    Do("key Escape");
    Settle();
    EXPECT_EQ(Page(), page);
  }
  session().ShowLosePopup();
  Settle();
  Do("key Escape");
  WaitForPage("LevelList");
}

TEST_F(FieldPages, TheWinShowsItsStarsAndOffersTheTrophyOnlyForABestScore) {
  Win(R"("firstStarScore": 1, "secondStarScore": 2)");
  const std::vector<Image*> pictures = Pictures("YouWin");
  // Only live pictures with the star sprite are counted. The match reaches the two thresholds
  // given.
  EXPECT_EQ(std::ranges::count_if(pictures,
                                  [](const Image* each) {
                                    return each->live() && each->sprite == Sprite("ui/star");
                                  }),
            2);
  Tap("BestScore");
  EXPECT_EQ(Page(), "YouWinBestScore");

  // A stored best of 5000 is far above what this one-move level yields, so the second win must
  // show the old best and offer no trophy.
  ProfileAssistant::LoadedProfile()->SaveLevelScore(1, 5000);
  Do("tap Retry");
  WaitForPage("LevelSelectedPopup");
  Settle();
  Tap("Start");
  Do("swipe 3 0 Left");
  WaitForPage("YouWin");
  Settle();
  EXPECT_FALSE(HasButton("BestScore"));
  EXPECT_TRUE(Shows("Best: 5000"));

  Do("tap Next");
  WaitForPage("LevelSelectedPopup");
  EXPECT_EQ(LevelProfile::main->level, 2);
}

}  // namespace
}  // namespace lollimar

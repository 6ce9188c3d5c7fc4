/*
 * Draws small frames and checks the pixels, the bitmaps reused and the patches reported. Tests
 * that want one finished image go through Capture, often by way of the fixture's Paint, and read
 * it with At or Ink. Tests of what happens from frame to frame call painter.Paint on a canvas
 * instead, which returns true once the frame has come to rest. The fixture's painter lives for a
 * whole test, so what it keeps from earlier frames counts; where a reference must not depend on
 * that, a fresh Painter makes it.
 */
#include "desktop/sdl/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "desktop/sdl/patching_canvas.h"
#include "desktop/sdl/picture_codec.h"
#include "desktop/sdl/sdl_backends.h"
#include "support/log_check.h"
#include "support/process.h"
#include "support/virtual_screen.h"

namespace lollimar::desktop {
namespace {

using platform::DrawList;
using platform::DrawPicture;
using platform::DrawText;
using platform::Picture;
using platform::PicturePtr;

// Notes which bitmaps the painter uses.
struct RecordingCanvas : Canvas {
  void Clear(Color /*color*/) override {}
  void Draw(const Stamp& stamp, const Box& /*clip*/) override { bitmaps.insert(stamp.bitmap); }
  std::set<BitmapPtr> bitmaps;
};

// The height follows from the byte count: 8 bytes at width 2 give 8 / 4 / 2 = 1 row. The bytes
// must fill whole rows, as the division drops any rest.
PicturePtr Pixels(int width, std::vector<std::uint8_t> rgba) {
  const Vec2 size(width, rgba.size() / 4 / width);
  return std::make_shared<Picture>(Picture{.size = size, .rgba = std::move(rgba)});
}

Color At(const Picture& picture, int x, int y) {
  const std::uint8_t* rgba = &picture.rgba[(y * static_cast<std::size_t>(picture.size.x) + x) * 4];
  return {rgba[0] / 255.F, rgba[1] / 255.F, rgba[2] / 255.F, rgba[3] / 255.F};
}

// The box round everything that is not transparent.
Box Ink(const Picture& picture) {
  // The box starts inside out, so the first pixel found sets all four sides; with none found it
  // stays that way and its size is negative. A pixel counts from half alpha up, which leaves out
  // the faint rim of soft edges.
  Box ink{picture.size, {0, 0}};
  for (int y = 0; y < static_cast<int>(picture.size.y); ++y) {
    for (int x = 0; x < static_cast<int>(picture.size.x); ++x) {
      if (At(picture, x, y).a < 0.5F) continue;
      ink.min = {std::min<float>(ink.min.x, x), std::min<float>(ink.min.y, y)};
      ink.max = {std::max<float>(ink.max.x, x + 1), std::max<float>(ink.max.y, y + 1)};
    }
  }
  return ink;
}

class PainterTest : public testing::Test {
 protected:
  PicturePtr Paint(Vec2 size, std::vector<platform::DrawCommand> commands) {
    return painter.Capture({size, kTransparent, std::move(commands)});
  }

  LogCheck log;
  std::unique_ptr<platform::Pictures> art = MakePictures();
  Painter painter{BuiltAssets()};
};

// The picture is one red and one blue pixel stretched to 10 by 10. A clockwise quarter turn brings
// its left side to the top, so both top corners are red. Tinting multiplies: red times blue is
// black. Adding to the green ground gives 1, 1, 0 on the red side.
TEST_F(PainterTest, TurnsFlipsTintsAddsAndClips) {
  const PicturePtr redThenBlue = Pixels(2, {255, 0, 0, 255, 0, 0, 255, 255});
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  const Color green{0, 1, 0, 1};
  const struct {
    const char* name;
    DrawPicture shape;
    Color topLeft, topRight;
  } cases[] = {
      {"plain", {}, red, blue},
      {"flipped", {.flipX = true}, blue, red},
      {"clockwise", {.at = {.angle = 90}}, red, red},
      {"anticlockwise", {.at = {.angle = -90}}, blue, blue},
      {"tinted", {.color = blue}, {0, 0, 0, 1}, blue},
      {"added", {.blend = platform::Blend::Add}, {1, 1, 0, 1}, {0, 1, 1, 1}},
  };
  for (auto [name, shape, topLeft, topRight] : cases) {
    SCOPED_TRACE(name);
    shape.picture = redThenBlue;
    shape.at.center = {5, 5};
    shape.at.size = {10, 10};
    const PicturePtr shot = painter.Capture({{10, 10}, green, {{shape, Box{{0, 0}, {10, 6}}}}});
    EXPECT_EQ(At(*shot, 0, 0), topLeft);
    EXPECT_EQ(At(*shot, 9, 0), topRight);
    EXPECT_EQ(At(*shot, 9, 6), green);
  }
}

TEST_F(PainterTest, SlantedEdgesAreSoftAndTakeNoColourFromInvisiblePixels) {
  const PicturePtr whiteThenNothing = Pixels(2, {255, 255, 255, 255, 0, 0, 0, 0});
  const PicturePtr shot =
      Paint({40, 40}, {{DrawPicture{whiteThenNothing, {{20, 20}, {24, 24}, 30}}}});
  std::set<float> alphasOnLeftEdge;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const Color pixel = At(*shot, x, y);
      // The invisible half is black, so any of its colour mixed in would pull red below 1 where
      // alpha is above 0.
      EXPECT_TRUE(pixel.a == 0 || pixel.r == 1) << x << "," << y;
      if (x < 10) alphasOnLeftEdge.insert(pixel.a);
    }
  }
  EXPECT_GT(alphasOnLeftEdge.size(), 5U);
}

TEST_F(PainterTest, TranslucentTilesMeetWithoutGapOrOverlap) {
  const PicturePtr tile = Pixels(1, {255, 255, 255, 128});
  for (const float side : {17.37F, 20.5F, 300.41F}) {
    for (const float scroll : {0.F, 0.3F, 0.5F, 0.8F}) {
      std::vector<platform::DrawCommand> row;
      for (float x = -scroll; x < 1000; x += side) {
        row.push_back({DrawPicture{tile, {{x + side / 2, 0}, {side, side}}}});
      }
      const PicturePtr shot = Paint({900, 1}, row);
      // Where two translucent tiles overlap alpha rises, and where they leave a gap it falls, so
      // one value along the whole row rules out both.
      for (int x = 0; x < 900; ++x) ASSERT_EQ(At(*shot, x, 0), At(*shot, 0, 0)) << side << " " << x;
    }
  }
}

TEST_F(PainterTest, NineSliceKeepsItsCornersAndHasNoSeams) {
  const auto panel = [&](Vec2 size) {
    return Paint(size, {{DrawPicture{.picture = art->Find("ui/panel"),
                                     .at = {size / 2.F, size},
                                     .color = kWhite.WithAlpha(0.5F),
                                     .sliceScale = 1.13F}}});
  };
  const PicturePtr small = panel({200, 200});
  const PicturePtr large = panel({431, 307});
  for (int i = 0; i < 50; ++i) EXPECT_EQ(At(*small, i, i), At(*large, i, i));
  // At half alpha, slices that overlap would show as about 0.75 and a gap as less than 0.5.
  for (int x = 30; x < 400; ++x) ASSERT_NEAR(At(*large, x, 150).a, 0.5F, 0.01F) << x;
}

TEST_F(PainterTest, TextIsCentredAndShrunkIntoItsBox) {
  const Box box{{50, 30}, {250, 90}};
  const auto inkOf = [&](std::string words, bool wrap) {
    // The words are laid out in 100 by 30 and placed at 200 by 60, so the painter also has to
    // scale them by two.
    const DrawText text{.text = std::move(words),
                        .box = box.size() / 2.F,
                        .fontSize = 15,
                        .wrap = wrap,
                        .at = {box.center(), box.size()}};
    return Ink(*Paint({300, 120}, {{text}}));
  };
  EXPECT_NEAR(inkOf("HOME", false).center().x, box.center().x, 2);
  EXPECT_NEAR(inkOf("HOME", false).center().y, box.center().y, 1.5F);

  for (const char* words : {"Clear all the jelly before you run out of moves",
                            "هل تريد أن تلعب المستوى 13 مرة أخرى اليوم؟"}) {
    const Box line = inkOf(words, false);
    const Box wrapped = inkOf(words, true);
    EXPECT_NEAR(line.size().x, box.size().x, 4);
    EXPECT_GT(wrapped.size().y, 2 * line.size().y);
    EXPECT_TRUE(box.Contains(wrapped.min + 2.F) && box.Contains(wrapped.max - 2.F)) << words;
  }
}

TEST_F(PainterTest, AnimatedScaleReusesBitmapsAndComesToRestSharp) {
  const auto frameAt = [&](float scale) {
    const platform::Placement at{{100, 100}, Vec2(120, 64) * scale};
    return DrawList{
        {200, 200},
        kWhite,
        {{DrawPicture{.picture = art->Find("ui/button_green"), .at = at, .sliceScale = scale}},
         {DrawPicture{.picture = art->Find("ui/star"), .at = at}},
         {DrawText{.text = "Play", .box = {120, 64}, .fontSize = 24, .at = at}}}};
  };
  RecordingCanvas canvas;
  // The scale swings between 0.7 and 1.3. With three shapes, 9 bitmaps leave three for each on
  // average, where a new one per shape and frame would make 180.
  for (float t = 0; t < 60; ++t) painter.Paint(frameAt(1 + 0.3F * std::sin(t / 5)), canvas);
  EXPECT_LE(canvas.bitmaps.size(), 9U);

  EXPECT_FALSE(painter.Paint(frameAt(1.07F), canvas));
  EXPECT_TRUE(painter.Paint(frameAt(1.07F), canvas));
  EXPECT_EQ(painter.Capture(frameAt(0.9F))->rgba,
            Painter(BuiltAssets()).Capture(frameAt(0.9F))->rgba);
}

TEST_F(PainterTest, LargeArtShowsAtOnceAndComesToRestSharp) {
  const DrawList frame{
      {300, 300}, kWhite, {{DrawPicture{art->Find("map/meadow"), {{150, 150}, {512, 1200}}}}}};
  // The reference comes from a painter of its own, so that the one under test still meets the
  // meadow for the first time.
  const PicturePtr sharp = Painter(BuiltAssets()).Capture(frame);
  Bitmap shown(300, 300);
  SoftwareCanvas canvas(shown);

  EXPECT_FALSE(painter.Paint(frame, canvas));
  EXPECT_LT(Difference(*ToPicture(shown), *sharp), 0.1);
  ASSERT_TRUE(Eventually([&] { return painter.Paint(frame, canvas); }));
  EXPECT_EQ(Difference(*ToPicture(shown), *sharp, 0), 0);
}

TEST_F(PainterTest, PatchingPaintsLittleAndLeavesNothingStale) {
  DrawList frame{{300, 300},
                 kWhite,
                 {{DrawPicture{art->Find("ui/star"), {{60, 60}, {64, 64}}}},
                  {DrawPicture{art->Find("ui/mascot_happy"), {{70, 70}, {64, 64}}}}}};
  // This refers to the slot and not to the shape: after the swap it is the star, and after
  // pop_back it refers to nothing. The changes build on each other, so those that use it must come
  // before the last two.
  auto& top = std::get<DrawPicture>(frame.commands[1].shape);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"moved", [&] { top.at.center.x += 20; }},
      {"flipped", [&] { top.flipX = true; }},
      {"turned", [&] { top.at.angle = 180; }},
      {"faded", [&] { top.color.a = 0.5F; }},
      {"added", [&] { top.blend = platform::Blend::Add; }},
      {"replaced", [&] { top.picture = art->Find("ui/mascot_sad"); }},
      {"clipped",
       [&] {
         frame.commands[1].clip = Box{{0, 0}, {90, 90}};
       }},
      {"reordered", [&] { std::swap(frame.commands[0], frame.commands[1]); }},
      {"removed", [&] { frame.commands.pop_back(); }},
  };
  PatchingCanvas canvas;
  canvas.Resize(300, 300);
  const auto paintedPixels = [&] {
    painter.Paint(frame, canvas);
    float pixels = 0;
    for (const Box& patch : canvas.Finish()) pixels += patch.size().x * patch.size().y;
    return pixels;
  };

  // The first frame fills all 90000 pixels and an unchanged one none; each change may then cost at
  // most 16384.
  EXPECT_EQ(paintedPixels(), 300 * 300);
  EXPECT_EQ(paintedPixels(), 0);
  for (const auto& [name, change] : changes) {
    change();
    EXPECT_LE(paintedPixels(), 128 * 128) << name;
    // A full capture of the same frame shows up whatever a patch missed.
    EXPECT_EQ(Difference(*ToPicture(canvas.picture()), *painter.Capture(frame), 1), 0) << name;
  }
}

TEST_F(PainterTest, LetsGoOfPicturesThatAreNoLongerDrawn) {
  // Weak pointers let the test watch the pictures without keeping them alive.
  std::vector<std::weak_ptr<const Picture>> drawn;
  for (int i = 0; i < 30; ++i) {
    const PicturePtr megabyte = Pixels(512, std::vector<std::uint8_t>(1 << 20, 255));
    drawn.push_back(megabyte);
    Paint({8, 8}, {{DrawPicture{megabyte, {{4, 4}, {8, 8}}}}});
  }
  EXPECT_TRUE(drawn.front().expired());
  // The last picture has no owner left in the test, so it is the painter that still holds it.
  EXPECT_FALSE(drawn.back().expired());
}

// Nothing is compared: the test passes if each Paint returns. Each odd number is tried as a
// position, a width, both sides of a turned shape and an angle, and the text holds a byte that is
// not valid UTF-8.
TEST_F(PainterTest, SurvivesDegenerateShapes) {
  for (const float odd : {0.F, -5.F, 1e-9F, 0.4F, 1e30F, INFINITY, NAN}) {
    for (const platform::Placement& at : {platform::Placement{{odd, 10}, {20, 20}},
                                          {{10, 10}, {odd, 20}},
                                          {{10, 10}, {odd, odd}, 45},
                                          {{10, 10}, {20, 20}, odd}}) {
      Paint({20, 20}, {{DrawPicture{nullptr, at}},
                       {DrawPicture{art->Find("ui/star"), at}},
                       {DrawPicture{.picture = art->Find("ui/pill"), .at = at, .sliceScale = 1}},
                       {DrawText{.text = "\xFF\n \xE2\x80\x8F\nم",
                                 .box = {20, 20},
                                 .fontSize = 9,
                                 .outline = kWhite,
                                 .outlineWidth = 1,
                                 .at = at}}});
    }
  }
}

}  // namespace
}  // namespace lollimar::desktop

/*
 * Builds interface objects in layers: Node and Fill make a bare rectangle, Picture and Label put
 * graphics on it, and the buttons and the switch are put together from those. Every button passes
 * through AsButton, which gives it the click sound, and further actions are added with OnClick.
 * The functions return what they made, so that callers can go on configuring it. The clips at the
 * end are only descriptions of movement until PlayWhenShown attaches them to an object.
 */
#include "scene/kit.h"

#include <array>

#include "engine/animation/animator.h"
#include "shell/audio/audio_assistant.h"
#include "shell/layout/android_back_button.h"
#include "shell/layout/arabic_text_lines_wrap.h"
#include "shell/screens/ui_assistant.h"

namespace lollimar::kit {
namespace {

struct ToneLook {
  // The last part of a sprite name: "green" gives ui/button_green for a wide button and
  // ui/round_green for a round one.
  const char* name;
  Color shadow;  // the outline of a caption
};

// The tone's number is the index, so the table must keep the order of the Tone enum: Blue is 2 and
// finds "blue". A tone added without a row here makes at() throw. The table is static, so the
// returned reference stays valid.
const ToneLook& LookOf(Tone tone) {
  static constexpr std::array<ToneLook, 5> kLooks{{{"green", Color::Hex(0x17703F)},
                                                   {"pink", Color::Hex(0x9C1F55)},
                                                   {"blue", Color::Hex(0x1A5F9E)},
                                                   {"orange", Color::Hex(0xA34D0C)},
                                                   {"grey", Color::Hex(0x665A68)}}};
  return kLooks.at(static_cast<std::size_t>(tone));
}

}  // namespace

Object& Node(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  return parent.AddChild(std::move(name)).Add<Rect>().Place(position, size, anchor).object();
}

// The rectangle is stretched to its parent less the margins, so it has no size of its own to keep
// in step.
Object& Fill(Object& parent, std::string name, Insets margins) {
  return parent.AddChild(std::move(name)).Add<Rect>().Stretch(margins).object();
}

Image& Shade(Object& object, Color color) {
  auto& image = object.Add<Image>();
  image.solid = true;
  image.color = color;
  // Without this, a press on the shade would reach the buttons it covers.
  image.blocksPointer = true;
  return image;
}

Image& Picture(Object& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size,
               Vec2 anchor) {
  return Node(parent, std::move(name), position, size, anchor).Add<Image>(std::move(sprite));
}

Text& Label(Object& parent, std::string name, std::string text, Vec2 position, Vec2 size,
            const TextStyle& style, Vec2 anchor) {
  constexpr float kOutlinePerSize = 0.11F;
  auto& label = Node(parent, std::move(name), position, size, anchor).Add<Text>();
  label.text = std::move(text);
  label.fontSize = style.size;
  label.weight = style.weight;
  label.color = style.color;
  label.outline = style.outline;
  // The outline grows with the letters: size 25 gets 2.75. A style with a transparent outline,
  // such as kHeading, leaves the width as it was.
  if (style.outline.a > 0) label.outlineWidth = style.size * kOutlinePerSize;
  return label;
}

Text& Paragraph(Object& parent, std::string name, std::string text, Vec2 position, Vec2 size,
                const TextStyle& style) {
  Text& label = Label(parent, std::move(name), std::move(text), position, size, style);
  label.wrap = true;
  // The wrap flag alone is not enough for Arabic, whose lines need this component as well.
  label.object().Add<ArabicTextLinesWrap>();
  return label;
}

Button& AsButton(Object& object) {
  // The sound is the first subscriber. Later calls to OnClick add to it and do not replace it, so
  // a button must pass through here only once or it will click twice.
  return OnClick(object.Add<Button>(), [] { AudioAssistant::Shot("Click"); });
}

Button& TextButton(Object& parent, std::string name, const std::string& term, Vec2 position,
                   Vec2 size, Tone tone, Vec2 anchor) {
  const ToneLook& look = LookOf(tone);
  const std::string face = std::string("ui/button_") + look.name;
  Object& object = Picture(parent, std::move(name), face, position, size, anchor).object();
  // The caption is sized from the button's height, so a button 72 high gets letters of 25.92. Its
  // box is 32 narrower and 14 lower than the face, and raised by 3.
  Label(object, "Label", Translate(term), {0, 3}, size - Vec2(32, 14),
        {size.y * 0.36F, kWhite, look.shadow});
  return AsButton(object);
}

Button& IconButton(Object& parent, std::string name, Sprite icon, Vec2 position, float diameter,
                   Tone tone, Vec2 anchor) {
  const Vec2 size(diameter);
  const std::string face = std::string("ui/round_") + LookOf(tone).name;
  Object& object = Picture(parent, std::move(name), face, position, size, anchor).object();
  // The glyph takes 60 percent of the face and sits slightly high: on a diameter of 60 it is 36
  // wide and raised by 1.5.
  Picture(object, "Icon", std::move(icon), {0, diameter * 0.025F}, size * 0.6F);
  return AsButton(object);
}

Button& CloseButton(Object& card) {
  Button& button =
      IconButton(card, "Close", "icons/close", {-14, -14}, 52, Tone::Pink, Anchor::kTopRight);
  button.object().Add<AndroidBackButton>();
  return button;
}

Button& OkButton(Object& card) {
  Button& button =
      TextButton(card, "OK", "Common/OK", {0, 62}, {190, 64}, Tone::Green, Anchor::kBottom);
  button.object().Add<AndroidBackButton>();
  return button;
}

Slider& Switch(Object& parent, std::string name, Vec2 position) {
  constexpr Vec2 kSize{84, 38};
  constexpr float kKnobMargin = 19;
  Object& track = Picture(parent, std::move(name), "ui/slider_track", position, kSize).object();
  const Handle<Object> lit = Picture(track, "On", "ui/slider_track_on", {0, 0}, kSize).object();
  // The margins are half the track's height, which keeps the knob's centre 19 units from either
  // end and leaves it 46 units to travel.
  Object& rail = Fill(track, "Rail", {.left = kKnobMargin, .right = kKnobMargin});

  auto& slider = track.Add<Slider>();
  slider.wholeNumbers = true;
  slider.knob = Picture(rail, "Knob", "ui/slider_knob", {0, 0}, {44, 44}).object().rect();
  // Set before the subscription, so the handler is not called for it. None is needed, as the lit
  // track starts out visible and matches the value 1.
  slider.SetValue(1);
  // With whole numbers the value is 0 or 1, so anything above 0 means on. The lambda holds a
  // handle to the lit track, not a reference to a local.
  slider.onValueChanged.Subscribe(&slider, [lit](float value) { lit->SetActive(value > 0); });
  return slider;
}

Button& OnClick(Button& button, std::function<void()> action) {
  button.onClick.Subscribe(&button, std::move(action));
  return button;
}

Button& Opens(Button& button, std::string page) {
  // The page name is moved into the action, which outlives this call.
  return OnClick(button, [page = std::move(page)] { UIAssistant::main->ShowPage(page); });
}

Button& GoesBack(Button& button, int steps) {
  return OnClick(button, [steps] { UIAssistant::main->ShowPreviousPage(steps); });
}

void PlayWhenShown(Object& object, ClipPtr clip) {
  auto& animator = object.Add<Animator>();
  animator.unscaledTime = true;
  animator.playOnEnable = "Shown";
  // playOnEnable is also the key under which the clip is stored, so the two cannot drift apart.
  // Each call adds an Animator of its own.
  animator.AddClip(animator.playOnEnable, std::move(clip));
}

ClipPtr Pulse(float scale, float seconds) {
  // Begins and ends at scale 1, so the loop has no jump. By default the peak of 1.06 comes after
  // 0.6 seconds.
  return ClipBuilder(seconds)
      .Track("", Property::Scale, {{0, 1}, {seconds / 2, scale}, {seconds, 1}})
      .Loop()
      .Build();
}

ClipPtr Spin(float secondsPerTurn) {
  return ClipBuilder(secondsPerTurn)
      .Track("", Property::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}})
      .Loop()
      .Build();
}

ClipPtr PopIn(float delaySeconds) {
  const float end = delaySeconds + 0.35F;
  // PopIn(0.3) grows from nothing at 0.3 seconds and is done at 0.65. OutBack carries it a little
  // past full size before it settles.
  return ClipBuilder(end)
      .Track("", Property::Scale, {{delaySeconds, 0}, {end, 1, Ease::OutBack}})
      .Build();
}

}  // namespace lollimar::kit

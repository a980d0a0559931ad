/*
 * Builds the sprites of the hidden-object scene's interface. Most functions fill in a `Look` and
 * pass it to the shared builders for discs, panels and stars. The clock hand and the question mark
 * have shapes of their own, so they are drawn here on a `Picture`; these two look in `Resources`
 * first and register the sprite after drawing, so the drawing is skipped once the key is known.
 */
#include "content/kit/ho_panel_pictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/pictures.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace content::kit {

namespace {

using platform::Color;
using platform::Picture;
using platform::Shape;
using platform::SpritePtr;
using platform::Vec2;

constexpr int kStarSize = 260;
constexpr int kClockSize = 220;
constexpr int kClockFillSize = 180;
constexpr int kHandWidth = 16;
// Measured from its pivot the hand reaches 96 - 8 = 88 pixels, just inside the filling's radius of
// 90 when both are shown at one scale.
constexpr int kHandLength = 96;
constexpr int kHintSize = 200;
constexpr int kQuestionSize = 120;

// Sets the three effects to zero explicitly, so the result does not hang on the defaults of
// `Look`; a caller can turn one back on, as the trough does with its outline.
Look Flat(Color fill) {
  Look look;
  look.fill = fill;
  look.shine = 0;
  look.outline = 0;
  look.shadow = 0;
  return look;
}

// A thick hook of a question mark: the band between two circles over an arc.
Shape Hook(Vec2 center, float outer, float inner, float from, float to) {
  constexpr int kSteps = 24;
  std::vector<Vec2> pts;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * outer);
  }
  // The inner arc is walked backwards so that the polygon goes out along one edge and home along
  // the other; with both in the same direction its sides would cross.
  for (int i = kSteps; i >= 0; --i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * inner);
  }
  return Shape::Polygon(std::move(pts));
}

}  // namespace

SpritePtr HOResultStar() {
  Look look;
  look.fill = palette::kYellow;
  look.outline = 8;
  return Star(kStarSize, 5, look);
}

SpritePtr HOCellBack() {
  Look look;
  look.fill = palette::kCream;
  look.shine = 0.1f;
  return Panel(28, look);
}

SpritePtr HOClockFace() {
  Look look;
  look.fill = palette::kCream;
  look.outline = 8;
  return Disc(kClockSize, look);
}

SpritePtr HOClockFill() {
  return WhiteDisc(kClockFillSize);
}

SpritePtr HOClockHand() {
  const std::string key = "Kit/ho_clock_hand";
  if (auto cached = platform::Resources::Load<platform::Sprite>(key)) return cached;
  Picture p(kHandWidth, kHandLength);
  // A corner radius of half the width, 8 pixels, makes both ends half circles. The pivot at 8 / 96
  // of the height is the centre of the lower one, so that end stays in place as the hand turns.
  p.Fill(Shape::RoundedRect({0, 0, kHandWidth, kHandLength}, kHandWidth / 2.0f), palette::kOutline);
  // The lower end is the axis: half a width above the bottom edge.
  SpritePtr sprite =
      p.ToSprite(key.substr(4), 100, {0.5f, (kHandWidth / 2.0f) / static_cast<float>(kHandLength)});
  platform::Resources::RegisterAsset<platform::Sprite>(key, sprite);
  return sprite;
}

SpritePtr HOHintBack() {
  Look look;
  look.fill = palette::kTeal;
  look.outline = 8;
  return Disc(kHintSize, look);
}

SpritePtr HOHintQuestion() {
  const std::string key = "Kit/ho_hint_question";
  if (auto cached = platform::Resources::Load<platform::Sprite>(key)) return cached;
  const float s = kQuestionSize;
  Picture p(kQuestionSize, kQuestionSize);
  const Color ink = Color::White();
  // With a side of 120 the hook's lower end spans about y 47 to 64 and the stem's top is at 55, so
  // the two overlap and read as one stroke.
  const Vec2 center{0.5f * s, 0.66f * s};
  const float pi = platform::kPi;
  // From the left end over the top round to below the right side.
  const Shape hook = Hook(center, 0.27f * s, 0.13f * s, pi * 1.05f, -pi * 0.45f);
  const Shape stem = Shape::RoundedRect({0.43f * s, 0.26f * s, 0.14f * s, 0.2f * s}, 0.04f * s);
  const Shape dot = Shape::Circle({0.5f * s, 0.11f * s}, 0.08f * s);
  // Every outline goes down before the first fill. Outlining and filling shape by shape would
  // leave a dark seam where the stem meets the hook.
  for (const Shape* shape : {&hook, &stem, &dot}) p.Outline(*shape, 10, palette::kOutline);
  for (const Shape* shape : {&hook, &stem, &dot}) p.Fill(*shape, ink);
  SpritePtr sprite = p.ToSprite(key.substr(4));
  platform::Resources::RegisterAsset<platform::Sprite>(key, sprite);
  return sprite;
}

SpritePtr HOProgressTrough() {
  Look look = Flat(palette::kWoodDark);
  look.outline = 6;
  look.outlineColor = palette::kOutline;
  return Panel(20, look);
}

SpritePtr HOProgressFill() {
  Look look;
  look.fill = palette::kGrass;
  look.outline = 0;
  look.shadow = 0;
  return Panel(16, look);
}

}  // namespace content::kit

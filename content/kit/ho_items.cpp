/*
 * Paints the hidden-object items in code and offers them as sprites and as templates that build a
 * complete item. `HOItemDatabase` makes a template for each drawable type and size; a template's
 * `build` asks for picture, halo and shadow through `Cached`. That looks in the resources first
 * and otherwise takes the sprites from `Painted`, which runs `PaintItem` once for a type and size
 * and keeps the result. `PaintItem` calls the type's `Draw` function with a `Pen` and works out
 * halo and shadow from the coverage it leaves.
 */
#include "content/kit/ho_items.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/pen.h"
#include "content/kit/pictures.h"
#include "game/hidden_objects/hidden_object.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"

namespace content::kit {

namespace {

using Game::HOSize;
using Game::HOType;
using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::Rect;
using platform::Shape;
using platform::Sprite;
using platform::SpritePtr;
using platform::Vec2;

// At 100 pixels per unit the canvases are 0.8, 1.1 and 1.4 units square, the clear margin
// included.
constexpr int kSmallPixels = 80;
constexpr int kMediumPixels = 110;
constexpr int kLargePixels = 140;
constexpr float kTouchTarget = 1.2f;  // units, the smallest a child can hit
constexpr float kPixelsPerUnit = 100;
// Canvas share kept clear around the item for the halo and the shadow.
constexpr float kMargin = 0.1f;
// Lengths given as shares keep the look the same at each size: the outline is about 3.6 pixels on
// a Small canvas and 6.4 on a Large one.
constexpr float kLineShare = 1.0f / 22;  // outline thickness per canvas side
constexpr float kShadowBlurShare = 0.025f;
constexpr float kShadowDropShare = 0.03f;
constexpr float kShadowAlpha = 0.4f;
constexpr float kHaloBlurShare = 0.035f;
constexpr float kHaloGain = 3;
constexpr Color kShadowColor{0.16f, 0.1f, 0.05f, 1};
constexpr Color kHaloColor = Color::Hex(0xFFE27A);
// Sorting layer that an item's three renderers start on when it is built.
constexpr const char* kLayer = "Interactive";

// Colours the palette lacks, kept close to it.
constexpr Color kCucumber = Color::Hex(0x5E9E3A);
constexpr Color kPineapple = Color::Hex(0xF2A93B);
constexpr Color kPasta = Color::Hex(0xF7D26A);
constexpr Color kTyre = Color::Hex(0x5A4A42);
constexpr Color kPlate = Color::Hex(0xFFFBF2);
constexpr Color kOrange = Color::Hex(0xF7913C);

constexpr float kPi = platform::kPi;
constexpr float kPartShine = 0.3f;
constexpr float kShineAlpha = 0.55f;

// The white glint sits up and to the right. Its far edge is about 0.84 * r from the centre, so it
// never leaves the dark disc.
void Eye(Pen& d, float x, float y, float r) {
  d.Flat(d.Circle(x, y, r), palette::kOutline);
  d.Flat(d.Circle(x + r * 0.35f, y + r * 0.35f, r * 0.35f), Color::White());
}

// The painters work in shares of the pen's square, with y going up, and each call covers what was
// drawn before. Here the shaft hides the tops of the two teeth. The hole is a cream disc, not a
// gap, so the silhouette stays solid and no halo or shadow shows through it.
void DrawKey(Pen& d) {
  d.Part(d.Box(0.62f, 0.2f, 0.13f, 0.3f, 0.05f), palette::kYellow);
  d.Part(d.Box(0.8f, 0.26f, 0.13f, 0.24f, 0.05f), palette::kYellow);
  d.Part(d.Box(0.36f, 0.4f, 0.6f, 0.2f, 0.08f), palette::kYellow);
  d.Part(d.Circle(0.25f, 0.5f, 0.24f), palette::kYellow);
  d.Part(d.Circle(0.25f, 0.5f, 0.09f), palette::kCream, 0);
  d.Shine(0.18f, 0.62f, 0.06f, 0.035f, kShineAlpha);
}

// The two tips come before the body, which starts at x 0.12 and so covers the inner part of a tip
// that ends at 0.17.
void DrawLemon(Pen& d) {
  d.Part(d.Tilted(0.64f, 0.8f, 0.14f, 0.06f, 30), palette::kGrass);
  d.Part(d.Ellipse(0.1f, 0.46f, 0.07f, 0.06f), palette::kYellow);
  d.Part(d.Ellipse(0.9f, 0.46f, 0.07f, 0.06f), palette::kYellow);
  d.Part(d.Ellipse(0.5f, 0.46f, 0.38f, 0.28f), palette::kYellow);
  d.Shine(0.38f, 0.58f, 0.12f, 0.05f, kShineAlpha);
}

// The stem starts at 0.7, below the fruit's top at 0.78, and is drawn first, so it seems to grow
// out of the apple.
void DrawApple(Pen& d) {
  d.Part(d.Capsule(0.5f, 0.7f, 0.55f, 0.92f, 0.035f), palette::kWoodDark);
  d.Part(d.Tilted(0.68f, 0.84f, 0.14f, 0.06f, 25), palette::kGrass);
  d.Part(d.Ellipse(0.5f, 0.43f, 0.38f, 0.35f), palette::kRed);
  d.Shine(0.36f, 0.56f, 0.08f, 0.06f, kShineAlpha);
}

// The body's rounded nose ends at 0.82 + 0.13 = 0.95, which is where the propeller stands; the hub
// is drawn last, over both.
void DrawPlane(Pen& d) {
  d.Part(d.Poly({{0.08f, 0.5f}, {0.1f, 0.82f}, {0.24f, 0.82f}, {0.36f, 0.52f}}), palette::kRed);
  d.Part(d.Capsule(0.16f, 0.5f, 0.82f, 0.5f, 0.13f), palette::kRed);
  d.Part(d.Ellipse(0.16f, 0.46f, 0.12f, 0.05f), palette::kYellow);
  d.Part(d.Poly({{0.38f, 0.46f}, {0.64f, 0.46f}, {0.52f, 0.12f}, {0.38f, 0.12f}}),
         palette::kYellow);
  for (float x : {0.5f, 0.62f, 0.74f}) d.Part(d.Circle(x, 0.55f, 0.04f), palette::kSky);
  d.Part(d.Ellipse(0.95f, 0.5f, 0.035f, 0.22f), palette::kWoodDark);
  d.Part(d.Circle(0.92f, 0.5f, 0.05f), palette::kYellow);
}

// A crescent: the lower arc of one circle against that of a wider one above
// it, so the fruit is thickest in the middle and thin at its ends.
void DrawBanana(Pen& d) {
  constexpr int kSteps = 24;
  const float cx = 0.5f, outerY = 0.8f, outerR = 0.5f, innerY = 1.2f, innerR = 0.68f;
  // About 211 to 329 degrees, the lower part of the circle and even about its lowest point. The
  // fruit is 0.22 thick in the middle and about 0.13 at its ends.
  const float from = kPi * 1.17f, to = kPi * 1.83f;
  std::vector<Vec2> outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    const float x = cx + outerR * std::cos(a);
    outer.push_back({x, outerY + outerR * std::sin(a)});
    // The inner edge is taken at the same x as the outer one. The root stays real because x is at
    // most about 0.43 from the centre, less than `innerR`; a wider arc must keep to that.
    inner.push_back({x, innerY - std::sqrt(innerR * innerR - (x - cx) * (x - cx))});
  }
  std::vector<Vec2> band = outer;
  // The inner edge is added backwards so that the outline runs once round the fruit without
  // crossing itself.
  band.insert(band.end(), inner.rbegin(), inner.rend());
  // The angle grows from left to right, so the last points are the right end, with the stem, and
  // the first ones the left tip.
  const Vec2 stem = (outer.back() + inner.back()) * 0.5f;
  const Vec2 tip = (outer.front() + inner.front()) * 0.5f;
  d.Part(d.Capsule(stem.x, stem.y, stem.x + 0.01f, stem.y + 0.11f, 0.04f), palette::kWoodDark);
  d.Part(d.Poly(band), palette::kYellow);
  d.Flat(d.Circle(tip.x, tip.y, 0.03f), palette::kWoodDark);
  d.Shine(0.42f, 0.4f, 0.12f, 0.025f, kShineAlpha);
}

void DrawDrum(Pen& d) {
  d.Part(d.Box(0.14f, 0.14f, 0.72f, 0.5f, 0.08f), palette::kRed);
  const float xs[] = {0.2f, 0.35f, 0.5f, 0.65f, 0.8f};
  // Four cords between five points. Odd ones run up and even ones down, so each starts where the
  // one before it ended, at 0.22 or 0.56.
  for (int i = 0; i + 1 < 5; ++i) {
    const float y0 = i % 2 ? 0.22f : 0.56f, y1 = i % 2 ? 0.56f : 0.22f;
    d.Flat(d.Capsule(xs[i], y0, xs[i + 1], y1, 0.022f), palette::kCream);
  }
  d.Part(d.Box(0.12f, 0.1f, 0.76f, 0.1f, 0.05f), palette::kCream, 0);
  d.Part(d.Ellipse(0.5f, 0.64f, 0.37f, 0.12f), palette::kCream, 0);
  d.Part(d.Capsule(0.24f, 0.94f, 0.46f, 0.7f, 0.03f), palette::kWoodLight);
  d.Part(d.Capsule(0.76f, 0.94f, 0.54f, 0.7f, 0.03f), palette::kWoodLight);
  d.Part(d.Circle(0.46f, 0.7f, 0.05f), palette::kWoodDark);
  d.Part(d.Circle(0.54f, 0.7f, 0.05f), palette::kWoodDark);
}

// Ears and feet come before the head and body that cover their inner parts; the arms come after
// the body, to lie on it.
void DrawBear(Pen& d) {
  const Color fur = palette::kWoodLight;
  for (float x : {0.3f, 0.7f}) {
    d.Part(d.Circle(x, 0.86f, 0.1f), fur);
    d.Flat(d.Circle(x, 0.86f, 0.05f), palette::kCream);
  }
  d.Part(d.Circle(0.34f, 0.1f, 0.1f), fur);
  d.Part(d.Circle(0.66f, 0.1f, 0.1f), fur);
  d.Part(d.Ellipse(0.5f, 0.3f, 0.26f, 0.23f), fur);
  d.Flat(d.Ellipse(0.5f, 0.27f, 0.14f, 0.12f), palette::kCream);
  d.Part(d.Circle(0.24f, 0.36f, 0.09f), fur);
  d.Part(d.Circle(0.76f, 0.36f, 0.09f), fur);
  d.Part(d.Circle(0.5f, 0.66f, 0.24f), fur);
  d.Part(d.Ellipse(0.5f, 0.59f, 0.11f, 0.08f), palette::kCream, 0);
  d.Flat(d.Ellipse(0.5f, 0.63f, 0.045f, 0.032f), palette::kOutline);
  Eye(d, 0.41f, 0.72f, 0.032f);
  Eye(d, 0.59f, 0.72f, 0.032f);
}

// The hull is drawn after the mast and reaches up to 0.4, so it hides the mast's foot at 0.36.
void DrawShip(Pen& d) {
  d.Part(d.Poly({{0.5f, 0.93f}, {0.5f, 0.81f}, {0.66f, 0.87f}}), palette::kRed);
  d.Part(d.Capsule(0.5f, 0.36f, 0.5f, 0.92f, 0.025f), palette::kWoodDark);
  d.Part(d.Poly({{0.55f, 0.86f}, {0.55f, 0.44f}, {0.86f, 0.44f}}), palette::kCream);
  d.Part(d.Poly({{0.45f, 0.78f}, {0.45f, 0.44f}, {0.2f, 0.44f}}), palette::kCream);
  d.Part(d.Poly({{0.05f, 0.4f}, {0.95f, 0.4f}, {0.78f, 0.1f}, {0.22f, 0.1f}}), palette::kTeal);
  for (float x : {0.34f, 0.5f, 0.66f}) d.Part(d.Circle(x, 0.26f, 0.045f), palette::kSky, 0);
}

// The band is drawn over the lower edge of the points, and the balls sit slightly above the tips
// they cap.
void DrawCrown(Pen& d) {
  d.Part(d.Poly({{0.14f, 0.3f},
                 {0.14f, 0.78f},
                 {0.33f, 0.56f},
                 {0.5f, 0.84f},
                 {0.67f, 0.56f},
                 {0.86f, 0.78f},
                 {0.86f, 0.3f}}),
         palette::kYellow);
  for (Vec2 tip : {Vec2{0.14f, 0.8f}, Vec2{0.5f, 0.87f}, Vec2{0.86f, 0.8f}})
    d.Part(d.Circle(tip.x, tip.y, 0.055f), palette::kYellow);
  d.Part(d.Box(0.12f, 0.16f, 0.76f, 0.2f, 0.06f), palette::kYellow);
  d.Part(d.Circle(0.3f, 0.26f, 0.045f), palette::kRed);
  d.Part(d.Circle(0.5f, 0.26f, 0.05f), palette::kTeal);
  d.Part(d.Circle(0.7f, 0.26f, 0.045f), palette::kRed);
  d.Shine(0.3f, 0.48f, 0.04f, 0.08f, kShineAlpha);
}

// The leaves are a five-pointed star laid over the top of the fruit.
void DrawTomato(Pen& d) {
  d.Part(d.Ellipse(0.5f, 0.44f, 0.4f, 0.34f), palette::kRed);
  d.Part(d.Star(0.5f, 0.76f, 5, 0.17f, 0.06f), palette::kGrass);
  d.Part(d.Capsule(0.5f, 0.78f, 0.54f, 0.9f, 0.025f), palette::kGrass);
  d.Shine(0.34f, 0.54f, 0.08f, 0.05f, kShineAlpha);
}

void DrawDino(Pen& d) {
  const Color skin = palette::kGrass;
  d.Part(d.Poly({{0.03f, 0.6f}, {0.3f, 0.26f}, {0.34f, 0.48f}}), skin);
  d.Part(d.Box(0.28f, 0.06f, 0.12f, 0.22f, 0.05f), skin);
  d.Part(d.Box(0.52f, 0.06f, 0.12f, 0.22f, 0.05f), skin);
  // The spikes stand on y 0.48 and the body drawn after them reaches 0.52 at its highest, so their
  // feet are tucked behind the back.
  for (float x : {0.3f, 0.42f, 0.54f})
    d.Part(d.Poly({{x - 0.06f, 0.48f}, {x, 0.62f}, {x + 0.06f, 0.48f}}), palette::kYellow);
  d.Part(d.Capsule(0.62f, 0.38f, 0.74f, 0.7f, 0.09f), skin);
  d.Part(d.Ellipse(0.46f, 0.34f, 0.28f, 0.18f), skin);
  d.Flat(d.Ellipse(0.5f, 0.28f, 0.16f, 0.08f), Color::Lerp(skin, Color::White(), 0.45f));
  d.Part(d.Ellipse(0.8f, 0.74f, 0.15f, 0.1f), skin);
  Eye(d, 0.82f, 0.78f, 0.03f);
}

void DrawKettle(Pen& d) {
  d.Part(d.Arc(0.48f, 0.56f, 0.3f, 0.22f, kPi * 0.12f, kPi * 0.88f), palette::kWoodDark);
  d.Part(d.Poly({{0.7f, 0.3f}, {0.95f, 0.6f}, {0.88f, 0.66f}, {0.68f, 0.5f}}), palette::kTeal);
  d.Part(d.Box(0.14f, 0.1f, 0.66f, 0.52f, 0.2f), palette::kTeal);
  d.Part(d.Ellipse(0.47f, 0.62f, 0.2f, 0.06f), palette::kTeal);
  d.Part(d.Circle(0.47f, 0.7f, 0.05f), palette::kRed);
  d.Shine(0.28f, 0.42f, 0.04f, 0.1f, kShineAlpha);
}

// Fins and flame come first so that the hull covers where they join.
void DrawRocket(Pen& d) {
  d.Part(d.Ellipse(0.5f, 0.13f, 0.09f, 0.12f), kOrange);
  d.Flat(d.Ellipse(0.5f, 0.15f, 0.045f, 0.07f), palette::kYellow);
  d.Part(d.Poly({{0.36f, 0.44f}, {0.18f, 0.18f}, {0.38f, 0.24f}}), palette::kRed);
  d.Part(d.Poly({{0.64f, 0.44f}, {0.82f, 0.18f}, {0.62f, 0.24f}}), palette::kRed);
  d.Part(d.Ellipse(0.5f, 0.52f, 0.17f, 0.38f), palette::kCream);
  // The nose is the hull's own ellipse cut from y 0.74 up to its top at 0.52 + 0.38 = 0.9, so the
  // edges match. Change both calls together.
  d.Part(d.Slice(0.5f, 0.52f, 0.17f, 0.38f, 0.74f, 0.9f), palette::kRed);
  d.Part(d.Circle(0.5f, 0.52f, 0.08f), palette::kSky);
  d.Part(d.Capsule(0.5f, 0.2f, 0.5f, 0.34f, 0.035f), palette::kRed);
}

void DrawCar(Pen& d) {
  d.Part(d.Box(0.24f, 0.4f, 0.5f, 0.32f, 0.12f), palette::kRed);
  d.Part(d.Box(0.06f, 0.2f, 0.88f, 0.28f, 0.1f), palette::kRed);
  d.Part(d.Box(0.3f, 0.48f, 0.18f, 0.17f, 0.05f), palette::kSky);
  d.Part(d.Box(0.52f, 0.48f, 0.16f, 0.17f, 0.05f), palette::kSky);
  d.Flat(d.Circle(0.89f, 0.36f, 0.035f), palette::kYellow);
  // The wheels come last, over the body, and reach down to 0.08 while the body ends at 0.2.
  for (float x : {0.27f, 0.73f}) {
    d.Part(d.Circle(x, 0.2f, 0.12f), kTyre, 0.15f);
    d.Part(d.Circle(x, 0.2f, 0.05f), palette::kCream, 0);
  }
}

// Tail and legs are drawn before the body, which covers their upper ends; the dark mane goes over
// the neck.
void DrawHorse(Pen& d) {
  const Color coat = palette::kWoodLight;
  d.Part(d.Capsule(0.18f, 0.52f, 0.08f, 0.26f, 0.05f), palette::kWoodDark);
  for (float x : {0.22f, 0.34f, 0.56f, 0.68f}) d.Part(d.Box(x, 0.06f, 0.09f, 0.34f, 0.04f), coat);
  d.Part(d.Ellipse(0.46f, 0.44f, 0.3f, 0.17f), coat);
  d.Part(d.Poly({{0.74f, 0.9f}, {0.76f, 0.76f}, {0.82f, 0.8f}}), coat);
  d.Part(d.Capsule(0.66f, 0.46f, 0.74f, 0.72f, 0.09f), coat);
  d.Part(d.Tilted(0.82f, 0.72f, 0.14f, 0.08f, -35), coat);
  d.Part(d.Capsule(0.6f, 0.5f, 0.68f, 0.78f, 0.045f), palette::kWoodDark);
  Eye(d, 0.8f, 0.77f, 0.025f);
}

void DrawCucumber(Pen& d) {
  d.Part(d.Capsule(0.14f, 0.3f, 0.86f, 0.7f, 0.15f), kCucumber);
  d.Part(d.Circle(0.9f, 0.72f, 0.04f), palette::kWoodLight);
  const Color dot = Color::Lerp(kCucumber, Color::White(), 0.5f);
  for (Vec2 p : {Vec2{0.28f, 0.42f}, Vec2{0.44f, 0.46f}, Vec2{0.58f, 0.58f}, Vec2{0.72f, 0.62f},
                 Vec2{0.36f, 0.3f}, Vec2{0.62f, 0.44f}})
    d.Flat(d.Circle(p.x, p.y, 0.025f), dot);
  d.Shine(0.45f, 0.56f, 0.14f, 0.025f, kShineAlpha);
}

void DrawPineapple(Pen& d) {
  d.Part(d.Tilted(0.38f, 0.8f, 0.05f, 0.15f, 35), palette::kGrass);
  d.Part(d.Tilted(0.62f, 0.8f, 0.05f, 0.15f, -35), palette::kGrass);
  d.Part(d.Ellipse(0.5f, 0.84f, 0.06f, 0.15f), palette::kGrass);
  d.Part(d.Ellipse(0.5f, 0.38f, 0.27f, 0.33f), kPineapple);
  const Color seed = Color::Lerp(kPineapple, palette::kWoodDark, 0.55f);
  // Five rows of seeds, odd rows shifted by half a step, which gives 4, 3, 4, 3 and 4 of them.
  for (int row = 0; row < 5; ++row) {
    const float y = 0.16f + 0.11f * static_cast<float>(row);
    const float shift = row % 2 ? 0.06f : 0;
    // `half` is the room for seeds on either side at this height. It uses 0.3 for the height, less
    // than the fruit's 0.33, to keep seeds off the rim. In the lowest row, y 0.16, it is about
    // 0.184 and the outer seeds at 0.18 just fit. The clamp keeps the root valid for a row placed
    // further out.
    const float v = (y - 0.38f) / 0.3f;
    const float half = 0.27f * std::sqrt(std::max(0.0f, 1 - v * v));
    for (float x = 0.32f + shift; x < 0.72f; x += 0.12f)
      if (std::abs(x - 0.5f) < half) d.Flat(d.Star(x, y, 4, 0.035f, 0.015f), seed);
  }
}

void DrawMango(Pen& d) {
  d.Part(d.Capsule(0.34f, 0.76f, 0.3f, 0.88f, 0.025f), palette::kWoodDark);
  d.Part(d.Tilted(0.46f, 0.84f, 0.14f, 0.06f, 15), palette::kGrass);
  const Shape body = d.Tilted(0.5f, 0.45f, 0.38f, 0.28f, -35);
  // The colour runs from red at the upper left to yellow at the lower right. The end points go
  // through `At` because they are given in the pen's shares, like the shape.
  d.Part(body, Paint::Linear(d.At(0.2f, 0.8f), d.At(0.8f, 0.1f), palette::kRed, palette::kYellow));
  d.Shine(0.34f, 0.62f, 0.08f, 0.04f, kShineAlpha);
}

void DrawBall(Pen& d) {
  const Shape ball = d.Circle(0.5f, 0.5f, 0.4f);
  d.Part(ball, palette::kRed);
  d.Part(d.Slice(0.5f, 0.5f, 0.4f, 0.4f, 0.39f, 0.61f), palette::kYellow, 0);
  d.Part(d.Star(0.5f, 0.5f, 5, 0.08f, 0.04f), palette::kTeal, 0);
  // The band reaches the ball's edge, so the ball's outline is drawn again on top of it.
  d.Line(ball);
  d.Shine(0.36f, 0.72f, 0.08f, 0.05f, kShineAlpha);
}

// From the base up each ring is narrower, 0.68 down to 0.32, and overlaps the one below by 0.01,
// so no gap shows between them. The rod goes first and the ball covers its end.
void DrawToy(Pen& d) {
  d.Part(d.Capsule(0.5f, 0.2f, 0.5f, 0.86f, 0.035f), palette::kWoodDark);
  d.Part(d.Box(0.14f, 0.04f, 0.72f, 0.11f, 0.055f), palette::kWoodLight);
  d.Part(d.Box(0.16f, 0.14f, 0.68f, 0.18f, 0.09f), palette::kRed);
  d.Part(d.Box(0.22f, 0.31f, 0.56f, 0.17f, 0.085f), palette::kYellow);
  d.Part(d.Box(0.28f, 0.47f, 0.44f, 0.16f, 0.08f), palette::kTeal);
  d.Part(d.Box(0.34f, 0.62f, 0.32f, 0.14f, 0.07f), palette::kViolet);
  d.Part(d.Circle(0.5f, 0.84f, 0.1f), palette::kRed);
  d.Shine(0.45f, 0.88f, 0.035f, 0.022f, kShineAlpha);
}

// Built from the plate up: noodles, strands, sauce, meatball. Moving a call changes what lies on
// top.
void DrawSpaghetti(Pen& d) {
  d.Part(d.Ellipse(0.5f, 0.28f, 0.45f, 0.17f), kPlate, 0);
  d.Flat(d.Ellipse(0.5f, 0.3f, 0.32f, 0.1f), palette::kCream);
  d.Part(d.Ellipse(0.5f, 0.44f, 0.32f, 0.2f), kPasta);
  const Color strand = Color::Lerp(kPasta, palette::kWoodLight, 0.5f);
  d.Flat(d.Arc(0.4f, 0.44f, 0.12f, 0.1f, kPi * 0.1f, kPi * 1.1f), strand);
  d.Flat(d.Arc(0.62f, 0.42f, 0.12f, 0.1f, -kPi * 0.2f, kPi * 0.9f), strand);
  d.Flat(d.Arc(0.5f, 0.38f, 0.14f, 0.12f, kPi * 1.1f, kPi * 1.9f), strand);
  d.Part(d.Ellipse(0.5f, 0.58f, 0.17f, 0.08f), palette::kRed);
  d.Part(d.Circle(0.5f, 0.63f, 0.075f), palette::kWoodDark);
  d.Shine(0.47f, 0.66f, 0.025f, 0.018f, kShineAlpha);
}

using Painter = void (*)(Pen&);

// Null means that a type has no picture. `Cached` and `HOItemDatabase` both rely on that to leave
// it out, so a new type without a case here gets neither sprites nor templates.
Painter PainterOf(HOType type) {
  switch (type) {
    case HOType::Key:
      return &DrawKey;
    case HOType::Lemon:
      return &DrawLemon;
    case HOType::Apple:
      return &DrawApple;
    case HOType::Plane:
      return &DrawPlane;
    case HOType::Banana:
      return &DrawBanana;
    case HOType::Drum:
      return &DrawDrum;
    case HOType::Bear:
      return &DrawBear;
    case HOType::Ship:
      return &DrawShip;
    case HOType::Сrown:
      return &DrawCrown;
    case HOType::Tomato:
      return &DrawTomato;
    case HOType::Dino:
      return &DrawDino;
    case HOType::Kettle:
      return &DrawKettle;
    case HOType::Rocket:
      return &DrawRocket;
    case HOType::Car:
      return &DrawCar;
    case HOType::Horse:
      return &DrawHorse;
    case HOType::Cucumber:
      return &DrawCucumber;
    case HOType::Pineapple:
      return &DrawPineapple;
    case HOType::Mango:
      return &DrawMango;
    case HOType::Ball:
      return &DrawBall;
    case HOType::Toy:
      return &DrawToy;
    case HOType::Spaghetti:
      return &DrawSpaghetti;
    case HOType::Empty:
      break;
  }
  return nullptr;
}

// Separable box blur of an alpha map, edges read as clear.
std::vector<float> Blur(const std::vector<float>& a, int n, int radius) {
  // Two buffers, because each pass must read values that the same pass has not yet changed.
  std::vector<float> tmp(a.size()), out(a.size());
  // Divides by the full window even at the canvas edge, so alpha fades out there. A radius of 2
  // averages 5 pixels.
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  auto at = [n](const std::vector<float>& v, int x, int y) {
    return x < 0 || y < 0 || x >= n || y >= n ? 0.0f : v[static_cast<size_t>(y * n + x)];
  };
  // Rows first, then columns over that result: a radius of 2 costs 10 reads per pixel instead of
  // the 25 of a square window.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float s = 0;
      for (int k = -radius; k <= radius; ++k) s += at(a, x + k, y);
      tmp[static_cast<size_t>(y * n + x)] = s * norm;
    }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float s = 0;
      for (int k = -radius; k <= radius; ++k) s += at(tmp, x, y + k);
      out[static_cast<size_t>(y * n + x)] = s * norm;
    }
  return out;
}

SpritePtr FromAlpha(const std::string& name, int n, const std::vector<float>& alpha, Color c) {
  // Four bytes per pixel. `alpha` must hold n * n values, or the loop below runs past the buffer
  // or leaves pixels clear.
  auto px = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(n * n * 4));
  auto byte = [](float v) {
    // Clamped before the cast, since a value above 1 would wrap round in a byte; 0.5 becomes 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  // The colour is written in full even where alpha is 0; only the alpha byte varies.
  for (size_t i = 0; i < alpha.size(); ++i) {
    (*px)[i * 4 + 0] = byte(c.r);
    (*px)[i * 4 + 1] = byte(c.g);
    (*px)[i * 4 + 2] = byte(c.b);
    (*px)[i * 4 + 3] = byte(alpha[i] * c.a);
  }
  Sprite::Params p;
  p.name = name;
  p.rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
  p.pixelsPerUnit = kPixelsPerUnit;
  p.pixels = std::move(px);
  return Sprite::Make(std::move(p));
}

std::string BaseKey(HOType type, HOSize size) {
  // The key of the plain picture; the halo and shadow add their suffix to it. `Painted` cuts off
  // the first four characters, so the "Kit/" at the front must stay that long.
  return "Kit/HO/" + Game::ToString(type) + "_" + Game::ToString(size);
}

// All three have the same canvas size and scale, so they line up when placed at the same point.
struct ItemSprites {
  SpritePtr picture, halo, shadow;
};

// Paints the item and derives its halo and shadow from its silhouette.
ItemSprites PaintItem(Painter draw, HOSize size, const std::string& name) {
  // `draw` is called without a check; the callers have already turned away types without a
  // painter.
  const int n = HOItemPixels(size);
  const float side = static_cast<float>(n);
  Picture picture(n, n);
  // On a Small canvas this is a 64-pixel drawing square that starts 8 pixels in from the edge.
  Pen pen(picture, {side * kMargin, side * kMargin}, side * (1 - 2 * kMargin), side * kLineShare,
          kPartShine);
  draw(pen);

  std::vector<float> alpha(static_cast<size_t>(n * n));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) alpha[static_cast<size_t>(y * n + x)] = picture.Coverage(x, y);

  // At least 1, so that a very small canvas still gets a soft edge.
  const int shadowBlur = std::max(1, static_cast<int>(std::lround(side * kShadowBlurShare)));
  const int drop = static_cast<int>(std::lround(side * kShadowDropShare));
  // Blurring twice gives a smoother falloff than one box. At Small the blur reaches 2 * 2 = 4
  // pixels and the drop adds 2, which stays within the 8-pixel margin.
  const std::vector<float> soft = Blur(Blur(alpha, n, shadowBlur), n, shadowBlur);
  std::vector<float> shadow(alpha.size(), 0.0f);
  // Each pixel takes the value `drop` rows higher, which moves the shadow down. The loop stops
  // early so that it never reads past the map, and the last `drop` rows stay clear.
  for (int y = 0; y + drop < n; ++y)
    for (int x = 0; x < n; ++x)
      shadow[static_cast<size_t>(y * n + x)] =
          soft[static_cast<size_t>((y + drop) * n + x)] * kShadowAlpha;

  const int haloBlur = std::max(1, static_cast<int>(std::lround(side * kHaloBlurShare)));
  std::vector<float> halo = Blur(alpha, n, haloBlur);
  // The gain turns the soft blur into a firm band, and taking the silhouette away leaves only what
  // lies outside it. Outside the item a blurred 0.4 becomes 1 and 0.1 becomes 0.3; deep inside, 1
  // - 1 gives 0.
  for (size_t i = 0; i < halo.size(); ++i)
    halo[i] = std::max(0.0f, std::min(1.0f, halo[i] * kHaloGain) - alpha[i]);

  return {picture.ToSprite(name, kPixelsPerUnit), FromAlpha(name + "_outline", n, halo, kHaloColor),
          FromAlpha(name + "_shadow", n, shadow, kShadowColor)};
}

// The resources own the pictures the scenes use; this keeps the painted
// pixels (immutable) across resource resets, so a new world re-registers
// them instead of painting 63 items again. Main thread only.
const ItemSprites& Painted(HOType type, HOSize size, const std::string& key) {
  // A map keeps its entries in place when others are added, so the returned reference stays valid.
  static std::map<std::string, ItemSprites> painted;
  auto it = painted.find(key);
  // Painting happens only on the first request for a key. The sprites are named by the key without
  // "Kit/".
  if (it == painted.end())
    it = painted.emplace(key, PaintItem(PainterOf(type), size, key.substr(4))).first;
  return it->second;
}

SpritePtr Cached(HOType type, HOSize size, const char* suffix) {
  // Types without a painter, such as `Empty`, end here with a null sprite.
  if (!PainterOf(type)) return nullptr;
  const std::string base = BaseKey(type, size);
  const std::string key = base + suffix;
  // The usual way out. It misses on first use and after a resource reset, and then the sprites are
  // registered again below.
  if (auto cached = platform::Resources::Load<Sprite>(key)) return cached;
  // All three are registered together so that they always match.
  const ItemSprites& sprites = Painted(type, size, base);
  // `suffix` must be empty or one of the two used here, because the last line loads what these
  // calls registered.
  platform::Resources::RegisterAsset<Sprite>(base, sprites.picture);
  platform::Resources::RegisterAsset<Sprite>(base + "_outline", sprites.halo);
  platform::Resources::RegisterAsset<Sprite>(base + "_shadow", sprites.shadow);
  return platform::Resources::Load<Sprite>(key);
}

}  // namespace

int HOItemPixels(HOSize size) {
  switch (size) {
    case HOSize::Small:
      return kSmallPixels;
    case HOSize::Medium:
      return kMediumPixels;
    case HOSize::Large:
      return kLargePixels;
  }
  // Reached only by a value outside the enum, which is treated as Small.
  return kSmallPixels;
}

Vec2 HOItemColliderSize(HOSize size) {
  // Small and Medium items, 0.8 and 1.1 units wide, get the 1.2 touch target; a Large one keeps
  // its 1.4.
  const float side =
      std::max(kTouchTarget, static_cast<float>(HOItemPixels(size)) / kPixelsPerUnit);
  return {side, side};
}

// The first request for a type and size paints all three pictures, so asking for the halo or the
// shadow afterwards is only a lookup.
SpritePtr HOItemPicture(HOType type, HOSize size) {
  return Cached(type, size, "");
}

// Same canvas as the picture, with the item's own area left clear.
SpritePtr HOItemOutline(HOType type, HOSize size) {
  return Cached(type, size, "_outline");
}

// Already moved down inside its canvas, so it needs no offset of its own.
SpritePtr HOItemShadow(HOType type, HOSize size) {
  return Cached(type, size, "_shadow");
}

Game::HOTemplate HOItemTemplate(HOType type, HOSize size) {
  Game::HOTemplate t;
  t.name = Game::ToString(type) + "_" + Game::ToString(size);
  t.type = type;
  t.size = size;
  // Fetched now, so making a template paints the item if that has not been done yet.
  t.sprite = HOItemPicture(type, size);
  // Sprites are looked up when an item is built, not captured: a resources
  // reset between levels must not leave items on stale pictures.
  t.build = [type, size](platform::GameObject& o) {
    // Halo and shadow first: at the order the level gives all of an item's
    // pictures, the renderer made last draws on top, and that must be the item.
    platform::GameObject& halo = platform::GameObject::Create("outline", &o.transform());
    auto& haloRenderer = halo.AddComponent<platform::SpriteRenderer>(HOItemOutline(type, size));
    // The halo starts fully transparent; raising its alpha makes it show.
    haloRenderer.color(Color::White().WithAlpha(0));
    haloRenderer.sortingLayerName(kLayer);
    platform::GameObject& shadow = platform::GameObject::Create("shadow", &o.transform());
    shadow.AddComponent<platform::SpriteRenderer>(HOItemShadow(type, size))
        .sortingLayerName(kLayer);
    // The item's own picture is on the object itself, made after both children's renderers.
    o.AddComponent<platform::SpriteRenderer>(HOItemPicture(type, size)).sortingLayerName(kLayer);
    // The collider follows the touch target, not the picture, so it can be wider than what is
    // seen.
    o.AddComponent<platform::BoxCollider2D>(HOItemColliderSize(size));
    // Added last, when the children, the renderer and the collider are in place.
    auto& item = o.AddComponent<Game::HiddenObject>();
    item.type = type;
    item.size = size;
  };
  return t;
}

std::vector<Game::HOTemplate> HOItemDatabase() {
  std::vector<Game::HOTemplate> all;
  // Turns each index into a type, so the enum's values must run from 0 without gaps.
  for (int i = 0; i < Game::kHOTypeCount; ++i) {
    const auto type = static_cast<HOType>(i);
    if (!PainterOf(type)) continue;
    // Three templates per type, smallest first. With the 21 types that have a painter this makes
    // the 63 items, and a first call paints them all.
    for (HOSize size : {HOSize::Small, HOSize::Medium, HOSize::Large})
      all.push_back(HOItemTemplate(type, size));
  }
  return all;
}

}  // namespace content::kit

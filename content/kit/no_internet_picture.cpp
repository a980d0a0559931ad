#include "content/kit/no_internet_picture.h"

#include <cmath>
#include <vector>

#include "content/kit/pictures.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::Shape;
using platform::Vec2;

constexpr int kSize = 256;
constexpr float kOutline = 6;
constexpr float kShadow = 10;
// The sign: three bands around a dot near the bottom of the disc.
constexpr Vec2 kSignCenter{128, 78};
constexpr float kDotRadius = 16;
constexpr float kBandWidth = 18;
constexpr float kBandRadii[] = {52, 88, 124};
constexpr float kBandHalfAngle = 0.78f;  // radians each side of straight up
constexpr int kBandSegments = 24;
constexpr float kStrokeHalfWidth = 13;

// A band of a ring between two radii, centred on straight up.
Shape Band(Vec2 center, float inner, float outer, float half_angle) {
  std::vector<Vec2> points;
  const float up = platform::kPi / 2;
  for (int i = 0; i <= kBandSegments; ++i) {
    const float a = up - half_angle + 2 * half_angle * i / kBandSegments;
    points.push_back(center + Vec2{std::cos(a), std::sin(a)} * outer);
  }
  for (int i = kBandSegments; i >= 0; --i) {
    const float a = up - half_angle + 2 * half_angle * i / kBandSegments;
    points.push_back(center + Vec2{std::cos(a), std::sin(a)} * inner);
  }
  return Shape::Polygon(std::move(points));
}

// A straight stroke with squared ends from `a` to `b`.
Shape Stroke(Vec2 a, Vec2 b, float half_width) {
  const Vec2 d = (b - a).Normalized();
  const Vec2 n{-d.y * half_width, d.x * half_width};
  return Shape::Polygon({a + n, b + n, b - n, a - n});
}

}  // namespace

platform::SpritePtr NoInternetPicture() {
  Picture p(kSize, kSize);
  const Vec2 center{kSize / 2.0f, kSize / 2.0f};
  const float radius = kSize / 2.0f - kShadow * 1.5f;
  const Shape disc = Shape::Circle(center, radius);
  p.Shadow(disc, {0, -kShadow * 0.5f}, kShadow, Color(0.16f, 0.1f, 0.05f, 0.35f));
  p.Fill(disc, Paint::Linear({0, center.y - radius}, {0, center.y + radius}, palette::kCream,
                             Color::Lerp(palette::kCream, Color::White(), 0.4f)));
  p.Outline(disc, kOutline, palette::kOutline);

  // The sign in the night blue, softened to grey-blue: "no signal".
  const Color sign = Color::Lerp(palette::kNight, palette::kCream, 0.25f);
  p.Fill(Shape::Circle(kSignCenter, kDotRadius), sign);
  for (float r : kBandRadii) {
    p.Fill(Band(kSignCenter, r - kBandWidth / 2, r + kBandWidth / 2, kBandHalfAngle), sign);
  }

  // The red stroke from upper left to lower right, outlined like everything else.
  const Shape stroke = Stroke({62, 196}, {194, 52}, kStrokeHalfWidth);
  p.Fill(stroke, palette::kRed);
  p.Outline(stroke, 4, palette::kOutline);
  return p.ToSprite(kNoInternetSprite);
}

void RegisterNoInternetPicture() {
  // Drawn when first asked for, not at start-up: most runs never show it.
  platform::Resources::RegisterMaker<platform::Sprite>(kNoInternetSprite, &NoInternetPicture);
}

}  // namespace content::kit

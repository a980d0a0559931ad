/*
 * Paints the kit's basic shapes once for each set of parameters. RoundedBox, Oval, Star,
 * RegularPolygon and Panel build a key with Key and hand Styled a small function that makes the
 * shape for the rectangle left inside the margin; Styled runs it only when KeptPicture has no
 * sprite under that key. Check skips Styled and paints its polygon straight onto a picture. Equal
 * keys give the same sprite, so a new parameter that changes the painting has to go into the key
 * as well.
 */
#include "content/kit/pictures.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "content/kit/picture_cache.h"
#include "platform/render/picture.h"

namespace content::kit {
namespace {

// Rows painted at a time: a wide background's float canvas stays a strip.
constexpr int kBandRows = 64;

using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::Rect;
using platform::Shape;
using platform::Sprite;
using platform::SpritePtr;
using platform::Vec2;

// `extra` is the one number a shape needs besides its size: the corner radius for boxes and
// panels, the count of points or sides for stars and polygons, 0 for ovals and the check mark.
std::string Key(const char* kind, int w, int h, float extra, const Look& l) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "Kit/%s_%dx%d_%g_%02x%02x%02x%02x_%g_%g_%02x%02x%02x_%g", kind, w,
                h, extra, static_cast<int>(l.fill.r * 255), static_cast<int>(l.fill.g * 255),
                static_cast<int>(l.fill.b * 255), static_cast<int>(l.fill.a * 255), l.shine,
                l.outline, static_cast<int>(l.outlineColor.r * 255),
                static_cast<int>(l.outlineColor.g * 255), static_cast<int>(l.outlineColor.b * 255),
                l.shadow);
  return buf;
}

// Space kept around the shape for its shadow.
float Margin(const Look& look) {
  // The shadow is moved down by half its softness and blurs about one softness further, hence 1.5
  // times plus 2 spare pixels: a shadow of 10 gives 17. Without a shadow one pixel stays free at
  // the edge.
  return look.shadow > 0 ? look.shadow * 1.5f + 2 : 1;
}

// Paints shadow, gradient fill and outline of the shape `make` gives for the
// inner rectangle, once per key.
SpritePtr Styled(const std::string& key, int w, int h, const Look& look,
                 const std::function<Shape(Rect)>& make, Sprite::Params::Border border = {}) {
  return KeptPicture(key, [&] {
    const float m = Margin(look);
    // `w` and `h` are the whole sprite's size, so the margin comes off the shape: a width of 100
    // with the default look leaves 66 for the shape.
    const Rect inner{m, m, w - 2 * m, h - 2 * m};
    const Shape shape = make(inner);
    // White takes the fill's own alpha, so a translucent fill is just as translucent at its top as
    // at its foot.
    const Color top = Color::Lerp(look.fill, Color::White().WithAlpha(look.fill.a), look.shine);
    const Paint fill = Paint::Linear({0, inner.y}, {0, inner.yMax()}, look.fill, top);
    return Picture::PaintInBands(
        w, h, kBandRows,
        [&](Picture& p) {
          // The shadow goes in first, so that the fill and outline cover the part of it under the
          // shape.
          if (look.shadow > 0)
            p.Shadow(shape, {0, -look.shadow * 0.5f}, look.shadow,
                     Color(0.16f, 0.1f, 0.05f, 0.35f));
          p.FillAndOutline(shape, fill, look.outline, look.outlineColor);
        },
        key.substr(4), 100, {0.5f, 0.5f}, border);
  });
}

}  // namespace

SpritePtr RoundedBox(int width, int height, float radius, const Look& look) {
  return Styled(Key("box", width, height, radius, look), width, height, look,
                [radius](Rect r) { return Shape::RoundedRect(r, radius); });
}

// Shares Oval's key too, so a disc of 64 and an oval of 64 by 64 with the same look are one
// sprite.
SpritePtr Disc(int diameter, const Look& look) {
  return Oval(diameter, diameter, look);
}

SpritePtr Oval(int width, int height, const Look& look) {
  return Styled(Key("oval", width, height, 0, look), width, height, look, [](Rect r) {
    return Shape::Ellipse(r.center(), {r.width / 2, r.height / 2});
  });
}

SpritePtr Star(int diameter, int points, const Look& look) {
  return Styled(Key("star", diameter, diameter, static_cast<float>(points), look), diameter,
                diameter, look, [points](Rect r) {
                  // The outer points touch the inner rectangle, not the sprite's edge: a diameter
                  // of 100 with the default look gives radii of 33 and 15.84.
                  float outer = std::min(r.width, r.height) / 2;
                  return Shape::Star(r.center(), points, outer, outer * 0.48f);
                });
}

SpritePtr RegularPolygon(int diameter, int sides, const Look& look) {
  return Styled(Key("poly", diameter, diameter, static_cast<float>(sides), look), diameter,
                diameter, look, [sides](Rect r) {
                  std::vector<Vec2> pts;
                  // Fewer than three sides are drawn as a triangle.
                  const int n = sides < 3 ? 3 : sides;
                  const float radius = std::min(r.width, r.height) / 2;
                  for (int i = 0; i < n; ++i) {
                    // Starts at a quarter turn, straight up, and goes round counter-clockwise.
                    float a = platform::kPi / 2 + i * 2 * platform::kPi / n;
                    pts.push_back(r.center() + Vec2{std::cos(a), std::sin(a)} * radius);
                  }
                  return Shape::Polygon(std::move(pts));
                });
}

SpritePtr Panel(float radius, const Look& look) {
  const float m = Margin(look);
  // Two corners with their margins plus 8 pixels in the middle to stretch. A radius of 20 with the
  // default look has a border of 37 and a size of 82; the border includes the margin, so shadow
  // and corners keep their shape.
  const int size = static_cast<int>(std::ceil(2 * (radius + m) + 8));
  const float b = radius + m;
  return Styled(Key("panel", size, size, radius, look), size, size, look,
                [radius](Rect r) { return Shape::RoundedRect(r, radius); }, {b, b, b, b});
}

SpritePtr WhiteDisc(int diameter) {
  Look look;
  look.fill = Color::White();
  look.shine = 0;
  look.outline = 0;
  look.shadow = 0;
  return Disc(diameter, look);
}

SpritePtr Check(int size, Color color) {
  // This Look only feeds the key; nothing is painted from it.
  const std::string key = Key("check", size, size, 0, Look{color, 0, 0, color, 0});
  return KeptPicture(key, [&] {
    Picture p(size, size);
    const float s = static_cast<float>(size);
    // Corners are fractions of the size with y up: the stroke's low tip is at 0.16 and the long
    // arm ends at 0.88.
    p.Fill(Shape::Polygon({{0.12f * s, 0.55f * s},
                           {0.26f * s, 0.68f * s},
                           {0.42f * s, 0.46f * s},
                           {0.78f * s, 0.88f * s},
                           {0.9f * s, 0.76f * s},
                           {0.42f * s, 0.16f * s}}),
           color);
    return p.ToSprite("check");
  });
}

}  // namespace content::kit

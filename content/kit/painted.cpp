/*
 * Turns drawing callbacks written in world units into named sprites and puts sprites on game
 * objects. Painted does the conversion to pixels and keeps the result under "Kit/" plus the name,
 * while the colour and shadow helpers serve the callbacks.
 */
#include "content/kit/painted.h"

#include <algorithm>
#include <cmath>

#include "content/kit/picture_cache.h"
#include "platform/render/picture.h"

namespace content::kit {

using platform::Color;
using platform::Picture;
using platform::Sprite;
using platform::SpritePtr;
using platform::Vec2;

namespace {
constexpr float kShadowSoft = 10;
constexpr Color kShadow{0.16f, 0.1f, 0.05f, 0.35f};
}  // namespace

SpritePtr Painted(const std::string& name, float w, float h, Vec2 pivot,
                  const std::function<void(Pen&)>& paint, float ppu, int margin) {
  return KeptPicture("Kit/" + name, [&] {
    // `margin` is in pixels and added on both sides; max keeps a very thin piece at least one
    // pixel wide before that.
    const int pw = std::max(1, static_cast<int>(std::lround(w * ppu))) + 2 * margin;
    const int ph = std::max(1, static_cast<int>(std::lround(h * ppu))) + 2 * margin;
    const Vec2 origin{static_cast<float>(margin), static_cast<float>(margin)};
    // The pivot is a fraction of the whole picture, margins included: 1 of 2 units at 100 pixels a
    // unit with margin 10 gives (10 + 100) / 220 = 0.5.
    const Vec2 normalized{(origin.x + pivot.x * ppu) / static_cast<float>(pw),
                          (origin.y + pivot.y * ppu) / static_cast<float>(ph)};
    // Painted a strip at a time, so a large piece never holds its whole
    // float canvas; the painting runs once per strip and draws the same.
    return Picture::PaintInBands(
        pw, ph, kPaintedBandRows,
        [&](Picture& p) {
          Pen pen(p, origin, ppu, kPaintedLine, kPaintedShine);
          paint(pen);
        },
        name, ppu, normalized);
  });
}

// The black it blends towards carries the colour's own alpha, so transparency stays as it was.
Color Darker(Color c, float t) {
  return Color::Lerp(c, Color(0, 0, 0, c.a), t);
}
Color Lighter(Color c, float t) {
  return Color::Lerp(c, Color(1, 1, 1, c.a), t);
}

// Call it before filling the shape, or the shadow lands on top.
void Shade(Pen& d, const platform::Shape& s) {
  d.Shadow(s, {0, -kShadowSoft * 0.6f}, kShadowSoft, kShadow);
}

platform::SpriteRenderer& Put(platform::GameObject& o, SpritePtr sprite, const std::string& layer,
                              int order) {
  auto& r = o.AddComponent<platform::SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  return r;
}

// `at` is relative to `parent`, not a world position.
platform::GameObject& PutChild(const std::string& name, platform::Transform& parent,
                               platform::Vec3 at, SpritePtr sprite, const std::string& layer,
                               int order) {
  platform::GameObject& o = platform::GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  Put(o, std::move(sprite), layer, order);
  return o;
}

}  // namespace content::kit

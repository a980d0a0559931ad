#include "content/kit/props/boxes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr Color kCardboard = Color::Hex(0xD9A066);
constexpr Color kTape = Color::Hex(0xEBC98F);
constexpr Color kInside = Color::Hex(0x5A3A24);
constexpr float kCorner = 0.07f;
constexpr float kLid = 0.16f;  // the band of the closed lid's flaps
constexpr float kTapeWidth = 0.22f;
constexpr float kTapeDrop = 0.42f;  // of the body's height
constexpr float kSlotWidth = 0.34f;
constexpr float kSlotHeight = 0.1f;
// The handle slot's height, of the body's height; on a closed box below the tape.
constexpr float kSlotHeightAt = 0.62f;
constexpr float kSlotHeightClosed = 0.36f;
constexpr float kLine = 6;
constexpr float kLineBold = 8;
constexpr float kInteractiveLift = 0.1f;

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// The toys over an open box's rim: a ball, a block and a star, their lower
// halves hidden by the front painted after them.
void Toys(Pen& d, float x0, float w, float h) {
  d.Part(d.Circle(x0 + w * 0.27f, h + 0.04f, 0.2f), pal::kRed, 0.3f, 5);
  d.Shine(x0 + w * 0.22f, h + 0.12f, 0.06f, 0.04f, 0.6f);
  d.Part(d.Tilted(x0 + w * 0.55f, h + 0.02f, 0.17f, 0.17f, 12), pal::kTeal, 0.25f, 5);
  d.Part(d.Box(x0 + w * 0.46f, h - 0.12f, 0.3f, 0.3f, 0.05f), pal::kTeal, 0.25f, 5);
  d.Part(d.Star(x0 + w * 0.78f, h + 0.1f, 5, 0.2f, 0.09f), pal::kYellow, 0.3f, 5);
}

}  // namespace

SpritePtr CardboardBoxPicture(float width, float height, bool open, bool interactive) {
  const float w = width, h = height;
  const float side = open ? kBoxFlapOut : 0;
  const float W = w + 2 * side, H = h + (open ? kBoxFlapUp + 0.05f : 0);
  const std::string name = "Props/CardboardBox_" + Num(w) + "_" + Num(h) + (open ? "_open" : "") +
                           (interactive ? "_i" : "");
  const Color box = interactive ? Lighter(kCardboard, kInteractiveLift) : kCardboard;
  const float line = interactive ? kLineBold : kLine;
  return Painted(name, W, H, {side + w / 2, h / 2}, [=](Pen& d) {
    const float x0 = side;
    const Shape body = d.Box(x0, 0, w, h, kCorner);
    Shade(d, body);
    if (open) {
      // The inside seen over the front edge, the toys in it.
      d.Part(d.Box(x0 + 0.04f, h - 0.14f, w - 0.08f, 0.24f, 0.04f), kInside, 0.1f, line);
      Toys(d, x0, w, h);
    }
    d.Part(body, box, 0.2f, line);
    if (open) {
      // Flaps hinged on the top edge, leaning out.
      const Color flap = Lighter(box, 0.06f);
      d.Part(d.Poly({{x0, h - 0.02f},
                     {x0 + w * 0.36f, h - 0.02f},
                     {x0 + w * 0.3f, h + kBoxFlapUp * 0.8f},
                     {x0 - side, h + kBoxFlapUp}}),
             flap, 0.2f, line * 0.8f);
      d.Part(d.Poly({{x0 + w, h - 0.02f},
                     {x0 + w * 0.64f, h - 0.02f},
                     {x0 + w * 0.7f, h + kBoxFlapUp * 0.8f},
                     {x0 + w + side, h + kBoxFlapUp}}),
             flap, 0.2f, line * 0.8f);
    } else {
      d.Part(d.Box(x0, h - kLid, w, kLid, kCorner), Lighter(box, 0.08f), 0.2f, line);
      const float tapeH = h * kTapeDrop;
      d.Part(d.Box(x0 + (w - kTapeWidth) / 2, h - tapeH, kTapeWidth, tapeH, 0.02f), kTape, 0.3f, 3);
    }
    const float slotAt = h * (open ? kSlotHeightAt : kSlotHeightClosed);
    d.Flat(d.Box(x0 + (w - kSlotWidth) / 2, slotAt - kSlotHeight / 2, kSlotWidth, kSlotHeight,
                 kSlotHeight / 2),
           Darker(box, 0.55f));
    // Creases near the sides, so the front reads as a folded box.
    d.Flat(d.Box(x0 + 0.12f, 0.1f, 0.04f, h * 0.45f, 0.02f), Darker(box, 0.12f));
    d.Flat(d.Box(x0 + w - 0.16f, 0.1f, 0.04f, h * 0.45f, 0.02f), Darker(box, 0.12f));
  });
}

BoxProp MakeCardboardBox(Transform& parent, Vec3 at, const BoxOptions& options) {
  BoxProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  p.renderer = &root.AddComponent<SpriteRenderer>(
      CardboardBoxPicture(options.width, options.height, options.open, options.interactive));
  p.renderer->sortingLayerName(options.layer);
  p.renderer->sortingOrder(options.order);
  if (options.collider) {
    p.collider = &root.AddComponent<BoxCollider2D>(
        Vec2{std::max(options.width, kBoxTouchTarget), std::max(options.height, kBoxTouchTarget)});
    p.collider->enabled(false);
  }
  return p;
}

}  // namespace content::kit::props

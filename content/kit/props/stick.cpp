#include "content/kit/props/stick.h"

#include <algorithm>
#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kTwig = 0.34f;  // the fork at the tip
constexpr float kKnot = 0.07f;
constexpr float kBow = 0.05f;  // how far the middle bends off the line
constexpr float kLineBold = 8;
constexpr Color kWood = Color::Hex(0xA06A42);  // the dark wood a little lighter

}  // namespace

SpritePtr StickSprite() {
  const Vec2 u{std::cos(kStickAngle * kPi / 180), std::sin(kStickAngle * kPi / 180)};
  const Vec2 n{-u.y, u.x};  // across the stick
  const float r = kStickThick / 2;
  // The butt at the top right, the fork towards the bottom left.
  const float side = kStickLength * std::fabs(u.x) + kStickThick + kTwig / 2;
  const Vec2 butt{side - r, side - r};
  auto along = [&](float t, float off) { return butt + u * t + n * off; };
  const Vec2 grip = along(kStickGrip, 0);
  return Painted("Props/Stick", side, side, grip, [=](Pen& d) {
    auto capsule = [&](Vec2 a, Vec2 b, float radius) {
      return d.Capsule(a.x, a.y, b.x, b.y, radius);
    };
    const Vec2 mid = along(kStickLength / 2, kBow);
    const Shape fork = capsule(along(kStickLength * 0.75f, kBow * 0.6f),
                               along(kStickLength - 0.1f, -kTwig), r * 0.6f);
    const Shape upper = capsule(along(r, 0), mid, r);
    const Shape lower = capsule(mid, along(kStickLength - r, 0), r * 0.9f);
    for (const Shape* s : {&fork, &upper, &lower}) Shade(d, *s);
    d.Part(fork, kWood, 0.25f, kLineBold - 2);
    d.Part(lower, kWood, 0.25f, kLineBold);
    d.Part(upper, kWood, 0.25f, kLineBold);
    // Joint between the halves, a knot and the cut butt.
    d.Flat(d.Circle(mid.x, mid.y, r * 0.85f), kWood);
    const Vec2 knot = along(kStickLength * 0.3f, kBow * 0.5f);
    d.Flat(d.Tilted(knot.x, knot.y, kKnot * 1.4f, kKnot, kStickAngle), Darker(kWood, 0.3f));
    const Vec2 end = along(r * 0.9f, 0);
    d.Flat(d.Tilted(end.x, end.y, r * 0.45f, r * 0.75f, kStickAngle),
           Lighter(pal::kWoodLight, 0.25f));
  });
}

StickProp MakeStick(Transform& parent, Vec3 grip, float degrees, const std::string& name) {
  StickProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(grip);
  root.transform().localEulerAngles({0, 0, degrees});
  p.root = &root;
  p.picture = &root.AddComponent<SpriteRenderer>(StickSprite());
  p.picture->sortingLayerName("Default");
  p.picture->sortingOrder(0);
  // The box around the sloping stick, centred on its middle.
  const Vec2 u{std::cos(kStickAngle * kPi / 180), std::sin(kStickAngle * kPi / 180)};
  const float side = std::max(kStickTouch, kStickLength * std::fabs(u.x) + kStickThick);
  p.collider =
      &root.AddComponent<BoxCollider2D>(Vec2{side, side}, u * (kStickLength / 2 - kStickGrip));
  p.collider->enabled(false);
  return p;
}

}  // namespace content::kit::props

/*
 * Paints a padlock whose origin is the top of its shackle and builds the object that carries it.
 * Because the pivot is up there, the body lies at negative y, and MakePadlock shifts the collider
 * down to match. The collider starts disabled.
 */
#include "content/kit/props/padlock.h"

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kShackleBar = 0.13f;
constexpr float kKeyhole = 0.09f;
constexpr float kLineBold = 8;                  // what can be tapped reads a little bolder
constexpr Color kBrass = Color::Hex(0xFFD45E);  // the yellow a little lighter
constexpr Color kSteel = Color::Hex(0xB9B3AF);  // bright against the iron hasp
constexpr int kOrder = 20;

}  // namespace

SpritePtr PadlockSprite() {
  const float w = kPadlockWidth, h = kPadlockBody + kPadlockShackle;
  return Painted("Props/Padlock", w, h, {w / 2, h}, [=](Pen& d) {
    // Leaves 0.1 on either side of the shackle: r is 0.26, and the arc's centre comes out at 0.78.
    const float r = (w - 0.2f) / 2;  // the shackle's outer radius
    const float cy = h - r;
    const Shape shackle = d.Arc(w / 2, cy, r, r - kShackleBar, 0, kPi);
    Shade(d, shackle);
    d.Part(shackle, kSteel, 0.35f, 5);
    // Straight legs carry the half ring down from 0.78 to 0.52, which is 0.1 inside the body. The
    // body is painted later and hides their ends.
    for (float x : {w / 2 - r, w / 2 + r - kShackleBar})
      d.Part(d.Box(x, kPadlockBody - 0.1f, kShackleBar, cy - kPadlockBody + 0.1f, 0), kSteel, 0.3f,
             5);
    const Shape body = d.Box(0, 0, w, kPadlockBody, 0.14f);
    Shade(d, body);
    d.Part(body, kBrass, 0.4f, kLineBold);
    d.Shine(w * 0.3f, kPadlockBody * 0.72f, 0.12f, 0.06f, 0.5f);
    // LockedChest's key place is computed from this 0.55, so moving the hole means changing
    // kKeyholeY in locked_chest.cpp as well.
    d.Flat(d.Circle(w / 2, kPadlockBody * 0.55f, kKeyhole), pal::kOutline);
    d.Flat(d.Poly({{w / 2 - kKeyhole * 0.5f, kPadlockBody * 0.55f},
                   {w / 2 + kKeyhole * 0.5f, kPadlockBody * 0.55f},
                   {w / 2 + kKeyhole * 0.7f, kPadlockBody * 0.22f},
                   {w / 2 - kKeyhole * 0.7f, kPadlockBody * 0.22f}}),
           pal::kOutline);
  });
}

PadlockProp MakePadlock(Transform& parent, Vec3 hangAt, const std::string& name) {
  PadlockProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(hangAt);
  p.root = &root;
  const float h = kPadlockBody + kPadlockShackle;
  // The offset is -1.04 + 0.31 = -0.73, the middle of the body, so the square is centred there and
  // not on the shackle.
  p.collider = &root.AddComponent<BoxCollider2D>(Vec2{kPadlockTouch, kPadlockTouch},
                                                 Vec2{0, -h + kPadlockBody / 2});
  p.collider->enabled(false);

  GameObject& picture = GameObject::Create("Picture", &root.transform());
  auto& r = picture.AddComponent<SpriteRenderer>(PadlockSprite());
  r.sortingLayerName("Interactive");
  r.sortingOrder(kOrder);
  p.picture = &r;
  return p;
}

}  // namespace content::kit::props

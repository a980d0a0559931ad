#include "content/kit/props/fire_iron.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr Color kIron = Color::Hex(0x66707E);
constexpr Color kBrass = pal::kYellow;
constexpr float kShaft = 0.1f;      // half the shaft's thickness
constexpr float kCurl = 0.17f;      // the hook's radius, to the middle of its band
constexpr float kCurlBand = 0.09f;  // half the hook's band
constexpr float kBarb = 0.12f;      // the hook's point, back along the shaft
constexpr float kGripFrom = 0.6f;   // the brass grip, along the shaft
constexpr float kGripTo = 1.16f;
constexpr float kGripHalf = 0.13f;
constexpr float kKnob = 0.16f;
constexpr float kLine = 8;      // bolder than the house's 6: a thing to move
constexpr float kLift = 0.12f;  // lighter than the house's colours
// The picture's room around the iron's axis.
constexpr float kLeft = kFireIronHook + kCurl + kCurlBand + 0.04f;
constexpr float kBelow = kKnob + 0.03f;
constexpr float kAbove = 2 * kCurl + kCurlBand + 0.04f;

}  // namespace

SpritePtr FireIronPicture() {
  const float w = kFireIronLength + kLeft, h = kBelow + kAbove;
  return Painted("Props/FireIron_" + std::to_string(static_cast<int>(kFireIronLength * 100)), w, h,
                 {kLeft, kBelow}, [=](Pen& d) {
                   auto X = [](float x) { return x + kLeft; };
                   auto Y = [](float y) { return y + kBelow; };
                   const Color iron = Lighter(kIron, kLift);
                   const Color brass = Lighter(kBrass, kLift * 0.5f);
                   const float knobAt = kFireIronLength - kKnob;
                   // One outline around the iron's parts: strokes first, fills over them.
                   const std::vector<Shape> metal = {
                       d.Capsule(X(-kFireIronHook), Y(0), X(kGripFrom + 0.05f), Y(0), kShaft),
                       d.Arc(X(-kFireIronHook), Y(kCurl), kCurl + kCurlBand, kCurl - kCurlBand,
                             kPi / 2, 3 * kPi / 2),
                       d.Capsule(X(-kFireIronHook), Y(2 * kCurl), X(-kFireIronHook + kBarb),
                                 Y(2 * kCurl), kCurlBand),
                   };
                   const Shape grip = d.Capsule(X(kGripFrom), Y(0), X(kGripTo), Y(0), kGripHalf);
                   const Shape knob = d.Circle(X(knobAt), Y(0), kKnob);
                   for (const Shape& s : metal) Shade(d, s);
                   Shade(d, grip);
                   Shade(d, knob);
                   for (const Shape& s : metal) d.Line(s, 2 * kLine);
                   for (const Shape& s : metal) d.Part(s, iron, 0.3f, 0);
                   d.Part(grip, brass, 0.35f, kLine);
                   // Rings on the grip, so it reads as a handle.
                   for (float x : {kGripFrom + 0.14f, kGripTo - 0.14f})
                     d.Flat(d.Box(X(x) - 0.02f, Y(-kGripHalf), 0.04f, 2 * kGripHalf, 0.01f),
                            Darker(kBrass, 0.35f));
                   d.Part(knob, brass, 0.4f, kLine);
                   d.Shine(X(knobAt - 0.04f), Y(0.05f), 0.05f, 0.035f, 0.6f);
                 });
}

Vec3 FireIronGripStandingAt(Vec3 foot, float degrees) {
  // Upright, the knob's end lies this far below the grip.
  const float below = kFireIronLength - kFireIronGrip;
  const float a = degrees * kPi / 180;
  return {foot.x - below * std::sin(a), foot.y + below * std::cos(a), foot.z};
}

FireIronProp MakeFireIron(Transform& parent, Vec3 grip, float degrees,
                          const FireIronOptions& options) {
  FireIronProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(grip);
  root.transform().localEulerAngles({0, 0, degrees});
  p.root = &root;

  // Upright: the shaft's +x points down, the hook's end kFireIronGrip above the grip.
  GameObject& iron = GameObject::Create("Iron", &root.transform());
  iron.transform().localPosition({0, kFireIronGrip, 0});
  iron.transform().localEulerAngles({0, 0, -90});
  p.iron = &iron;
  const float length = kFireIronLength + kLeft;
  p.collider = &iron.AddComponent<BoxCollider2D>(
      Vec2{length, std::max(kFireIronTouchTarget, kAbove + kBelow)},
      Vec2{kFireIronLength / 2 - kLeft / 2, kAbove / 2 - kBelow / 2});
  p.collider->enabled(false);

  GameObject& picture = GameObject::Create("Picture", &iron.transform());
  p.renderer = &picture.AddComponent<SpriteRenderer>(FireIronPicture());
  p.renderer->sortingLayerName(options.layer);
  p.renderer->sortingOrder(options.order);
  return p;
}

}  // namespace content::kit::props

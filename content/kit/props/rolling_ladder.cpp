/*
 * Paints a wheeled step ladder from a few insets and thicknesses and builds its scene object. The
 * picture's pivot is on the floor line, so the root's position, the touch box and the Top child
 * are all measured up from the floor. RollingLadderSprite works from the same width and height
 * constants as MakeRollingLadder, which keeps the standing spot on the painted top step when they
 * change.
 */
#include "content/kit/props/rolling_ladder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kWheel = 0.16f;  // radius
constexpr float kWheelInset = 0.28f;
constexpr float kRail = 0.13f;  // half width
constexpr float kRailFootInset = 0.14f;
constexpr float kRailTopInset = 0.4f;
constexpr float kStep = 0.09f;  // half height of a step
constexpr int kSteps = 3;       // below the top one
constexpr float kTopThick = 0.22f;
constexpr float kTopOverhang = 0.12f;
constexpr float kLineBold = 8;
constexpr Color kFrame = Color::Hex(0x7CC6EE);  // the sky blue, deeper, a little lighter
constexpr Color kRubber = Color::Hex(0x4B4645);
constexpr Color kHub = Color::Hex(0xC9C4C0);

// Hundredths of a unit for picture names, 1.5 giving "150". Rounding keeps a float that falls just
// under a whole number from losing one; 16 bytes hold any 32-bit int with its sign.
std::string Cm(float v) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", static_cast<int>(std::lround(v * 100)));
  return b;
}

}  // namespace

SpritePtr RollingLadderSprite() {
  const float w = kRollingLadderWidth, h = kRollingLadderHeight;
  return Painted("Props/RollingLadder_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const float railFoot = kWheel * 1.6f;
    const float railTop = h - kTopThick;
    const Shape left = d.Capsule(kRailFootInset, railFoot, kRailTopInset, railTop, kRail);
    const Shape right = d.Capsule(w - kRailFootInset, railFoot, w - kRailTopInset, railTop, kRail);
    const Shape base = d.Box(kRailFootInset - kRail, railFoot - kStep,
                             w - 2 * (kRailFootInset - kRail), 2 * kStep, kStep);
    std::vector<Shape> steps;
    for (int i = 1; i <= kSteps; ++i) {
      // Dividing by kSteps + 1 leaves an equal gap below the top step too. For i = 1, t is 0.25: y
      // = 0.256 + 1.224 * 0.25 = 0.562 and inset = 0.14 + 0.26 * 0.25 = 0.205, the rail's centre
      // line at that height, so the step ends inside both leaning rails.
      const float t = static_cast<float>(i) / (kSteps + 1);
      const float y = railFoot + (railTop - railFoot) * t;
      const float inset = kRailFootInset + (kRailTopInset - kRailFootInset) * t;
      steps.push_back(d.Box(inset, y - kStep, w - 2 * inset, 2 * kStep, kStep));
    }
    const Shape top = d.Box(kRailTopInset - kTopOverhang, railTop,
                            w - 2 * (kRailTopInset - kTopOverhang), kTopThick, kTopThick / 2);
    // Later shapes cover earlier ones: the steps and the base go before the rails, which hide
    // their ends, and the wheels come last, over the base.
    for (const Shape* s : {&left, &right, &base, &top}) Shade(d, *s);
    for (const Shape& s : steps) d.Part(s, Darker(kFrame, 0.12f), 0.2f, 5);
    d.Part(base, Darker(kFrame, 0.12f), 0.2f, 5);
    d.Part(left, kFrame, 0.3f, kLineBold);
    d.Part(right, kFrame, 0.3f, kLineBold);
    d.Part(top, kFrame, 0.35f, kLineBold);
    for (float x : {kWheelInset, w - kWheelInset}) {
      const Shape wheel = d.Circle(x, kWheel, kWheel);
      Shade(d, wheel);
      d.Part(wheel, kRubber, 0.15f, 6);
      d.Flat(d.Circle(x, kWheel, kWheel * 0.4f), kHub);
    }
    d.Shine(kRailTopInset + 0.2f, railTop + kTopThick * 0.6f, 0.2f, 0.03f, 0.45f);
  });
}

RollingLadderProp MakeRollingLadder(Transform& parent, Vec3 foot, const std::string& name) {
  RollingLadderProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.picture = &root.AddComponent<SpriteRenderer>(RollingLadderSprite());
  p.picture->sortingLayerName("Interactive");
  p.picture->sortingOrder(0);
  // With the present sizes the touch minimum decides the width (1.6 over 1.5) and the ladder the
  // height (1.7 over 1.6). The offset of half the height keeps the box's lower edge on the floor.
  const float side = std::max(kRollingLadderTouch, kRollingLadderWidth);
  const float tall = std::max(kRollingLadderTouch, kRollingLadderHeight);
  p.collider = &root.AddComponent<BoxCollider2D>(Vec2{side, tall}, Vec2{0, tall / 2});
  p.collider->enabled(false);
  GameObject& top = GameObject::Create("Top", &root.transform());
  top.transform().localPosition({0, kRollingLadderHeight, 0});
  p.top = &top.transform();
  return p;
}

}  // namespace content::kit::props

#include "content/kit/props/crowbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr Color kSteel = Color::Hex(0xE8473F);
constexpr Color kTip = Color::Hex(0x8A98A8);
constexpr float kLine = 8;  // bolder than the house's line: it is to be moved
constexpr float kTipLength = 0.22f;
// The curl of the claw: its centre above the bar's right end, and the notch.
constexpr float kClawRadius = kCrowbarClaw / 2;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr CrowbarPicture() {
  const float r = kCrowbarThickness / 2;
  const float w = kCrowbarLength + kClawRadius + r, h = kCrowbarClaw + 2 * r;
  // The bar's axis runs at height r from the bottom, its middle at x = L / 2.
  return Painted(
      "Props/Crowbar_" + Cm(kCrowbarLength) + "_" + Cm(kCrowbarThickness) + "_" + Cm(kCrowbarClaw),
      w, h, {kCrowbarLength / 2, r}, [=](Pen& d) {
        const float end = kCrowbarLength - kClawRadius;
        const Shape bar = d.Capsule(r, r, end, r, r);
        // The claw: half a ring rising from the bar's end and
        // curling back over it.
        const Shape claw =
            d.Arc(end, r + kClawRadius, kClawRadius + r, kClawRadius - r, -kPi / 2, kPi * 0.75f);
        Shade(d, bar);
        Shade(d, claw);
        d.Part(claw, kSteel, 0.3f, kLine);
        d.Part(bar, kSteel, 0.3f, kLine);
        // The flattened chisel end on the left, bare steel.
        d.Part(d.Capsule(r, r, r + kTipLength, r, r * 0.9f), kTip, 0.3f, kLine * 0.7f);
        // A pale stripe along the bar: the shine of metal.
        d.Flat(d.Capsule(r + kTipLength + 0.08f, r * 1.35f, end - 0.1f, r * 1.35f, r * 0.22f),
               Lighter(kSteel, 0.45f));
      });
}

CrowbarProp MakeCrowbar(Transform& parent, Vec3 at, float degrees, const CrowbarOptions& options) {
  CrowbarProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  root.transform().localEulerAngles({0, 0, degrees});
  p.root = &root;
  const float w = kCrowbarLength + kClawRadius;
  p.collider = &root.AddComponent<BoxCollider2D>(
      Vec2{std::max(w, kCrowbarTouch), std::max(kCrowbarClaw + kCrowbarThickness, kCrowbarTouch)},
      Vec2{kClawRadius / 2, kCrowbarClaw / 2});
  p.collider->enabled(false);
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  p.picture = &Put(picture, CrowbarPicture(), options.layer, options.order);
  return p;
}

}  // namespace content::kit::props

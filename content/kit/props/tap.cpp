/*
 * Paints a wall tap as one sprite and puts a particle stream at its spout. MakeTap creates the
 * root with the picture, then has MakeWaterStream build the water as a child, so both share the
 * plate's centre as origin. kTapSpout ties them together: the picture draws its mouth there and
 * the drops start there. The stream is left inactive, and its object is what callers switch.
 */
#include "content/kit/props/tap.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

// The picture, from the plate's centre.
constexpr float kPlate = 0.42f;  // radius
constexpr float kPipe = 0.15f;   // half its thickness
constexpr float kHandleX = 0.4f;
constexpr float kHandleRise = 0.5f;
constexpr float kHandle = 0.3f;  // the cross's reach
constexpr float kMouthWidth = 0.42f;
constexpr float kMouthHeight = 0.16f;
constexpr Color kChrome = Color::Hex(0xB9C6CC);

// Water: a dense stream of small drops.
constexpr Color kWater = Color::Hex(0x6FC3F0);
constexpr float kDropSize = 0.16f;
constexpr float kDropSpeed = 0.6f;
constexpr float kDropGravity = 0.5f;
constexpr float kDropRate = 70;
constexpr float kDropSpread = 5;
// Must match the gravity the particle system applies, since the drops' lifetime is worked out from
// it.
constexpr float kGravity = 9.81f;

}  // namespace

SpritePtr TapPicture() {
  // Content box: the plate's left edge to the mouth's right edge, the mouth's
  // foot to the handle's top.
  const float left = -kPlate, right = kTapSpout.x + kMouthWidth / 2;
  // With the present sizes the box runs from -0.42 to 1.16 across and from -0.72 to 0.8 up, so w
  // is 1.58, h is 1.52 and the plate's centre lands at (0.42, 0.72).
  const float bottom = kTapSpout.y, top = kHandleRise + kHandle;
  const float w = right - left, h = top - bottom;
  const float ox = -left, oy = -bottom;  // the plate's centre in the content box
  return Painted(
      "Props/Tap_" + std::to_string(static_cast<int>(w * 100)) + "_" +
          std::to_string(static_cast<int>(h * 100)),
      w, h, {ox, oy}, [=](Pen& d) {
        const Shape plate = d.Circle(ox, oy, kPlate);
        const Shape pipe = d.Capsule(ox, oy, ox + kTapSpout.x, oy, kPipe);
        // Ends at the mouth's upper edge, y 0.16. Its round end of radius 0.15 reaches down to
        // 0.01 and stays hidden behind the mouth, which is painted later.
        const Shape elbow = d.Capsule(ox + kTapSpout.x, oy, ox + kTapSpout.x,
                                      oy + kTapSpout.y + kMouthHeight, kPipe);
        const Shape mouth =
            d.Box(ox + kTapSpout.x - kMouthWidth / 2, 0, kMouthWidth, kMouthHeight, 0.04f);
        const Shape stem = d.Bar({ox + kHandleX, oy}, {ox + kHandleX, oy + kHandleRise}, 0.07f);
        const Shape handle = d.Star(ox + kHandleX, oy + kHandleRise, 4, kHandle, kHandle * 0.45f);
        Shade(d, plate);
        Shade(d, pipe);
        d.Part(plate, Darker(kChrome, 0.1f), 0.35f);
        // Painted before the pipe, so that the pipe covers the stem's foot.
        d.Part(stem, kChrome, 0.3f, 4);
        d.Part(elbow, kChrome, 0.35f);
        d.Part(pipe, kChrome, 0.35f);
        d.Part(mouth, Darker(kChrome, 0.15f), 0.2f, 5);
        d.Part(handle, pal::kRed, 0.35f);
        d.Flat(d.Circle(ox + kHandleX, oy + kHandleRise, 0.07f), Lighter(pal::kRed, 0.5f));
        d.Shine(ox - kPlate * 0.35f, oy + kPlate * 0.4f, 0.08f, 0.05f, 0.6f);
        d.Shine(ox + kTapSpout.x * 0.5f, oy + kPipe * 0.4f, 0.15f, 0.025f, 0.6f);
      });
}

ParticleSystem& MakeWaterStream(Transform& parent, const std::string& name, Vec3 at, float fall) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  auto& ps = o.AddComponent<ParticleSystem>();
  ps.playOnAwake(true);
  ps.loop(true);
  ps.startColor(kWater.WithAlpha(0.9f));
  ps.startSize(kDropSize);
  ps.startSpeed(kDropSpeed);
  ps.gravityModifier(kDropGravity);
  ps.emissionRate(kDropRate);
  ps.direction(-90);
  ps.spreadAngle(kDropSpread);
  ps.shapeRadius(0.03f);
  // Lives until it has fallen `fall`: fall = v t + g t^2 / 2.
  const float g = kDropGravity * kGravity;
  // The positive root of that equation. For a fall of 1.4, g is 4.905 and the life is (-0.6 +
  // sqrt(0.36 + 13.734)) / 4.905, about 0.64 seconds. A fall of 0 gives a life of 0; `fall` must
  // not be negative.
  ps.startLifetime((-kDropSpeed + std::sqrt(kDropSpeed * kDropSpeed + 2 * g * fall)) / g);
  o.SetActive(false);
  return ps;
}

TapProp MakeTap(Transform& parent, Vec3 at, const TapOptions& options) {
  TapProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  p.picture = &root.AddComponent<SpriteRenderer>(TapPicture());
  p.picture->sortingLayerName(options.sortingLayer);
  p.picture->sortingOrder(options.sortingOrder);
  // The spout's offset serves directly as a local position because the picture's pivot is the
  // plate's centre.
  p.waterParticle =
      &MakeWaterStream(root.transform(), "Water", {kTapSpout.x, kTapSpout.y, 0}, kTapWaterFall);
  p.water = &p.waterParticle->gameObject();
  return p;
}

}  // namespace content::kit::props

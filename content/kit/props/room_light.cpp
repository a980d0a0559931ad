/*
 * Makes two light effects from painted pictures: a dark sheet stretched over an area, and a fan of
 * fading rays around a glow. Each maker creates a root under the parent and returns the renderers,
 * through which a script can change the strength later. Faded sets the starting alpha in the
 * renderer's colour, apart from the gradients painted into the pictures.
 */
#include "content/kit/props/room_light.h"

#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;

constexpr Color kDark = Color::Hex(0x141B36);  // the night blue, deeper
constexpr Color kLight = Color::Hex(0xFFF4C2);
constexpr float kRayBrightest = 0.42f;
constexpr float kGlowBrightest = 0.7f;
// The sheet's picture is small and stretched: one flat colour.
constexpr float kSheetPicture = 1;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

SpritePtr SheetPicture() {
  const float s = kSheetPicture;
  return Painted(
      "Props/RoomDark_" + Cm(s), s, s, {s / 2, s / 2},
      [=](Pen& d) { d.Flat(d.Box(0, 0, s, s, 0), kDark); }, kPaintedPpu, 0);
}

// Pointing right from its apex at the pivot, fading out towards its end.
SpritePtr RayPicture() {
  const float l = kRayLength, w = kRayWidth;
  return Painted(
      "Props/MirrorRay_" + Cm(l) + "_" + Cm(w), l, w, {0, w / 2},
      [=](Pen& d) {
        // The wedge is 0.24 wide at the pivot's end and kRayWidth at the far end. The pivot lies
        // on its centre line, so turning the object swings the ray about its source.
        const Shape wedge = d.Poly({{0, w / 2 - 0.12f}, {l, 0}, {l, w}, {0, w / 2 + 0.12f}});
        d.Flat(wedge, Paint::Linear(d.At(0, 0), d.At(l, 0), kLight.WithAlpha(kRayBrightest),
                                    kLight.WithAlpha(0)));
      },
      kPaintedPpu / 2, 0);
}

SpritePtr GlowPicture() {
  const float r = kRayGlow;
  return Painted(
      "Props/MirrorGlow_" + Cm(r), 2 * r, 2 * r, {r, r},
      [=](Pen& d) {
        d.Flat(d.Circle(r, r, r),
               Paint::Radial(d.At(r, r), d.Len(r), kLight.WithAlpha(kGlowBrightest),
                             kLight.WithAlpha(0)));
      },
      kPaintedPpu / 2, 0);
}

SpriteRenderer& Faded(GameObject& o, SpritePtr sprite, const std::string& layer, int order,
                      float alpha) {
  SpriteRenderer& r = Put(o, std::move(sprite), layer, order);
  r.color(r.color().WithAlpha(alpha));
  return r;
}

}  // namespace

RoomDarkProp MakeRoomDark(Transform& parent, Vec3 at, Vec2 size, float alpha,
                          const std::string& layer, int order, const std::string& name) {
  RoomDarkProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(at);
  // Dividing by the picture's own size makes `size` world units under an unscaled parent: {12, 7}
  // gives a sheet of 12 by 7. Anything placed under this root would be stretched as well.
  root.transform().localScale({size.x / kSheetPicture, size.y / kSheetPicture, 1});
  p.root = &root;
  p.picture = &Faded(root, SheetPicture(), layer, order, alpha);
  return p;
}

MirrorRaysProp MakeMirrorRays(Transform& parent, Vec3 at, const std::vector<float>& angles,
                              float alpha, const std::string& layer, int order,
                              const std::string& name) {
  MirrorRaysProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  GameObject& glow = GameObject::Create("Glow", &root.transform());
  // The glow is one order above the rays to cover their blunt inner ends, so the effect takes up
  // both `order` and `order + 1`. It is also first in `pictures`: ray i is at index i + 1, and
  // with no angles the glow is the only entry.
  p.pictures.push_back(&Faded(glow, GlowPicture(), layer, order + 1, alpha));
  for (size_t i = 0; i < angles.size(); ++i) {
    GameObject& ray = GameObject::Create("Ray" + std::to_string(i), &root.transform());
    // Degrees from pointing right, positive turning upwards: 90 sends the ray straight up.
    ray.transform().localEulerAngles({0, 0, angles[i]});
    p.pictures.push_back(&Faded(ray, RayPicture(), layer, order, alpha));
  }
  return p;
}

}  // namespace content::kit::props

#include "content/kit/props/duster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kHandle = 0.1f;  // half its thickness
constexpr float kHeadLength = 1.0f;
constexpr float kLineBold = 8;
// The picture stands up; lying forward is a quarter turn clockwise.
constexpr float kLyingTurn = -90;
constexpr Color kFeather = Color::Hex(0xFFD45E);  // the accent yellow a little lighter
constexpr Color kBand = pal::kRed;

// The puffs of the head: along it (0 at the band, 1 at the tip), across it
// (-1 to 1 of the half width), radius.
struct Puff {
  float along, across, r;
};
constexpr Puff kPuffs[] = {{0.12f, 0, 0.2f},  {0.32f, -0.55f, 0.24f}, {0.32f, 0.55f, 0.24f},
                           {0.42f, 0, 0.28f}, {0.6f, -0.6f, 0.26f},   {0.6f, 0.6f, 0.26f},
                           {0.68f, 0, 0.3f},  {0.84f, -0.35f, 0.24f}, {0.84f, 0.35f, 0.24f},
                           {0.9f, 0, 0.2f}};

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr DusterSprite() {
  const float w = kDusterHead, h = kDusterLength;
  const float cx = w / 2;
  return Painted("Props/Duster_" + Cm(w) + "_" + Cm(h), w, h, {cx, 0}, [=](Pen& d) {
    const float headFrom = h - kHeadLength;
    const Shape handle = d.Capsule(cx, kHandle, cx, headFrom + 0.15f, kHandle);
    Shade(d, handle);
    d.Part(handle, pal::kWoodLight, 0.3f, 6);
    // One fluffy head: every puff's rim first, then every fill over them,
    // so only the rim of the whole shows.
    const float rim = kLineBold / kPaintedPpu;
    std::vector<Shape> puffs, rims;
    for (const Puff& p : kPuffs) {
      const float x = cx + p.across * (w / 2 - p.r - rim);
      const float y = headFrom + p.along * (kHeadLength - p.r - rim) + p.r * 0.6f;
      puffs.push_back(d.Circle(x, y, p.r));
      rims.push_back(d.Circle(x, y, p.r + rim));
    }
    for (const Shape& s : rims) Shade(d, s);
    for (const Shape& s : rims) d.Flat(s, pal::kOutline);
    const Paint fluff = Paint::Linear(d.At(0, headFrom), d.At(0, h), Darker(kFeather, 0.08f),
                                      Lighter(kFeather, 0.45f));
    for (const Shape& s : puffs) d.Flat(s, fluff);
    // A few feather lines.
    for (float x : {-0.22f, 0.0f, 0.22f})
      d.Flat(d.Capsule(cx + x * 0.6f, headFrom + 0.25f, cx + x, h - 0.3f, 0.025f),
             Darker(kFeather, 0.22f));
    const Shape band = d.Centered(cx, headFrom + 0.12f, 0.36f, 0.2f, 0.06f);
    d.Part(band, kBand, 0.3f, 6);
  });
}

DusterProp MakeDuster(Transform& parent, Vec3 grip, const std::string& layer, int order,
                      const std::string& name) {
  DusterProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(grip);
  p.root = &root;
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  picture.transform().localEulerAngles({0, 0, kLyingTurn});
  p.picture = &Put(picture, DusterSprite(), layer, order);
  p.collider = &root.AddComponent<BoxCollider2D>(
      Vec2{kDusterLength, std::max(kDusterTouch, kDusterHead)}, Vec2{kDusterLength / 2, 0});
  p.collider->enabled(false);
  return p;
}

}  // namespace content::kit::props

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

constexpr float kHandle = 0.09f;  // half its thickness
constexpr float kHeadLength = 0.85f;
constexpr int kFeathers = 7;
constexpr float kLineBold = 8;
constexpr Color kFeather = Color::Hex(0xFFD45E);  // the accent yellow a little lighter
constexpr Color kBand = pal::kRed;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr DusterSprite() {
  const float w = kDusterHead, h = kDusterLength;
  const float cx = w / 2;
  return Painted("Props/Duster_" + Cm(w) + "_" + Cm(h), w, h, {cx, 0}, [=](Pen& d) {
    const float headFrom = h - kHeadLength;
    const Shape handle = d.Capsule(cx, kHandle, cx, headFrom + 0.1f, kHandle);
    Shade(d, handle);
    d.Part(handle, pal::kWoodLight, 0.3f, 6);
    // The feathers: long ovals fanning out from the band.
    std::vector<Shape> feathers;
    for (int i = 0; i < kFeathers; ++i) {
      const float t = static_cast<float>(i) / (kFeathers - 1) - 0.5f;  // -0.5 .. 0.5
      const float x = cx + t * (w - 0.3f);
      const float y = headFrom + kHeadLength * 0.55f + (0.5f - std::abs(t)) * 0.25f;
      feathers.push_back(d.Tilted(x, y, 0.16f, kHeadLength * 0.45f, -t * 40));
    }
    for (const Shape& f : feathers) Shade(d, f);
    for (size_t i = 0; i < feathers.size(); ++i)
      d.Part(feathers[(i * 3) % feathers.size()], kFeather, 0.35f, kLineBold);
    const Shape band = d.Centered(cx, headFrom + 0.08f, 0.34f, 0.2f, 0.06f);
    d.Part(band, kBand, 0.3f, 6);
  });
}

DusterProp MakeDuster(Transform& parent, Vec3 grip, float tilt, const std::string& layer, int order,
                      const std::string& name) {
  DusterProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(grip);
  root.transform().localEulerAngles({0, 0, tilt});
  p.root = &root;
  p.picture = &Put(root, DusterSprite(), layer, order);
  p.collider = &root.AddComponent<BoxCollider2D>(
      Vec2{std::max(kDusterTouch, kDusterHead), kDusterLength}, Vec2{0, kDusterLength / 2});
  p.collider->enabled(false);
  return p;
}

}  // namespace content::kit::props

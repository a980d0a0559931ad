/*
 * Paints a string of flags as one sprite for a given width and hangs it on a new object. The curve
 * that draws the string also places the flags, so the two stay together at other widths. The width
 * must be above zero, since the curve divides by it.
 */
#include "content/kit/props/garland.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFlagWidth = 0.4f;
constexpr float kFlagDrop = 0.5f;
constexpr float kString = 0.03f;
constexpr float kLine = 5;
constexpr Color kColours[] = {pal::kRed, pal::kYellow, pal::kTeal};

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr GarlandPicture(float width) {
  // 0.3 of sag, 0.5 of flag and 0.1 of margin make 0.9. The string's ends lie at 0.85 and the
  // middle flag's tip at 0.85 - 0.3 - 0.5 = 0.05, just inside the picture.
  const float w = width, h = kGarlandSag + kFlagDrop + 0.1f;
  return Painted(
      "Props/Garland_" + Cm(w) + "_" + Cm(kGarlandSag) + "_" + std::to_string(kGarlandFlags), w, h,
      {w / 2, h - 0.05f}, [=](Pen& d) {
        const float top = h - 0.05f;
        // The string's height at x: a parabola through both ends.
        auto at = [&](float x) {
          // Maps x to -1 at the left end, 0 in the middle and 1 at the right, so the sag is
          // nothing at the ends and full in the middle.
          const float u = 2 * x / w - 1;
          return top - kGarlandSag * (1 - u * u);
        };
        constexpr int kSteps = 12;
        for (int i = 0; i < kSteps; ++i) {
          const float x0 = w * static_cast<float>(i) / kSteps;
          const float x1 = w * static_cast<float>(i + 1) / kSteps;
          d.Flat(d.Bar({x0, at(x0)}, {x1, at(x1)}, kString), pal::kOutline);
        }
        for (int i = 0; i < kGarlandFlags; ++i) {
          const float cx = w * (static_cast<float>(i) + 0.5f) / kGarlandFlags;
          const float l = cx - kFlagWidth / 2, r = cx + kFlagWidth / 2;
          // Both upper corners are taken from the curve, so a flag near an end slants with the
          // string.
          const Shape flag = d.Poly({{l, at(l)}, {r, at(r)}, {cx, at(cx) - kFlagDrop}});
          d.Part(flag, kColours[i % 3], 0.3f, kLine);
        }
      });
}

GameObject& MakeGarland(Transform& parent, Vec3 at, const GarlandOptions& options) {
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  Put(root, GarlandPicture(options.width), options.layer, options.order);
  return root;
}

}  // namespace content::kit::props

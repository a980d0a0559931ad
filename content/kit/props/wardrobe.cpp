/*
 * Paints a closed wardrobe as a single picture and places it with its foot centre at the object's
 * origin. The drawing is worked out from the carcass width and full height, with the doors filling
 * what the feet, plinth, insets and cornice leave. MakeWardrobe adds an empty child at the same
 * full height, so things laid on top follow the wardrobe.
 */
#include "content/kit/props/wardrobe.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFeet = 0.22f;  // the feet under the carcass
constexpr float kFootWidth = 0.3f;
constexpr float kCornice = 0.32f;   // the top's height
constexpr float kOverhang = 0.14f;  // the top beyond the carcass, each side
constexpr float kPlinth = 0.28f;    // the board under the doors
constexpr float kInset = 0.12f;     // the doors within the carcass
constexpr float kGap = 0.05f;       // between the doors
constexpr float kPanelInset = 0.26f;
constexpr float kKnob = 0.12f;
constexpr float kLine = 8;
constexpr Color kWood = Color::Hex(0xB97A4B);
constexpr Color kPanel = Color::Hex(0xF3DDB4);

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr WardrobePicture() {
  const float cw = kWardrobeWidth, w = cw + 2 * kOverhang, h = kWardrobeHeight;
  return Painted("Props/Wardrobe_" + Cm(cw) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const float x0 = kOverhang;
    const float bodyTop = h - kCornice;
    // The feet reach 0.1 up behind the carcass, which is painted over them, so no gap shows at the
    // joint.
    for (float fx : {x0 + 0.15f, x0 + cw - 0.15f - kFootWidth})
      d.Part(d.Box(fx, 0, kFootWidth, kFeet + 0.1f, 0.06f), Darker(kWood, 0.25f), 0.1f, kLine);
    const Shape carcass = d.Box(x0, kFeet, cw, bodyTop - kFeet, 0.1f);
    Shade(d, carcass);
    d.Part(carcass, kWood, 0.2f, kLine);
    // Two doors meeting in the middle, each with a cream panel.
    const float doorY = kFeet + kPlinth;
    const float doorH = bodyTop - kInset - doorY;
    // What is left after both insets and the gap, halved: (3 - 0.24 - 0.05) / 2 = 1.355. The doors
    // then run from 0.26 to 1.615 and from 1.665 to 3.02, which is the inset short of the
    // carcass's right edge at 3.14.
    const float doorW = (cw - 2 * kInset - kGap) / 2;
    for (int i = 0; i < 2; ++i) {
      const float dx = x0 + kInset + static_cast<float>(i) * (doorW + kGap);
      d.Part(d.Box(dx, doorY, doorW, doorH, 0.08f), Lighter(kWood, 0.06f), 0.2f, kLine * 0.8f);
      d.Part(d.Box(dx + kPanelInset, doorY + kPanelInset, doorW - 2 * kPanelInset,
                   doorH - 2 * kPanelInset, 0.16f),
             kPanel, 0.15f, kLine * 0.6f);
      // The left door has its knob by its right edge and the right door by its left, at 1.455 and
      // 1.825, equally far from the middle at 1.64.
      const float kx = i == 0 ? dx + doorW - 0.16f : dx + 0.16f;
      d.Part(d.Circle(kx, doorY + doorH * 0.5f, kKnob), pal::kYellow, 0.45f, 5);
    }
    d.Part(d.Box(0, bodyTop, w, kCornice, 0.08f), Darker(kWood, 0.1f), 0.3f, kLine);
  });
}

WardrobeProp MakeWardrobe(Transform& parent, Vec3 foot, const WardrobeOptions& options) {
  WardrobeProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.renderer = &Put(root, WardrobePicture(), options.layer, options.order);
  GameObject& top = GameObject::Create("Top", &root.transform());
  // The pivot is at the foot, so the full height is the cornice's upper edge.
  top.transform().localPosition({0, kWardrobeHeight, 0});
  p.top = &top.transform();
  return p;
}

}  // namespace content::kit::props

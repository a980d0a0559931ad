/*
 * Builds a wall lamp and its switch out of layered pictures, with the whole lit state gathered
 * under one inactive object. Activating that object adds the glow, covers the unlit shade with a
 * lit one and covers the switch with its "on" picture; deactivating it uncovers the unlit pictures
 * again. This works because the lit and unlit pictures share their size and pivot. The switch
 * plate is a sibling of the lamp, not a child, so it has its own place under the parent.
 */
#include "content/kit/props/wall_lamp.h"

#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pen.h"
#include "content/kit/pictures.h"
#include "platform/object/transform.h"
#include "platform/render/picture.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kArm = 0.55f;     // from the wall mount up to the bulb under the shade
constexpr float kMount = 0.2f;    // the round plate on the wall
constexpr float kRocker = 0.18f;  // half the rocker's height
constexpr float kLine = 8;        // the switch: bolder than the house's 6
constexpr Color kBrass = Color::Hex(0xD9A441);
constexpr Color kShadeUnlit = Color::Hex(0xE8C66A);
constexpr Color kShadeLit = Color::Hex(0xFFE58A);
constexpr Color kWarm = Color::Hex(0xFFE9A8);
constexpr float kGlowAlpha = 0.55f;

// Hundredths of a unit as text for sprite names. Rounding matters because a float product may fall
// just short of the whole number: 54.99 becomes "55", where a plain cast would give "54".
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// The shade hangs under the arm's end, its pivot at the wall mount.
constexpr float kPictureW = kWallLampShadeWidth + 0.3f;
// From the bottom up: a margin of 0.05, the mount's lower half, the arm, the shade and 0.05 left
// over. That makes 1.65 high, with the mount's centre at (0.7, 0.25) and the shade standing from
// 0.8 to 1.6.
constexpr float kPictureH = kArm + kWallLampShadeHeight + kMount + 0.1f;
constexpr Vec2 kMountIn{kPictureW / 2, kMount + 0.05f};

// The shade's outline in picture coordinates, narrower at the top and with its lower corners cut
// by 0.05. Both lamp pictures take it from here, so the lit shade covers the unlit one exactly.
Shape ShadeShape(Pen& d) {
  const float bottom = kMountIn.y + kArm, top = bottom + kWallLampShadeHeight;
  const float cx = kMountIn.x, half = kWallLampShadeWidth / 2;
  return d.Poly({{cx - half * 0.55f, top},
                 {cx + half * 0.55f, top},
                 {cx + half, bottom + 0.05f},
                 {cx + half - 0.05f, bottom},
                 {cx - half + 0.05f, bottom},
                 {cx - half, bottom + 0.05f}});
}

SpritePtr LampPicture() {
  return Painted("Props/WallLamp_" + Cm(kWallLampShadeWidth) + "_" + Cm(kArm), kPictureW, kPictureH,
                 kMountIn, [](Pen& d) {
                   const float cx = kMountIn.x, my = kMountIn.y;
                   const Shape mount = d.Circle(cx, my, kMount);
                   const Shape arm = d.Capsule(cx, my, cx, my + kArm, 0.06f);
                   const Shape shade = ShadeShape(d);
                   Shade(d, mount);
                   Shade(d, shade);
                   // The arm goes first: the mount then covers its foot and the shade its upper
                   // end.
                   d.Part(arm, kBrass, 0.3f);
                   d.Part(mount, kBrass, 0.35f);
                   d.Part(shade, kShadeUnlit, 0.25f);
                   // A bulb peeping under the shade.
                   const float bottom = my + kArm;
                   d.Part(d.Ellipse(cx, bottom - 0.02f, 0.16f, 0.12f), Color::Hex(0xF3EFE2), 0.3f);
                 });
}

// Holds just the shade and the bulb. The arm and mount stay visible from the unlit picture
// underneath, and the equal size, pivot and bulb position make the two line up without an offset.
SpritePtr LitShadePicture() {
  return Painted("Props/WallLampLit_" + Cm(kWallLampShadeWidth) + "_" + Cm(kArm), kPictureW,
                 kPictureH, kMountIn, [](Pen& d) {
                   const float cx = kMountIn.x, my = kMountIn.y;
                   const Shape shade = ShadeShape(d);
                   d.Part(shade, kShadeLit, 0.5f);
                   const float bottom = my + kArm;
                   d.Part(d.Ellipse(cx, bottom - 0.02f, 0.16f, 0.12f), Color::Hex(0xFFFBE6), 0.5f);
                   d.Shine(cx - 0.15f, bottom + kWallLampShadeHeight - 0.25f, 0.15f, 0.08f, 0.6f);
                 });
}

SpritePtr GlowPicture() {
  const float r = kWallLampGlowRadius;
  return Painted(
      "Props/WallLampGlow_" + Cm(r), 2 * r, 2 * r, {r, r},
      [r](Pen& d) {
        // Fades to the same warm colour at zero alpha, so the tint stays even up to the rim and no
        // edge shows.
        d.Flat(d.Circle(r, r, r), Paint::Radial(d.At(r, r), d.Len(r), kWarm.WithAlpha(kGlowAlpha),
                                                kWarm.WithAlpha(0)));
      },
      25, 0);
}

}  // namespace

// Each state is a complete plate, not just a rocker, so the "on" picture can lie over the "off"
// one and hide it. The state is part of the name because both have the same size.
SpritePtr LightSwitchPicture(bool on) {
  const float w = kLightSwitchSize.x, h = kLightSwitchSize.y;
  return Painted(std::string("Props/LightSwitch_") + (on ? "on_" : "off_") + Cm(w) + "_" + Cm(h), w,
                 h, {w / 2, h / 2}, [=](Pen& d) {
                   const Shape plate = d.Box(0, 0, w, h, 0.1f);
                   Shade(d, plate);
                   d.Part(plate, Lighter(pal::kCream, 0.3f), 0.3f, kLine);
                   // The rocker tips towards the side that is pressed: up for on.
                   const float cy = h / 2, rw = w * 0.42f;
                   const Shape well = d.Box(w / 2 - rw / 2 - 0.03f, cy - kRocker - 0.03f,
                                            rw + 0.06f, 2 * kRocker + 0.06f, 0.05f);
                   d.Flat(well, Darker(pal::kCream, 0.3f));
                   // The rocker fills one half of the well and runs 0.02 past the middle. With the
                   // centre at 0.4 it spans 0.38 to 0.58 when on and 0.22 to 0.42 when off.
                   const float from = on ? cy - 0.02f : cy - kRocker;
                   const Shape rocker = d.Box(w / 2 - rw / 2, from, rw, kRocker + 0.02f, 0.04f);
                   d.Part(rocker, Lighter(pal::kRed, on ? 0.2f : 0), 0.35f, kLine * 0.6f);
                 });
}

WallLampProp MakeWallLamp(Transform& parent, Vec3 lampAt, Vec3 switchAt,
                          const WallLampOptions& options) {
  WallLampProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(lampAt);
  p.root = &root;
  GameObject& lamp = GameObject::Create("Lamp", &root.transform());
  Put(lamp, LampPicture(), "Interior", kWallLampOrder);

  GameObject& light = GameObject::Create("Light", &root.transform());
  p.light = &light;
  // The glow's centre at the bulb.
  GameObject& glow = GameObject::Create("Glow", &light.transform());
  glow.transform().localPosition({0, kArm, 0});
  // Orders 11, 12 and 13 put the glow behind the lamp and the lit shade in front of it.
  Put(glow, GlowPicture(), "Interior", kWallLampOrder - 1);
  GameObject& lit = GameObject::Create("Shade", &light.transform());
  Put(lit, LitShadePicture(), "Interior", kWallLampOrder + 1);

  // Made under `parent`, so moving or hiding the lamp's root leaves the plate as it is.
  GameObject& plate = GameObject::Create(options.name + "Switch", &parent);
  plate.transform().localPosition(switchAt);
  Put(plate, LightSwitchPicture(false), options.switchLayer, options.switchOrder);
  p.switchCollider = &plate.AddComponent<BoxCollider2D>(kLightSwitchTouch, Vec2{});
  p.switchCollider->enabled(false);
  p.lightSwitch = &plate;

  GameObject& on = GameObject::Create("SwitchOn", &light.transform());
  // SwitchOn hangs under the lamp, so the lamp's position is taken off again: a lamp at (2, 3) and
  // a switch at (5, 1) give (3, -2). It stays over the plate only while the root keeps this
  // position, unturned and unscaled.
  on.transform().localPosition(switchAt - lampAt);
  Put(on, LightSwitchPicture(true), options.switchLayer, options.switchOrder + 1);
  // Everything lit is a child of this object, so this one call turns it all off.
  light.SetActive(false);
  return p;
}

}  // namespace content::kit::props

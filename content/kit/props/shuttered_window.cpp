/*
 * Paints a shuttered window and a beam of light, and places both under one root. The window's
 * picture has a fixed size, while the beam is painted to the length between the window's middle
 * and its target and then turned towards it. Only the beam's renderer and the root are handed
 * back.
 */
#include "content/kit/props/shuttered_window.h"

#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFrame = 0.16f;
constexpr float kCrack = 0.05f;  // half the gap between the shutters
constexpr float kSlat = 0.22f;
constexpr float kBeamStart = 0.12f;  // the beam's half width at the crack
constexpr float kBeamEnd = 0.45f;    // and at its end
constexpr float kBeamBrightest = 0.35f;
constexpr Color kShutter = Color::Hex(0x6FA8C7);  // a soft painted blue
constexpr Color kDaylight = Color::Hex(0xFFF4C2);

// Hundredths of a unit for picture names. Rounding keeps a product that lands just under a whole
// number from losing one, so 1.6 gives "160".
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

SpritePtr WindowPicture() {
  const float w = kShutteredWindowWidth, h = kShutteredWindowHeight;
  return Painted("Props/ShutteredWindow_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h / 2}, [=](Pen& d) {
    const Shape frame = d.Box(0, 0, w, h, 0.12f);
    Shade(d, frame);
    d.Part(frame, pal::kWoodLight, 0.25f);
    // Daylight in the crack.
    d.Flat(d.Box(w / 2 - kCrack, kFrame, 2 * kCrack, h - 2 * kFrame, 0), kDaylight);
    // Each shutter is 0.8 - 0.16 - 0.05 = 0.59 wide, which leaves the strip of daylight uncovered
    // between them.
    const float sw = w / 2 - kFrame - kCrack;
    for (float x : {kFrame, w / 2 + kCrack}) {
      const Shape shutter = d.Box(x, kFrame, sw, h - 2 * kFrame, 0.06f);
      d.Part(shutter, kShutter, 0.2f, 5);
      // The limit keeps a slat line off the top edge: lines fall at 0.38, 0.60, 0.82 and 1.04, and
      // 1.26 is past 1.19.
      for (float y = kFrame + kSlat; y < h - kFrame - 0.05f; y += kSlat)
        d.Flat(d.Box(x + 0.08f, y - 0.02f, sw - 0.16f, 0.04f, 0.02f), Darker(kShutter, 0.2f));
    }
  });
}

// Pointing right from its start at the pivot, fading out along its length.
SpritePtr BeamPicture(float length) {
  const float l = length, w = 2 * kBeamEnd;
  return Painted(
      "Props/WindowBeam_" + Cm(l), l, w, {0, w / 2},
      [=](Pen& d) {
        // The wedge opens from 0.24 to 0.9 wide, evenly about the pivot's height, so turning the
        // object swings it about its narrow end.
        d.Flat(d.Poly({{0, w / 2 - kBeamStart}, {l, 0}, {l, w}, {0, w / 2 + kBeamStart}}),
               Paint::Linear(d.At(0, 0), d.At(l, 0), kDaylight.WithAlpha(kBeamBrightest),
                             kDaylight.WithAlpha(0.08f)));
      },
      kPaintedPpu / 2, 0);
}

}  // namespace

ShutteredWindowProp MakeShutteredWindow(Transform& parent, Vec3 at, Vec3 beamTo,
                                        const ShutteredWindowOptions& options) {
  ShutteredWindowProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  GameObject& window = GameObject::Create("Window", &root.transform());
  Put(window, WindowPicture(), options.layer, options.order);
  // Both points are local to the parent and the root is not turned, so their difference also holds
  // under the root. An offset of (3, -4) gives length 5 and about -53 degrees; z plays no part.
  const Vec3 to = beamTo - at;
  const float length = std::sqrt(to.x * to.x + to.y * to.y);
  GameObject& beam = GameObject::Create("Beam", &root.transform());
  beam.transform().localEulerAngles({0, 0, std::atan2(to.y, to.x) * 180 / kPi});
  p.beam = &Put(beam, BeamPicture(length), options.beamLayer, options.beamOrder);
  return p;
}

}  // namespace content::kit::props

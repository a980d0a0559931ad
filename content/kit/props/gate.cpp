/*
 * Paints the doorway, the leaf and the hasp as separate sprites and puts them together into a gate
 * that can swing and fade. The doorway hangs on the root and stays still, while the planks and the
 * hasp are children of the leaf, whose origin is the hinge, so turning that one transform moves
 * both. The opening angle and timings are handed to components here; nothing in this code starts
 * the turn or the fade.
 */
#include "content/kit/props/gate.h"

#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr const char* kLayer = "Interior";

constexpr int kPlanks = 5;
constexpr float kPlankGap = 0.035f;
constexpr float kRail = 0.36f;
constexpr float kRailInset = 0.45f;  // from the leaf's top and bottom
constexpr float kBrace = 0.3f;
constexpr float kStrapLength = 1.1f;  // the iron straps of the hinges
constexpr float kStrap = 0.16f;
constexpr float kNail = 0.045f;
constexpr float kHaspPlate = 0.34f;
constexpr float kHaspRing = 0.13f;
// The doorway: a little wider and higher than the leaf; the stairs behind.
constexpr float kDoorwayGap = 0.06f;
constexpr int kStairs = 6;
constexpr Color kDark = Color::Hex(0x3B2418);
constexpr Color kIron = Color::Hex(0x5B5350);

// The three pictures share one sorting layer, so these numbers alone put the leaf over the stairs
// and the hasp over the leaf.
constexpr int kOrderDoorway = 0;
constexpr int kOrderLeaf = 10;
constexpr int kOrderHasp = 12;

SpritePtr DoorwayPicture() {
  // The gap counts on both sides but only once in height, as the leaf stands on the floor: the
  // opening is 2.72 by 6.16 around a leaf of 2.6 by 6.1.
  const float inner = kGateWidth + 2 * kDoorwayGap;
  const float innerH = kGateHeight + kDoorwayGap;
  const float w = inner + 2 * kGateFrame, h = innerH + kGateFrame;
  return Painted("Props/GateDoorway", w, h, {w / 2, 0}, [=](Pen& d) {
    const Shape frame = d.Box(0, 0, w, h, 0.12f);
    Shade(d, frame);
    d.Part(frame, pal::kWoodDark, 0.2f);
    const Shape opening = d.Box(kGateFrame, 0, inner, innerH, 0.05f);
    d.Flat(opening, Paint::Linear(d.At(0, 0), d.At(0, innerH), Lighter(kDark, 0.1f), kDark));
    // The attic stairs rising to the right, into the dark.
    const float step = innerH * 0.7f / kStairs;
    // One share more than there are stairs, so a strip of floor stays free at the left and the
    // last stair is still one run wide.
    const float run = inner / (kStairs + 1);
    for (int i = 0; i < kStairs; ++i) {
      const float x = kGateFrame + run * static_cast<float>(i + 1);
      const float y = step * static_cast<float>(i);
      const float fade = 0.85f - 0.09f * static_cast<float>(i);
      // Each stair reaches to the right jamb, so the blocks leave no holes below the flight. The
      // sixth ends at 0.7 of the opening's height, about 4.31.
      d.Flat(d.Box(x, y, kGateFrame + inner - x, step, 0),
             Color::Lerp(kDark, pal::kWoodDark, fade));
      d.Flat(d.Box(x, y + step - 0.05f, kGateFrame + inner - x, 0.05f, 0),
             Color::Lerp(kDark, pal::kWoodLight, fade * 0.8f));
    }
    // Comes after the stairs, which would otherwise cover the opening's outline.
    d.Line(opening, 4);
  });
}

SpritePtr LeafPicture() {
  const float w = kGateWidth, h = kGateHeight;
  return Painted("Props/GateLeaf", w, h, {w / 2, h / 2}, [=](Pen& d) {
    Shade(d, d.Box(0, 0, w, h, 0.1f));
    // Five planks and four gaps fill the width exactly: (2.6 - 0.14) / 5 = 0.492 each.
    const float plank = (w - kPlankGap * (kPlanks - 1)) / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
      const float x = static_cast<float>(i) * (plank + kPlankGap);
      // Neighbouring planks a shade apart, so the boards read one by one.
      const Color c = i % 2 == 0 ? pal::kWoodLight : Darker(pal::kWoodLight, 0.06f);
      d.Part(d.Box(x, 0, plank, h, 0.08f), c, 0.2f, 5);
    }
    // Two rails and the brace between them, rising towards the hinges.
    const float low = kRailInset, high = h - kRailInset - kRail;
    // Runs from the lower rail's top at the left to the upper rail's bottom at the right. It is
    // drawn before the rails so that they cover its ends.
    d.Part(d.Bar({0.1f, low + kRail}, {w - 0.1f, high}, kBrace / 2), pal::kWoodDark, 0.15f, 5);
    for (float y : {low, high})
      d.Part(d.Box(0.02f, y, w - 0.04f, kRail, 0.06f), pal::kWoodDark, 0.2f, 5);
    // Iron straps of the hinges on the right, with their nails.
    for (float y : {low, high}) {
      const float cy = y + kRail / 2;
      d.Part(d.Capsule(w - kStrapLength, cy, w - 0.02f, cy, kStrap / 2), kIron, 0.25f, 4);
      for (float x = w - kStrapLength + 0.15f; x < w - 0.05f; x += 0.3f)
        d.Flat(d.Circle(x, cy, kNail), Lighter(kIron, 0.4f));
    }
  });
}

SpritePtr HaspPicture() {
  const float s = kHaspPlate;
  // The pivot is the plate's centre, not the picture's, because the ring adds height only at the
  // top.
  return Painted("Props/GateHasp", s, s + kHaspRing, {s / 2, s / 2}, [=](Pen& d) {
    d.Part(d.Box(0, 0, s, s, 0.06f), kIron, 0.25f, 4);
    d.Part(d.Arc(s / 2, s, kHaspRing, kHaspRing * 0.45f, 0, kPi), Lighter(kIron, 0.1f), 0.3f, 3);
    d.Flat(d.Circle(s / 2, s / 2, kNail), Lighter(kIron, 0.4f));
  });
}

}  // namespace

GateProp MakeGate(Transform& parent, Vec3 foot, const GateOptions& options) {
  GateProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;

  GameObject& doorway = GameObject::Create("Doorway", &root.transform());
  Put(doorway, DoorwayPicture(), kLayer, kOrderDoorway);

  GameObject& leaf = GameObject::Create("Leaf", &root.transform());
  // Half the width to the right puts the leaf's origin on its right edge, at the floor.
  leaf.transform().localPosition({kGateWidth / 2, 0, 0});
  p.leaf = &leaf.transform();
  p.gate = &leaf.AddComponent<Game::OpenThingByTouch>();
  p.gate->_openBy = Game::OpenThingByTouch::Axis::Y;
  p.gate->_closeAngle = 0;
  // At 100 degrees the free edge, 2.6 from the hinge, ends up about 0.45 to the other side of it,
  // clear of the opening.
  p.gate->_openAngle = kGateOpenAngle;
  p.gate->_moveDuration = kGateTurnSeconds;
  p.gate->_sound = options.sound;

  GameObject& picture = GameObject::Create("Picture", &leaf.transform());
  // Undoes the hinge's offset: 1.3 - 1.3 puts the planks back in the middle of the doorway while
  // the leaf is closed.
  picture.transform().localPosition({-kGateWidth / 2, kGateHeight / 2, 0});
  p.picture = &Put(picture, LeafPicture(), kLayer, kOrderLeaf);

  GameObject& hasp = GameObject::Create("Hasp", &leaf.transform());
  // Measured from the hinge, so the free edge is at -2.6 and the hasp at -2.3, which is -1.0 from
  // the doorway's centre.
  hasp.transform().localPosition({-kGateWidth + kGateHaspInset, kGateHaspHeight, 0});
  SpriteRenderer& haspPicture = Put(hasp, HaspPicture(), kLayer, kOrderHasp);
  p.hasp = &hasp.transform();

  p.fade = &root.AddComponent<Game::FadeThings>();
  // The doorway is not listed, so the frame and stairs remain when the leaf and hasp fade.
  // p.picture must already be set here.
  p.fade->_sprites = {Ref<SpriteRenderer>(p.picture), Ref<SpriteRenderer>(&haspPicture)};
  p.fade->_duration = kGateFadeSeconds;
  return p;
}

}  // namespace content::kit::props

/*
 * Draws a cupboard as two sprites, an open carcass with shelves and a door leaf, and assembles
 * them around a hinge. The leaf object sits on the hinge line and carries the collider, with the
 * door's picture as its child, so turning the leaf swings the door. Nothing here turns it: the
 * caller gets the leaf to drive and the shelf spots to fill, and must enable the collider itself.
 */
#include "content/kit/props/cupboard.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kSide = 0.2f;     // the carcass's sides
constexpr float kCornice = 0.3f;  // the top's overhang and height
constexpr float kPlinth = 0.3f;   // the foot board
constexpr float kShelfThick = 0.12f;
constexpr float kDoorInset = 0.1f;  // the door within the carcass
constexpr float kPanelInset = 0.32f;
constexpr float kKnob = 0.16f;
constexpr float kLine = 8;
constexpr Color kWood = Color::Hex(0xB97A4B);
constexpr Color kInside = Color::Hex(0x5A3826);
constexpr Color kPanel = Color::Hex(0xF3DDB4);

constexpr int kOrderBody = 0;
constexpr int kOrderDoor = 30;

constexpr float kDoorWidth = kCupboardWidth - 2 * kDoorInset;
constexpr float kDoorHeight = kCupboardHeight - kPlinth - kCornice - 2 * kDoorInset;
constexpr float kDoorFoot = kPlinth + kDoorInset;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

SpritePtr BodyPicture() {
  // The canvas is 0.1 wider than the carcass on each side, which is how far the cornice sticks
  // out. Both share the same middle, so the pivot is still the carcass's foot centre.
  const float w = kCupboardWidth + 2 * 0.1f, h = kCupboardHeight;
  return Painted(
      "Props/Cupboard_" + Cm(kCupboardWidth) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
        const float x0 = 0.1f, cw = kCupboardWidth;
        const Shape carcass = d.Box(x0, 0, cw, h - kCornice, 0.1f);
        Shade(d, carcass);
        d.Part(carcass, kWood, 0.2f, kLine);
        d.Part(d.Box(x0 + kSide, kPlinth, cw - 2 * kSide, h - kCornice - kPlinth, 0.05f),
               Paint::Linear(d.At(0, kPlinth), d.At(0, h), kInside, Lighter(kInside, 0.12f)));
        // Each board hangs below its height, so its top edge is exactly where MakeCupboard puts
        // the shelf's spot.
        for (float y : kCupboardShelves)
          d.Part(d.Box(x0 + kSide, y - kShelfThick, cw - 2 * kSide, kShelfThick, 0.03f),
                 Lighter(kWood, 0.08f), 0.2f, kLine * 0.6f);
        d.Part(d.Box(0, h - kCornice, w, kCornice, 0.08f), Darker(kWood, 0.1f), 0.3f, kLine);
        d.Flat(d.Box(x0 + 0.1f, 0.08f, cw - 0.2f, 0.06f, 0.03f), Darker(kWood, 0.2f));
      });
}

}  // namespace

SpritePtr CupboardDoorPicture() {
  const float w = kDoorWidth, h = kDoorHeight;
  // The pivot is the lower right corner, the hinge side, so the picture needs no offset under the
  // leaf.
  return Painted("Props/CupboardDoor_" + Cm(w) + "_" + Cm(h), w, h, {w, 0}, [=](Pen& d) {
    const Shape leaf = d.Box(0, 0, w, h, 0.1f);
    Shade(d, leaf);
    d.Part(leaf, Lighter(kWood, 0.06f), 0.2f, kLine + 1);
    d.Part(d.Box(kPanelInset, kPanelInset, w - 2 * kPanelInset, h - 2 * kPanelInset, 0.2f), kPanel,
           0.15f, kLine * 0.6f);
    d.Part(d.Box(kPanelInset + 0.25f, kPanelInset + 0.25f, w - 2 * kPanelInset - 0.5f,
                 h - 2 * kPanelInset - 0.5f, 0.15f),
           Lighter(kPanel, 0.05f), 0.1f, 3);
    // The knob near the free edge (the left), at a grown-up's hand.
    d.Part(d.Circle(0.2f, h * 0.45f, kKnob), pal::kYellow, 0.45f, 5);
    // Both hinges are 0.4 high and keep 0.5 from the door's lower and upper ends.
    for (float y : {0.5f, h - 0.9f})
      d.Part(d.Box(w - 0.08f, y, 0.1f, 0.4f, 0.03f), pal::kOutline, 0, 0);
  });
}

CupboardProp MakeCupboard(Transform& parent, Vec3 foot, const CupboardOptions& options) {
  CupboardProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;

  GameObject& body = GameObject::Create("Body", &root.transform());
  Put(body, BodyPicture(), options.layer, kOrderBody);

  // The loop counts kCupboardShelves but writes to p.shelves, so the two arrays must keep the same
  // length.
  for (size_t i = 0; i < kCupboardShelves.size(); ++i) {
    GameObject& shelf = GameObject::Create("Shelf" + std::to_string(i), &root.transform());
    shelf.transform().localPosition({0, kCupboardShelves[i], 0});
    p.shelves[i] = &shelf.transform();
  }

  GameObject& leaf = GameObject::Create("Leaf", &root.transform());
  // The hinge line is at the door's right edge, 1.4 right of the middle.
  leaf.transform().localPosition({kDoorWidth / 2, kDoorFoot, 0});
  p.leaf = &leaf;
  // The door extends to the left of the hinge and up from it, hence the negative x offset.
  p.collider = &leaf.AddComponent<BoxCollider2D>(Vec2{kDoorWidth, kDoorHeight},
                                                 Vec2{-kDoorWidth / 2, kDoorHeight / 2});
  p.collider->enabled(false);
  GameObject& picture = GameObject::Create("Picture", &leaf.transform());
  p.door = &Put(picture, CupboardDoorPicture(), options.layer, kOrderDoor);
  return p;
}

}  // namespace content::kit::props

/*
 * Draws a room door in four sprites (frame, leaf, handle and keyhole) and assembles them so that
 * the whole leaf swings about its left edge. Everything that moves with the door hangs under the
 * leaf object, whose origin is the hinge, so positions there are measured from the door's lower
 * left corner. The leaf also carries the collider and the Game::OpenThingByTouch component, which
 * receives its axis, angles, duration and sound here. The collider starts disabled, and the caller
 * has to enable it.
 */
#include "content/kit/props/door.h"

#include <cstdio>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr const char* kLayer = "Interior";

constexpr float kPanelInset = 0.3f;
constexpr float kPanelGap = 0.3f;
constexpr float kHandleLength = 0.62f;
constexpr float kHandleThick = 0.16f;
constexpr float kRose = 0.2f;  // the round plate the handle turns on
constexpr float kKeyholeDrop = 0.42f;
constexpr float kKeyholePlate = 0.34f;
constexpr float kHingeWidth = 0.12f;
constexpr float kHingeHeight = 0.4f;
constexpr Color kBrass = pal::kYellow;
constexpr Color kDoorway = Color::Hex(0x3B2418);

// The leaf is drawn over the dark doorway, and the handle and keyhole over the leaf.
constexpr int kOrderFrame = 0;
constexpr int kOrderLeaf = 10;
constexpr int kOrderHandle = 12;

SpritePtr FramePicture() {
  const float w = kDoorWidth + 2 * kDoorFrame, h = kDoorHeight + kDoorFrame;
  return Painted("Props/DoorFrame", w, h, {w / 2, 0}, [=](Pen& d) {
    const Shape frame = d.Box(0, 0, w, h, 0.12f);
    Shade(d, frame);
    d.Part(frame, pal::kWoodLight, 0.25f);
    // The doorway starts at the floor, so the frame shows as a border of kDoorFrame at the left,
    // right and top, with no sill. It is what one sees once the leaf has swung away.
    d.Part(d.Box(kDoorFrame, 0, kDoorWidth, kDoorHeight, 0.06f),
           Paint::Linear(d.At(0, 0), d.At(0, kDoorHeight), kDoorway, Lighter(kDoorway, 0.15f)));
  });
}

SpritePtr LeafPicture() {
  const float w = kDoorWidth, h = kDoorHeight;
  // The pivot is the leaf's middle, not its hinge. MakeDoor makes up for this by shifting the
  // picture half a width and half a height; change the two together.
  return Painted("Props/DoorLeaf", w, h, {w / 2, h / 2}, [=](Pen& d) {
    const Shape leaf = d.Box(0, 0, w, h, 0.1f);
    Shade(d, leaf);
    d.Part(leaf, pal::kWoodDark, 0.2f, 8);
    // Two panels, the upper one taller.
    const float pw = w - 2 * kPanelInset;
    // What is left after both insets and the gap is split 42 to 58, with the upper panel taking
    // the remainder, so the parts always add up to h. A leaf 4.9 high would leave 4.0, giving
    // panels of 1.68 and 2.32.
    const float lowerH = (h - 2 * kPanelInset - kPanelGap) * 0.42f;
    const float upperH = h - 2 * kPanelInset - kPanelGap - lowerH;
    d.Part(d.Box(kPanelInset, kPanelInset, pw, lowerH, 0.12f), Lighter(pal::kWoodDark, 0.12f),
           0.15f, 4);
    d.Part(d.Box(kPanelInset, kPanelInset + lowerH + kPanelGap, pw, upperH, 0.12f),
           Lighter(pal::kWoodDark, 0.12f), 0.15f, 4);
    // Hinges on the left edge.
    for (float y : {0.5f, h - 0.5f - kHingeHeight})
      d.Part(d.Box(-0.02f, y, kHingeWidth, kHingeHeight, 0.03f), pal::kOutline, 0, 0);
  });
}

SpritePtr HandlePicture() {
  // The rose at the origin, the lever pointing left towards the hinge side's
  // opposite: a grown-up's handle that reads at once.
  const float w = kHandleLength + kRose, h = 2 * kRose;
  // The pivot is the rose's centre, 0.62 from the left and 0.2 up, so a turn of the handle object
  // about z swings the lever around the rose. On the door the lever reaches back towards the
  // hinges.
  return Painted("Props/DoorHandle", w, h, {w - kRose, kRose}, [=](Pen& d) {
    const Shape lever =
        d.Capsule(kHandleThick / 2, kRose, w - kRose, kRose, kHandleThick / 2 + 0.02f);
    const Shape rose = d.Circle(w - kRose, kRose, kRose);
    Shade(d, rose);
    d.Part(rose, Darker(kBrass, 0.1f), 0.35f, 5);
    d.Part(lever, kBrass, 0.4f, 5);
    d.Shine(w - kRose - 0.05f, kRose + 0.06f, 0.06f, 0.04f, 0.6f);
  });
}

SpritePtr KeyholePicture() {
  const float s = kKeyholePlate;
  return Painted("Props/DoorKeyhole", s, s * 1.4f, {s / 2, s * 0.7f}, [=](Pen& d) {
    // A corner radius of half the width rounds the plate's ends fully.
    d.Part(d.Box(0, 0, s, s * 1.4f, s / 2), Darker(kBrass, 0.15f), 0.3f, 4);
    d.Flat(d.Circle(s / 2, s * 0.82f, s * 0.16f), pal::kOutline);
    // The slot widens downwards from 0.16 to 0.24 of the plate's width. Its upper edge lies inside
    // the circle, so the two join into one hole without a gap.
    d.Flat(d.Poly({{s * 0.42f, s * 0.8f},
                   {s * 0.58f, s * 0.8f},
                   {s * 0.62f, s * 0.3f},
                   {s * 0.38f, s * 0.3f}}),
           pal::kOutline);
  });
}

}  // namespace

DoorProp MakeDoor(Transform& parent, Vec3 foot, const DoorOptions& options) {
  DoorProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;

  GameObject& frame = GameObject::Create("Frame", &root.transform());
  Put(frame, FramePicture(), kLayer, kOrderFrame);

  GameObject& leaf = GameObject::Create("Leaf", &root.transform());
  // Half a width to the left puts the leaf's origin on the hinge edge; the collider and the
  // picture are shifted back to the right to fill the doorway.
  leaf.transform().localPosition({-kDoorWidth / 2, 0, 0});
  p.leaf = &leaf.transform();
  p.collider = &leaf.AddComponent<BoxCollider2D>(Vec2{kDoorWidth, kDoorHeight},
                                                 Vec2{kDoorWidth / 2, kDoorHeight / 2});
  p.collider->enabled(false);
  p.door = &leaf.AddComponent<Game::OpenThingByTouch>();
  // The leaf turns about the vertical axis. The closed angle of 0 is the pose in which the leaf is
  // built.
  p.door->_openBy = Game::OpenThingByTouch::Axis::Y;
  p.door->_closeAngle = 0;
  p.door->_openAngle = kDoorOpenAngle;
  p.door->_moveDuration = kDoorTurnSeconds;
  p.door->_sound = options.sound;

  GameObject& picture = GameObject::Create("Picture", &leaf.transform());
  picture.transform().localPosition({kDoorWidth / 2, kDoorHeight / 2, 0});
  p.picture = &Put(picture, LeafPicture(), kLayer, kOrderLeaf);

  // The handle and keyhole sit near the free edge (the right one).
  const float handleX = kDoorWidth - kPanelInset - kRose;
  // The handle rests at its mount's origin, so a lock controller moving it
  // to a local height moves it from where it rests.
  GameObject& mount = GameObject::Create("HandleMount", &leaf.transform());
  mount.transform().localPosition({handleX, options.handleHeight, 0});
  GameObject& handle = GameObject::Create("Handle", &mount.transform());
  Put(handle, HandlePicture(), kLayer, kOrderHandle);
  p.handle = &handle.transform();

  GameObject& keyhole = GameObject::Create("Keyhole", &leaf.transform());
  keyhole.transform().localPosition({handleX, options.handleHeight - kKeyholeDrop, 0});
  // Without the option only the picture is left out. The keyhole object still exists at its place
  // below the handle, so p.keyhole is set either way.
  if (options.keyhole) Put(keyhole, KeyholePicture(), kLayer, kOrderHandle);
  p.keyhole = &keyhole.transform();
  return p;
}

}  // namespace content::kit::props

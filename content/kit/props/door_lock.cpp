/*
 * Paints the two halves of a lock plate and the end of a key, and hangs them as three children on
 * the keyhole's transform. No positions are set here: each picture's pivot alone puts it left,
 * right or centre of the keyhole. The returned pointers let a caller reorder the halves or move
 * the key.
 */
#include "content/kit/props/door_lock.h"

#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "platform/object/game_object.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kSlot = 0.08f;  // the gap between the halves
constexpr float kHalf = (kLockPlateWidth - kSlot) / 2;
constexpr float kScrew = 0.045f;
constexpr float kKeyEndWidth = 0.2f;  // wider than the slot: it passes under the halves
constexpr float kKeyEndHeight = 0.24f;
constexpr float kLine = 5;
constexpr Color kBrass = Color::Hex(0xE0A92E);

// One half, its slot edge at the origin: `left` draws the left half.
SpritePtr HalfPicture(bool left) {
  const float w = kHalf, h = kLockPlateHeight;
  // The pivot lies outside the picture, half a slot past its inner edge: x 0.30 on the 0.26 wide
  // left half, -0.04 on the right. Two halves at the same origin therefore leave the 0.08 slot
  // between them.
  return Painted(std::string("Props/DoorLockHalf_") + (left ? "L_" : "R_") +
                     std::to_string(static_cast<int>(w * 100)) + "_" +
                     std::to_string(static_cast<int>(h * 100)),
                 w, h, {left ? w + kSlot / 2 : -kSlot / 2, h / 2}, [=](Pen& d) {
                   const Shape plate = d.Box(0, 0, w, h, 0.08f);
                   Shade(d, plate);
                   d.Part(plate, kBrass, 0.35f, kLine);
                   // Mirrored: either way the screws sit 0.6 of the width from the slot edge.
                   const float sx = left ? w * 0.4f : w * 0.6f;
                   for (float sy : {h * 0.18f, h * 0.82f})
                     d.Part(d.Circle(sx, sy, kScrew), Darker(kBrass, 0.3f), 0, 2);
                 });
}

SpritePtr KeyEndPicture() {
  const float w = kKeyEndWidth, h = kKeyEndHeight;
  return Painted(
      "Props/KeyInDoor_" + std::to_string(static_cast<int>(w * 100)), w, h, {w / 2, h / 2},
      [=](Pen& d) { d.Part(d.Box(0, 0, w, h, 0.04f), Darker(pal::kYellow, 0.1f), 0.3f, kLine); });
}

}  // namespace

DoorLockProp MakeDoorLock(Transform& keyhole) {
  DoorLockProp p;
  GameObject& l = GameObject::Create("LockL", &keyhole);
  // As built, the left half (-3) covers the key's end (-4), which covers the right half (-5).
  p.lockL = &Put(l, HalfPicture(true), kLockLayer, kLockLOrder);
  GameObject& r = GameObject::Create("LockR", &keyhole);
  p.lockR = &Put(r, HalfPicture(false), kLockLayer, kLockROrder);
  GameObject& key = GameObject::Create("KeyInDoor", &keyhole);
  Put(key, KeyEndPicture(), kLockLayer, kKeyInDoorOrder);
  p.keyInDoor = &key.transform();
  return p;
}

}  // namespace content::kit::props

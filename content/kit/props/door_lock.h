// A brass lock plate over a door's keyhole, in two halves either side of the
// slot, with the end of a key showing in the slot (a key in the lock on the
// far side). Built under the door's Keyhole:
//
//   LockL, LockR  the plate's halves (Default), their orders set by whoever
//                 works the lock so the half nearer the hand comes in front
//   KeyInDoor     the key's end in the slot (Default kKeyInDoorOrder), between
//                 the halves' orders so either half can cover it
//
// Sizes are world units.
#pragma once

#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kLockPlateWidth = 0.6f;
inline constexpr float kLockPlateHeight = 0.52f;
inline constexpr const char* kLockLayer = "Default";
inline constexpr int kLockLOrder = -3;
inline constexpr int kLockROrder = -5;
inline constexpr int kKeyInDoorOrder = -4;

struct DoorLockProp {
  platform::SpriteRenderer* lockL = nullptr;
  platform::SpriteRenderer* lockR = nullptr;
  platform::Transform* keyInDoor = nullptr;
};

// Under `keyhole` (the door's Keyhole spot), centred on it.
DoorLockProp MakeDoorLock(platform::Transform& keyhole);

}  // namespace content::kit::props

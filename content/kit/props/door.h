// A room door in its frame, hinged on its left edge, that opens with a tap:
//
//   <name>          the door's foot, centred on the floor line
//     Frame         the frame and the dark doorway behind the leaf (Interior 0)
//     Leaf          OpenThingByTouch (turns about y from 0 to kDoorOpenAngle),
//                   BoxCollider2D over the leaf (off until a script enables it);
//                   its origin is the hinge, so it swings about its left edge
//       Picture     the leaf's picture (Interior 10)
//       HandleMount the handle's spot
//         Handle    the handle's picture (Interior 12), at the mount's origin:
//                   what a lock controller moves
//       Keyhole     the keyhole's spot under the handle (a dark keyhole plate)
//
// The leaf is wood dark (#8E5A35) with two panels; the handle brass yellow.
// Sizes are world units.
#pragma once

#include <string>

#include "game/characters/sounds.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kDoorWidth = 2.2f;
inline constexpr float kDoorHeight = 3.9f;
inline constexpr float kDoorFrame = 0.22f;
// Seen nearly edge-on once open, beside its hinge.
inline constexpr float kDoorOpenAngle = 100;
inline constexpr float kDoorTurnSeconds = 0.6f;

struct DoorOptions {
  std::string name = "Door";
  // The handle's height above the floor line: 1.5 a grown-up's, higher for a
  // door whose handle a child cannot reach.
  float handleHeight = 1.5f;
  bool keyhole = true;
  Game::Speeches::Sound sound = Game::Speeches::Sound::OpenDoor;
};

struct DoorProp {
  platform::GameObject* root = nullptr;
  Game::OpenThingByTouch* door = nullptr;  // on Leaf
  platform::BoxCollider2D* collider = nullptr;
  platform::Transform* leaf = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::Transform* handle = nullptr;
  platform::Transform* keyhole = nullptr;
};

// `foot` is the bottom centre of the doorway, local to `parent`.
DoorProp MakeDoor(platform::Transform& parent, platform::Vec3 foot,
                  const DoorOptions& options = {});

}  // namespace content::kit::props

// The attic gate: a tall plank gate in a doorway through which the attic
// stairs go up, hinged on its right edge, with a hasp high on its free left
// edge for a padlock.
//
//   <name>          the doorway's foot, centred on the floor line; FadeThings
//                   over the leaf's pictures (the scene adds what hangs on it)
//     Doorway       the frame and the dark stairs behind the leaf (Interior 0)
//     Leaf          OpenThingByTouch (turns about y from 0 to kGateOpenAngle);
//                   no collider: only a script opens it. Its origin is the
//                   hinge, so it swings about its right edge
//       Picture     the planks, rails and brace (Interior 10)
//       Hasp        the hasp's spot and picture (Interior 12): where a
//                   padlock hangs, near the top of the free edge
//
// Wood light (#C68B59) planks with darker rails; iron hinges and hasp.
// Sizes are world units.
#pragma once

#include <string>

#include "game/characters/sounds.h"
#include "game/minigames/interaction/fade_things.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kGateWidth = 2.6f;
inline constexpr float kGateHeight = 6.1f;
inline constexpr float kGateFrame = 0.3f;
// The hasp's height above the floor line and its distance from the free edge.
inline constexpr float kGateHaspHeight = 5.7f;
inline constexpr float kGateHaspInset = 0.3f;
// Seen nearly edge-on once open, beside its hinge.
inline constexpr float kGateOpenAngle = 100;
inline constexpr float kGateTurnSeconds = 0.8f;
inline constexpr float kGateFadeSeconds = 0.5f;

struct GateOptions {
  std::string name = "Gate";
  Game::Speeches::Sound sound = Game::Speeches::Sound::OpenDoor;
};

struct GateProp {
  platform::GameObject* root = nullptr;
  Game::OpenThingByTouch* gate = nullptr;  // on Leaf
  Game::FadeThings* fade = nullptr;        // on the root
  platform::Transform* leaf = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::Transform* hasp = nullptr;
};

// `foot` is the bottom centre of the doorway, local to `parent`.
GateProp MakeGate(platform::Transform& parent, platform::Vec3 foot,
                  const GateOptions& options = {});

}  // namespace content::kit::props

// A tall standing mirror on two feet, hidden under a blanket that can fall:
//
//   <name>          the mirror's foot, centred on the floor line
//     Stand         the feet and the wooden frame (Interior 0)
//     Glass         the glass, pale blue with a shine (Interior 1)
//     Dirt          grey-brown smudges over the glass (Interior 2), alpha 1
//     Heap          the fallen blanket at the foot (Interactive 0), hidden
//                   (alpha 0) until the blanket is nearly down
//     Blanket       the cloth over the mirror (Interactive 0): BoxCollider2D
//                   over it (off until a script enables it); Animator
//                   (trigger kBlanketFall; states "Covered", "Falling",
//                   whose last frame calls AnimationLastFrame on the
//                   blanket's animation triggers); BlanketPose
//
// Warm wood, the blanket a soft red patchwork quilt, lighter and bolder in
// outline: the one thing there to touch at first. Sizes are world units.
#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr const char* kBlanketFall = "Fall";
inline constexpr const char* kBlanketCovered = "Covered";
inline constexpr const char* kBlanketFalling = "Falling";
inline constexpr float kBlanketFallSeconds = 1.0f;

inline constexpr float kMirrorWidth = 2.0f;   // the frame's outside
inline constexpr float kMirrorHeight = 3.7f;  // from the floor to the frame's top
inline constexpr float kMirrorFeet = 0.45f;   // the frame's foot above the floor
// The glass's middle, above the mirror's foot.
inline constexpr float kMirrorGlassY = kMirrorFeet + (kMirrorHeight - kMirrorFeet) / 2;
inline constexpr float kBlanketWidth = 2.5f;
inline constexpr float kBlanketHeight = 3.5f;

std::shared_ptr<const platform::AnimatorController> BlanketAnimator();
// The mirror with its clean glass, for a bubble.
platform::SpritePtr MirrorSprite();

// The blanket's pose from its animator: hanging over the mirror in
// "Covered", sliding down and crumpling over "Falling", a heap at the
// mirror's foot in any other state. It follows the animator also once the
// animator is disabled.
class BlanketPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::SpriteRenderer> blanket;
  platform::Ref<platform::SpriteRenderer> heap;
  // The hanging blanket's bottom, local to the mirror.
  float hangY = 0;

  // 0 hanging to 1 down.
  float Fallen() const;
  void Update() override;
};

struct StandingMirrorProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* dirt = nullptr;
  platform::GameObject* blanket = nullptr;
  platform::BoxCollider2D* blanketCollider = nullptr;
  platform::Animator* animator = nullptr;
  // The glass's middle, local to the root.
  platform::Vec3 glass;
};

// `foot` is the bottom centre of the mirror, local to `parent`.
StandingMirrorProp MakeStandingMirror(platform::Transform& parent, platform::Vec3 foot,
                                      const std::string& name = "Mirror");

}  // namespace content::kit::props

// An attic roof post with a crack in it and a slab of loose bark nailed
// over the crack: what is stuck in the crack (the scene puts it under
// KeySlot) pokes out above the slab.
//
//   <name>        the post's foot on the floor
//     Post        the post (Interior 2), kBeamWidth wide, `height` tall
//     Crack       the dark split behind the bark (Interior 3)
//     KeySlot     the middle of the crack's top; the pose rocks it while
//                 the bark wiggles and leaves it straight otherwise
//     Bark        the slab's hinge, its lower left corner; Animator
//                 (BarkAnimator: trigger kBarkTryTrigger wiggles it, bool
//                 kBarkOpenBool pries it off to hang aside), BarkPose;
//                 BoxCollider2D over the slab and what pokes out of it, at
//                 least kBarkTouch (off until a script enables it)
//       Picture   the slab (Interior 6)
//
// The post in the attic's dark wood, the bark a lighter warm brown with a
// bold outline: it is to be touched. Sizes are world units.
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

namespace content::kit::props {

inline constexpr float kBeamWidth = 0.8f;
inline constexpr float kBarkWidth = 0.72f;
inline constexpr float kBarkHeight = 1.1f;
// The collider of the bark reaches this far above the slab, over what is
// stuck in the crack.
inline constexpr float kBarkTouchAbove = 0.5f;
inline constexpr platform::Vec2 kBarkTouch{1.3f, 1.5f};

inline constexpr const char* kBarkTryTrigger = "TryGetKey";
inline constexpr const char* kBarkOpenBool = "Open";
inline constexpr const char* kBarkClosed = "Closed";
inline constexpr const char* kBarkWiggle = "Wiggle";
inline constexpr const char* kBarkOpening = "Opening";
inline constexpr const char* kBarkOpen = "Open";
inline constexpr float kBarkWiggleSeconds = 0.6f;
inline constexpr float kBarkOpenSeconds = 0.5f;
// Degrees: the wiggle's swing, and the pried slab hanging from its nail.
inline constexpr float kBarkWiggleAngle = 7;
inline constexpr float kBarkOpenAngle = -100;

std::shared_ptr<const platform::AnimatorController> BarkAnimator();

// The bark's and the slot's turn from the animator's state.
class BarkPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> bark;
  platform::Ref<platform::Transform> slot;

  // Degrees of the bark's turn now.
  float BarkAngle() const;
  void Update() override;
};

struct BeamCrackProp {
  platform::GameObject* root = nullptr;
  platform::Transform* slot = nullptr;
  platform::GameObject* bark = nullptr;
  platform::BoxCollider2D* barkCollider = nullptr;
  platform::Animator* animator = nullptr;
};

struct BeamCrackOptions {
  std::string name = "Beam";
  float height = 8;
  // From the post's foot to the crack's top (the slab's upper edge).
  float crackHeight = 1.6f;
};

// The bark's picture, for a bubble; pivot at its lower left corner.
platform::SpritePtr BarkPicture();

// `foot` is the post's foot, local to `parent`.
BeamCrackProp MakeBeamCrack(platform::Transform& parent, platform::Vec3 foot,
                            const BeamCrackOptions& options = {});

}  // namespace content::kit::props

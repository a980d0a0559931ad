// A hatch in the ceiling that leads to the roof, with a cord to pull it
// open and a sliding ladder folded up in it:
//
//   <name>          the middle of the hatch on the ceiling line; RoofHatchPose
//     Ceiling       the ceiling's boards, a band from the ceiling line up
//                   (Interior 0), `ceilingWidth` wide
//     Shaft         the hole: dark, the sky at its top (Interior 1)
//     Rails         the sliding ladder's picture, hung from its top in the
//                   hole (Interior 2); the pose stretches it down to Ladder
//     Frame         the hole's wooden frame (Interior 3)
//     Ladder        the ladder's foot, which slides (no collider: only a
//                   script moves it), from `ladderClosed` to `ladderOpened`
//     Lid           the trapdoor, hinged at its left end (Interior 5);
//                   Animator (trigger kRoofHatchOpen; states "Closed",
//                   "Opening", whose last frame calls AnimationLastFrame
//                   on the lid's animation triggers)
//       Cord        hangs from the lid's free end (Interactive 1), kept
//                   hanging straight down while the lid swings;
//                   BoxCollider2D over the cord and its knob, at least
//                   kRoofHatchCordTouch (off until a script enables it)
//
// Warm wood in the house's browns, the cord a bright red rope with a
// yellow knob: the one thing there to touch. Sizes are world units.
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

inline constexpr const char* kRoofHatchOpen = "Open";
inline constexpr const char* kRoofHatchClosed = "Closed";
inline constexpr const char* kRoofHatchOpening = "Opening";
inline constexpr float kRoofHatchOpenSeconds = 0.8f;
// Degrees the lid turns about its hinge: down, a little past hanging.
inline constexpr float kRoofHatchLidOpenAngle = -95;

inline constexpr float kRoofHatchWidth = 3.0f;
inline constexpr float kRoofHatchDepth = 1.0f;
inline constexpr float kRoofHatchCeilingHeight = 1.9f;
inline constexpr float kRoofHatchCordLength = 1.4f;
inline constexpr float kRoofHatchCordTouch = 1.2f;
// The sliding ladder, from the middle of the hatch.
inline constexpr float kRoofHatchLadderX = 0.3f;
inline constexpr float kRoofHatchLadderWidth = 0.9f;
// How much of the ladder shows in the hole while it is folded.
inline constexpr float kRoofHatchLadderFolded = 0.1f;

std::shared_ptr<const platform::AnimatorController> RoofHatchAnimator();
// The closed lid with its cord, for a bubble.
platform::SpritePtr RoofHatchLidSprite();

// The hatch's pose from its animator and its ladder's foot: the lid turned
// by the opening (0 in "Closed", rising over "Opening", open in any other
// state), the cord kept hanging, the ladder stretched from its top down to
// its foot. It follows the animator also once the animator is disabled.
class RoofHatchPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> lid;
  platform::Ref<platform::Transform> cord;
  platform::Ref<platform::Transform> ladder;
  platform::Ref<platform::Transform> rails;
  float ladderLength = 1;

  // 0 closed to 1 open.
  float Opening() const;
  void Update() override;
};

struct RoofHatchProp {
  platform::GameObject* root = nullptr;
  RoofHatchPose* pose = nullptr;
  platform::GameObject* lid = nullptr;
  platform::Animator* animator = nullptr;
  platform::GameObject* cord = nullptr;
  platform::BoxCollider2D* cordCollider = nullptr;
  platform::GameObject* ladder = nullptr;
  // Ladder's local positions, folded and slid down.
  platform::Vec2 ladderClosed;
  platform::Vec2 ladderOpened;
  // The middle of the cord's knob, local to the root while closed.
  platform::Vec3 knob;
};

struct RoofHatchOptions {
  std::string name = "RoofHatch";
  float ceilingWidth = 24;
  // From the ceiling line down to the floor: how far the ladder slides.
  float ladderReach = 6;
};

// `at` is the middle of the hatch on the ceiling line, local to `parent`.
RoofHatchProp MakeRoofHatch(platform::Transform& parent, platform::Vec3 at,
                            const RoofHatchOptions& options = {});

}  // namespace content::kit::props

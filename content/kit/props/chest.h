// A small treasure chest with a domed lid that tips open, and a hidden
// something inside that pops up and out when the chest first opens.
//
//   <name>        the chest's foot centre; BoxCollider2D over the chest (off
//                 until a script enables it)
//     Body        the box's picture (Default 20)
//     Lid         the lid's hinge line, the body's top edge; it turns about x
//                 (from 0 to kChestLidOpenAngle) and so squashes towards the
//                 hinge as if tipped back
//       Picture   the lid's picture (Default 22)
//     Contents    Animator (ChestContentsAnimator, disabled: enabling it plays
//                 the drop once), ChestContentsPose; what the scene puts
//                 under it sits inside the chest (unseen) until the drop
//                 throws it up and lays it beside the chest (kChestContentsOut)
//
// Teal with brass bands and a brass clasp; interactive, so a little light
// with a bold outline. Sizes are world units.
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

inline constexpr float kChestWidth = 1.4f;
inline constexpr float kChestBodyHeight = 0.65f;
inline constexpr float kChestLidHeight = 0.45f;
inline constexpr float kChestLidOpenAngle = 70;
inline constexpr float kChestTurnSeconds = 0.4f;
inline constexpr platform::Vec2 kChestTouchSize{1.5f, 1.3f};
// The contents, from the chest's foot: inside, at the top of their flight,
// and where they come to lie.
inline constexpr platform::Vec2 kChestContentsIn{0, 0.35f};
inline constexpr platform::Vec2 kChestContentsTop{0.45f, 1.45f};
inline constexpr platform::Vec2 kChestContentsOut{1.05f, 0.15f};
inline constexpr const char* kChestDrop = "drop";
inline constexpr const char* kChestOut = "out";
inline constexpr float kChestDropSeconds = 0.7f;

std::shared_ptr<const platform::AnimatorController> ChestContentsAnimator();

// The contents' flight from the animator's state: in the chest (scale 0)
// before the drop, thrown up and over during "drop", lying out in "out".
class ChestContentsPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;

  // 0 inside to 1 lying out.
  float Progress() const;
  void Update() override;
};

struct ChestProp {
  platform::GameObject* root = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::Transform* lid = nullptr;
  platform::Transform* contents = nullptr;
  platform::Animator* animator = nullptr;  // disabled
};

struct ChestOptions {
  std::string name = "Chest";
  std::string layer = "Default";
};

// The closed chest's picture, for a bubble.
platform::SpritePtr ChestPicture();

// `foot` is the chest's bottom centre, local to `parent`.
ChestProp MakeChest(platform::Transform& parent, platform::Vec3 foot,
                    const ChestOptions& options = {});

}  // namespace content::kit::props

// The kit's chest (chest.h) made bigger and locked with a padlock on its
// clasp, opened by an animator: first the padlock drops away, then the lid
// tips back, and what the scene put under the chest's Contents hops out.
//
//   <name>          the kit's chest, scaled by `scale`; Animator
//                   (LockedChestAnimator, bool kLockedChestOpenBool),
//                   LockedChestPose
//     Body, Lid, Contents   as in chest.h (the contents' animator runs on
//                   unscaled time, like the chest's own)
//     Padlock       the kit's padlock hanging on the clasp (its collider
//                   stays off: the key is what goes there)
//       KeyPlace    the padlock's keyhole: where a key is taken to
//
// Sizes are world units before the chest's scale.
#pragma once

#include <memory>
#include <string>

#include "content/kit/props/chest.h"
#include "content/kit/props/padlock.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr const char* kLockedChestOpenBool = "Open";
inline constexpr const char* kLockedChestClosed = "Closed";
inline constexpr const char* kLockedChestOpening = "Opening";
inline constexpr const char* kLockedChestOpen = "Open";
inline constexpr float kLockedChestOpenSeconds = 0.9f;
// The padlock's size on the chest, and how far it drops as it goes.
inline constexpr float kLockedChestPadlockScale = 0.7f;
inline constexpr float kLockedChestPadlockDrop = 0.35f;

std::shared_ptr<const platform::AnimatorController> LockedChestAnimator();

// The chest's opening from its animator: over the first part of "Opening"
// the padlock drops and fades, then the lid tips back, and past
// kContentsAt the contents' animator is enabled (its hop plays once).
class LockedChestPose : public platform::Component {
 public:
  static constexpr float kPadlockUntil = 0.35f;
  static constexpr float kLidFrom = 0.25f;
  static constexpr float kContentsAt = 0.7f;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> lid;
  platform::Ref<platform::Transform> padlock;
  platform::Ref<platform::SpriteRenderer> padlockPicture;
  platform::Ref<platform::Animator> contents;
  platform::Vec3 padlockHome;

  // 0 shut to 1 open.
  float Opening() const;
  void Update() override;
};

struct LockedChestProp {
  ChestProp chest;
  PadlockProp padlock;
  platform::GameObject* keyPlace = nullptr;
  platform::Animator* animator = nullptr;
};

struct LockedChestOptions {
  std::string name = "Chest";
  float scale = 1.7f;
};

// `foot` is the chest's bottom centre, local to `parent`.
LockedChestProp MakeLockedChest(platform::Transform& parent, platform::Vec3 foot,
                                const LockedChestOptions& options = {});

}  // namespace content::kit::props

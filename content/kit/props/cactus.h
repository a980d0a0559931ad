// A potted cactus that grows when watered, with a hook on its arm to hang
// something on.
//
//   <name>          the pot's foot on the floor; BoxCollider2D over pot and
//                   cactus (on: the scene decides what a touch does),
//                   Animator (bool kCactusGrow; states small, growing,
//                   grown), CactusPose
//     Pot           the terracotta pot (Default 12)
//     Body          the cactus's trunk (Default 10); its origin is its foot,
//                   so it grows upwards
//     Flower        a red flower on the trunk's top (Default 11), unseen
//                   until it grows
//     Arm           the side arm (Default 9), moved out and up as it grows
//       Hook        a spot under the arm to hang things on
//     Watering      ParticleSystem: water poured over the cactus; inactive
//
// Green and spiny, a child sees at once that it pricks. The animator only
// counts time; CactusPose turns its state into the pictures' pose. Sizes
// are world units.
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

namespace content::kit::props {

inline constexpr const char* kCactusGrow = "Grow";
inline constexpr const char* kCactusSmall = "small";
inline constexpr const char* kCactusGrowing = "growing";
inline constexpr const char* kCactusGrown = "grown";
inline constexpr float kCactusGrowSeconds = 0.8f;

inline constexpr float kCactusPotHeight = 1.0f;
inline constexpr float kCactusWidth = 1.1f;
inline constexpr float kCactusHeight = 1.9f;
// Height factor of the grown trunk.
inline constexpr float kCactusGrownStretch = 1.4f;
inline constexpr platform::Vec2 kCactusTouchSize{2.2f, 3.0f};
// The touch area reaches right over what hangs on the arm.
inline constexpr float kCactusTouchShift = 0.25f;
// The hook, from the pot's foot, before and after growing.
inline constexpr platform::Vec2 kCactusHookSmall{0.75f, 1.75f};
inline constexpr platform::Vec2 kCactusHookGrown{1.1f, 2.2f};

std::shared_ptr<const platform::AnimatorController> CactusAnimator();

// The pose of the cactus from its animator: the trunk stretched, the arm
// moved out and the flower open by the growth, 0 in "small", rising over
// "growing", 1 in "grown". The pose follows the animator's state also when
// the animator is disabled.
class CactusPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> body;
  platform::Ref<platform::Transform> arm;
  platform::Ref<platform::Transform> flower;

  // 0 small to 1 grown.
  float Growth() const;
  void Update() override;
};

struct CactusProp {
  platform::GameObject* root = nullptr;
  platform::Animator* animator = nullptr;
  CactusPose* pose = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::Transform* body = nullptr;
  platform::Transform* arm = nullptr;
  platform::Transform* hook = nullptr;
  platform::GameObject* watering = nullptr;  // inactive
};

struct CactusOptions {
  std::string name = "Cactus";
  std::string sortingLayer = "Default";
};

// `foot` is the pot's bottom centre, local to `parent`.
CactusProp MakeCactus(platform::Transform& parent, platform::Vec3 foot,
                      const CactusOptions& options = {});

}  // namespace content::kit::props

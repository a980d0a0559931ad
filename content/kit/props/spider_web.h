// A spider's web across a doorway, and the friendly little spider that
// lives on it:
//
//   <name>          the web's centre; SpriteRenderer (the web, pivot at its
//                   centre, so it shrinks into its middle; Default kWebOrder)
//     Point0..      spots on the web's threads, the spider's walk
//   <name>Spider    the spider (Default kWebOrder + 1..3): Animator with one
//                   looping state kSpiderWalk, SpiderPose
//     Body          the round body with its big eyes and smile
//     LegsLeft,     four legs a side (the right ones mirrored), swung by the pose while the
//     animator LegsRight     runs
//
// White threads, so the web reads against a dark door; the spider violet
// with rosy cheeks, a friend rather than a fright. The animator only counts
// time; SpiderPose turns it into the legs' swing and a small bob. Sizes are
// world units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr const char* kSpiderWalk = "walk";
inline constexpr float kSpiderWalkSeconds = 0.6f;
inline constexpr float kSpiderBody = 0.32f;  // the body's radius
inline constexpr int kWebOrder = 5;

struct SpiderWebOptions {
  std::string name = "Web";
  // Half the web's width and height.
  platform::Vec2 half{1.45f, 1.6f};
  // The spider's walk, in the web's units of `half` (-1 to 1 across).
  std::vector<platform::Vec2> points = {
      {0, 0}, {-0.45f, 0.35f}, {0.5f, 0.3f}, {0.4f, -0.45f}, {-0.4f, -0.4f}};
};

std::shared_ptr<const platform::AnimatorController> SpiderAnimator();

// The legs' swing and the body's bob from the animator's walk; still while
// the animator is disabled.
class SpiderPose : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> body;
  platform::Ref<platform::Transform> legsLeft;
  platform::Ref<platform::Transform> legsRight;

  void Update() override;
};

struct SpiderWebProp {
  platform::GameObject* web = nullptr;
  platform::SpriteRenderer* webPicture = nullptr;
  std::vector<platform::Transform*> points;
  platform::GameObject* spider = nullptr;
  platform::Animator* animator = nullptr;
};

platform::SpritePtr SpiderWebPicture(platform::Vec2 half);

// `centre` is the web's middle, local to `parent`; the spider starts on the
// first point.
SpiderWebProp MakeSpiderWeb(platform::Transform& parent, platform::Vec3 centre,
                            const SpiderWebOptions& options = {});

}  // namespace content::kit::props

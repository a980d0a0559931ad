// RoofHatchController: the lid of game 9's roof hatch. Its animator runs the
// opening; the opening state's last frame carries an event that calls
// `AnimationLastFrame` (see AnimationTrigger), which stops the animator on
// that frame, so the lid stays open, and then tells its listeners.
#pragma once

#include <string>

#include "game/minigames/framework/animation_trigger.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace Game::Game9 {

class RoofHatchController : public AnimationTrigger {
 public:
  static inline const std::string OPEN_HATCH_TRIGGERNAME = "Open";

  // Default: the animator on its own object.
  platform::Ref<platform::Animator> _animator;

  void Awake() override;
  // Sets the trigger; the length of the animator's current state. The state
  // changes only at the animator's next update, so this is the state the
  // trigger leaves (0 without an animator).
  float OpenHatch();
  void AnimationLastFrame() override;
};

}  // namespace Game::Game9

// LockController: the lock of game 10's door. Its animator runs the key's
// turn; the opening state's last frame carries an event that calls
// `AnimationLastFrame` (see AnimationTrigger), which stops the animator on
// that frame, so the lock stays open, and then tells its listeners.
#pragma once

#include <string>

#include "game/minigames/framework/animation_trigger.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace Game::Game10 {

class LockController : public AnimationTrigger {
 public:
  static inline const std::string OPEN_TRIGGERNAME = "Open";

  // Default: the animator on its own object.
  platform::Ref<platform::Animator> _animator;

  void Awake() override;
  // Sets the trigger and returns the length of the animator's current state
  // (0 without an animator); half that length later the lock clicks. The
  // state changes only at the animator's next update, so the length read is
  // that of the state the trigger leaves.
  float Open();
  void AnimationLastFrame() override;
};

}  // namespace Game::Game10

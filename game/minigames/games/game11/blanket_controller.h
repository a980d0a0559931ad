// BlanketController: the blanket over game 11's mirror. Its animator runs
// the fall; the falling state's last frame carries an event that calls
// `AnimationLastFrame` (see AnimationTrigger), which stops the animator on
// that frame, so the blanket stays down in a heap, and then tells its
// listeners.
#pragma once

#include <string>

#include "game/minigames/framework/animation_trigger.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace Game::Game11 {

class BlanketController : public AnimationTrigger {
 public:
  static inline const std::string FALL_TRIGGERNAME = "Fall";

  // Default: the animator on its own object.
  platform::Ref<platform::Animator> _animator;

  void Awake() override;
  // What the scene binds to the blanket's touch: the fall.
  void FallBlanket();
  // Sets the trigger and, half the current state's length later (unscaled,
  // untracked), plays the blanket's rustle; returns that length. The state
  // changes only at the animator's next update, so it is the state the
  // trigger leaves (0 without an animator).
  float Fall();
  void AnimationLastFrame() override;
};

}  // namespace Game::Game11

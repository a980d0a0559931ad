/*
 * Passes the last-frame event of an animator's clip on to the triggers of the animator's own
 * object, each of which raises its event for its listeners.
 */
#include "game/minigames/framework/animation_trigger.h"

#include "platform/object/game_object.h"
#include "platform/render/animator.h"

namespace Game {

void AnimationTrigger::AnimationLastFrame() {
  AnimationTriggered.Invoke();
}

void AnimationTrigger::LastFrameEvent(platform::Animator& animator) {
  for (AnimationTrigger* trigger : animator.gameObject().GetComponents<AnimationTrigger>())
    trigger->AnimationLastFrame();
}

}  // namespace Game

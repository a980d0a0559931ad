// AnimationTrigger: tells the scene when an animator clip reaches its last
// frame. The clip's state carries an event calling `AnimationLastFrame` on
// the object's triggers:
//   state.AddEvent(1.0f, "AnimationLastFrame", AnimationTrigger::LastFrameEvent);
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"

namespace platform {
class Animator;
}

namespace Game {

class AnimationTrigger : public platform::Component {
 public:
  platform::Event<> AnimationTriggered;

  // Raises AnimationTriggered. Overrides call the base.
  virtual void AnimationLastFrame();

  // An animation event's callback: AnimationLastFrame on every trigger of
  // the animator's object.
  static void LastFrameEvent(platform::Animator& animator);
};

}  // namespace Game

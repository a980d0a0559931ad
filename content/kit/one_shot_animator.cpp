/*
 * Assembles a two-state controller whose one declared transition leads from rest to act; no way
 * back is declared here.
 */
#include "content/kit/one_shot_animator.h"

#include "game/minigames/framework/animation_trigger.h"

namespace content::kit {

std::shared_ptr<const platform::AnimatorController> OneShotAnimator(const std::string& name,
                                                                    const std::string& trigger,
                                                                    const std::string& rest,
                                                                    const std::string& act,
                                                                    float seconds) {
  auto c = std::make_shared<platform::AnimatorController>(name);
  c->AddTrigger(trigger);
  c->AddState(rest, seconds, true);
  // Position 1.0 is the end of the state whatever `seconds` is. Looping is asked for only on the
  // rest state, so the action isn't set to repeat.
  c->AddState(act, seconds)
      .AddEvent(1.0f, "AnimationLastFrame", Game::AnimationTrigger::LastFrameEvent);
  c->AddTransition(rest, act).Trigger(trigger);
  return c;
}

}  // namespace content::kit

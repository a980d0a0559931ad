// The animator controller of a thing that acts once when told: it rests in
// `rest` (looping) until `trigger` plays `act` once, whose last frame raises
// "AnimationLastFrame" (the cue of an AnimationTrigger). Both states last
// `seconds`, so half the state a script reads right after setting the
// trigger is the middle of the action.
#pragma once

#include <memory>
#include <string>

#include "platform/render/animator_controller.h"

namespace content::kit {

std::shared_ptr<const platform::AnimatorController> OneShotAnimator(const std::string& name,
                                                                    const std::string& trigger,
                                                                    const std::string& rest,
                                                                    const std::string& act,
                                                                    float seconds);

}  // namespace content::kit

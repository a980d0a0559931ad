/*
 * Sends a cover in a single arc to a point below the screen's bottom edge and reports when the
 * jump ends.
 */
#include "game/hidden_objects/by_jump_away.h"

#include "platform/base/random.h"
#include "platform/tween/tweens.h"
#include "ui/get_screen.h"

namespace Game {

void ByJumpAway::GoAway(std::function<void()> onComplete) {
  // The upper bound is excluded: 0 and 1 are drawn evenly.
  const float side = platform::Random::Range(0, 2) == 0 ? -kSideStep : kSideStep;
  const platform::Vec3 end{transform().position().x + side,
                           Kelto::GetScreen::bottom() - kBelowScreen, 0};
  platform::JumpTo(transform(), end, kJumpPower, 1, kDuration).OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

}  // namespace Game

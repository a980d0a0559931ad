/*
 * Tweens a cover to `_targetPosition` and then runs the caller's callback, which may be empty.
 */
#include "game/hidden_objects/by_move_away.h"

#include "platform/tween/tweens.h"

namespace Game {

void ByMoveAway::GoAway(std::function<void()> onComplete) {
  platform::MoveTo(transform(), _targetPosition, _duration).OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

}  // namespace Game

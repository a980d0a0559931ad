/*
 * Keeps the spider moving through a chain of tweens: Start launches the first, and the completion
 * of a walk calls MoveRandom for the next, so any early return there ends the chain.
 */
#include "game/minigames/games/game12/spider_controller.h"

#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game::Game12 {

void SpiderController::Awake() {
  if (!_animator) _animator = gameObject().GetComponent<platform::Animator>();
}

void SpiderController::Start() {
  MoveRandom();
}

void SpiderController::MoveRandom() {
  if (_webPoints.empty() || !_animator || !_animator->enabled()) return;
  // Range's upper end is exclusive: 0 to count - 2, and 0 for a single point.
  const int count = static_cast<int>(_webPoints.size());
  const platform::Ref<platform::Transform> point =
      _webPoints[static_cast<size_t>(platform::Random::Range(0, count - 1))];
  // An empty entry stops the wandering, since no tween starts and no completion calls back.
  if (!point) return;
  platform::Ref<SpiderController> self(this);
  _move = platform::MoveTo(transform(), point->position(), move_speed).OnComplete([self] {
    if (self) self->MoveRandom();
  });
}

}  // namespace Game::Game12

// SpiderController: the little spider of game 12 wandering over its web.
// From its first frame it walks to one web point after another, each walk
// taking `move_speed` seconds; the last point of `_webPoints` is never picked
// (a web of one point has the spider go back to it again and again).
// Disabling `_animator` stops the wandering once the walk under way ends.
#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"

namespace Game::Game12 {

class SpiderController : public platform::Component {
 public:
  // Seconds a walk to the next point takes, whatever its length.
  static constexpr float move_speed = 4;

  std::vector<platform::Ref<platform::Transform>> _webPoints;
  // Default: the animator on its own object.
  platform::Ref<platform::Animator> _animator;

  void Awake() override;
  void Start() override;
  // The next walk, when there are points and the animator is enabled;
  // chains itself at the end of each walk.
  void MoveRandom();

  // The walk under way (inactive between walks and once stopped).
  const platform::Tween& CurrentMove() const { return _move; }

 private:
  platform::Tween _move;
};

}  // namespace Game::Game12

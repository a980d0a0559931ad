// BailerController: the water scoop of game 2. A draggable whose picture
// (a child of the dragged object) has two more poses: held in Brumo's right
// hand while he carries it, and set down at the end of the stage, turned
// over at `_endPositonPoint`.
#pragma once

#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/base/math.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game::Game2 {

class BailerController : public SimpleDragController {
 public:
  static constexpr float endpos_tween_speed = 0.2f;
  // The picture's offset from the hand bone while carried.
  static constexpr platform::Vec2 in_hand_position{0.7f, 0.36f};
  static constexpr float in_hand_duration = 0.3f;

  // Where the scoop is taken from and where it is left at the end.
  platform::Ref<platform::Transform> _endPositonPoint;
  // The picture's local position at creation.
  platform::Vec3 _lastPosition;

  platform::Ref<platform::Transform> EndPositonPoint() const { return _endPositonPoint; }

  void Awake() override;
  void SetInHandPosition();
  void SetEndPosition();
};

}  // namespace Game::Game2

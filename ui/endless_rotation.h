// Spins its object forever: each frame the local rotation is multiplied by a
// fixed rotation, so the speed is in degrees per frame (not per second; the
// indicators it serves are meant to turn with the frame rate).
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace Kelto {

class EndlessRotation : public platform::Component {
 public:
  platform::Vec3 current_speed{0, 0, 1};
  platform::Quat rotate_per_frame = platform::Quat::Euler({0, 0, 1});

  platform::Vec3 speed() const { return current_speed; }
  void speed(platform::Vec3 value);

  void Awake() override;
  void Update() override;
};

}  // namespace Kelto

#include "ui/endless_rotation.h"

#include "platform/object/game_object.h"

namespace Kelto {

void EndlessRotation::speed(platform::Vec3 value) {
  current_speed = value;
  rotate_per_frame = platform::Quat::Euler(value);
}

// A builder may have set `current_speed` directly.
void EndlessRotation::Awake() {
  rotate_per_frame = platform::Quat::Euler(current_speed);
}

void EndlessRotation::Update() {
  transform().localRotation(transform().localRotation() * rotate_per_frame);
}

}  // namespace Kelto

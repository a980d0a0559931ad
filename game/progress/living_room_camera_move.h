// LivingRoomCameraMove: the living room's camera glides between points of
// interest and zooms.
//
// The default position and size are taken from the camera when the
// component is created (the camera field set by the scene, else the camera on
// the own object), and MoveBack returns to them. A move keeps the camera's
// own z. A new move replaces a running one, so two moves never fight over
// the camera. The tweens are bound to the camera and end quietly with it.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Game {

class LivingRoomCameraMove : public platform::Component {
 public:
  platform::Ref<platform::Camera> _camera;
  platform::Vec3 _defaultPosition;
  float _defaultSize = 5;
  float _moveDuration = 0.5f;

  void Awake() override;

  // To (target x, target y, own z); a `size` of 0 keeps the size.
  void MoveCamera(platform::Ref<platform::Transform> targetPoint, float size);
  void MoveBack();

 private:
  void MoveTo(platform::Vec3 position, float size);

  platform::Tween _move;
  platform::Tween _zoom;
};

}  // namespace Game

/*
 * Remembers the camera's starting view, then turns requests for a point or for the way back into
 * one position tween and one zoom tween through the private MoveTo. Without a camera the requests
 * do nothing.
 */
#include "game/progress/living_room_camera_move.h"

#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

void LivingRoomCameraMove::Awake() {
  if (!_camera) _camera = gameObject().GetComponent<platform::Camera>();
  if (!_camera) return;
  _defaultPosition = _camera->transform().position();
  _defaultSize = _camera->orthographicSize();
}

void LivingRoomCameraMove::MoveCamera(platform::Ref<platform::Transform> targetPoint, float size) {
  if (!_camera || !targetPoint) return;
  const platform::Vec3 target = targetPoint->position();
  // Keeping the camera's z preserves its distance to the scene; the target's own depth is ignored.
  MoveTo({target.x, target.y, _camera->transform().position().z}, size);
}

void LivingRoomCameraMove::MoveBack() {
  MoveTo(_defaultPosition, _defaultSize);
}

void LivingRoomCameraMove::MoveTo(platform::Vec3 position, float size) {
  if (!_camera) return;
  // With a size of 0 a zoom that is already running is left to finish, while the position tween is
  // still replaced.
  if (size != 0) {
    if (_zoom.IsActive()) _zoom.Kill();
    _zoom = platform::OrthoSizeTo(*_camera, size, _moveDuration);
  }
  if (_move.IsActive()) _move.Kill();
  _move = platform::MoveTo(_camera->transform(), position, _moveDuration);
}

}  // namespace Game

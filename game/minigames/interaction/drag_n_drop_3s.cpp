/*
 * Turns touches into a drag and decides how it ends. The start records a home pose if there is
 * none, hold frames pull the object towards the finger, and the release measures the distance to
 * the target and hands the verdict to DragEndCore. From there the object flies either to the
 * target or home. IsActive and _isDraging gate the touch steps, so a hold or release without an
 * accepted start does nothing.
 */
#include "game/minigames/interaction/drag_n_drop_3s.h"

#include <cmath>

#include "platform/device/input.h"
#include "platform/object/transform.h"
#include "platform/tween/tweens.h"

namespace Game {

using platform::Vec3;

namespace {

// q and -q are the same rotation; tolerate the float noise of composing.
bool SameRotation(platform::Quat a, platform::Quat b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // For unit quaternions the dot is the cosine of half the angle between them, so this accepts up
  // to about 0.16 degrees. A turn of 1 degree gives 0.99996 and counts as different.
  return std::fabs(dot) > 1 - 1e-6f;
}

}  // namespace

void DragNDrop3S::Awake() {
  if (!_movableObject) _movableObject = gameObject();
  if (!_camera) _camera = platform::Camera::main();
}

void DragNDrop3S::OnDragStart() {
  if (!IsActive || !_movableObject) return;
  _isDraging = true;
  // Home is taken before anything moves the object, otherwise a miss would send it back to a point
  // along the drag.
  if (_defaultPosition == Vec3{}) UpdateDefaults();
  // Raised before the target is shown and its angles are read, so a target assigned by a listener
  // is the one used.
  DragStart.Invoke();
  ActiveTarget(true);
  if (_useRotation && _targetObject)
    platform::RotateLocalTo(_movableObject->transform(), _targetObject->transform().eulerAngles(),
                            tween_speed, platform::RotateMode::Fast);
}

void DragNDrop3S::OnDrag() {
  if (!IsActive || !_isDraging || !_movableObject) return;
  Drag.Invoke();
  // The camera may come after the draggable in a scene's build.
  if (!_camera) _camera = platform::Camera::main();
  if (!_camera) return;
  const platform::Vec2 screen = platform::Input::mousePosition();
  const Vec3 world =
      _camera->ScreenToWorldPoint({screen.x, screen.y, _camera->transform().position().z});
  LerpTransformTo(_movableObject->transform(), world);
}

void DragNDrop3S::OnDragEnd() {
  if (!IsActive || !_isDraging) return;
  _isDraging = false;
  // Without a target or a moved object nothing can be near enough.
  if (!_targetObject || !_movableObject) {
    DragEndCore(false);
    return;
  }
  const Vec3 a = _movableObject->transform().position();
  const Vec3 b = _targetObject->transform().position();
  // Depth is left out and the limit itself counts as a hit. With the default limit of 1, an offset
  // of (0.6, 0.3) is 0.67 away and succeeds, while (1, 1) is 1.41 away and misses.
  DragEndCore(platform::Vec2::Distance(a.xy(), b.xy()) <= _distanceToSuccessDrop);
}

void DragNDrop3S::DragEndCore(bool successful) {
  if (successful) {
    // Settled before the events below, so a listener that sets the object active again has the
    // last word.
    IsActive = !_inactiveAfterDrop;
    // Hides the target before the flight instead of at landing. It is skipped when the moved
    // object is the one to vanish, since the target must then stay in view.
    if (_inactiveTargetBefore && !_deactiveMovableInsteadTarget) ActiveTarget(false);
    if (_moveToTargetAfterDrop) {
      MoveToTarger();
    } else {
      // A successful drop can also send the object home. The target is hidden for the flight,
      // whose completion then sets it to _targetAlwaysActive.
      RestorePositions();
      ActiveTarget(false);
    }
  } else {
    RestorePositions();
  }
  DragEnd.Invoke(successful);
  if (successful) DragSuccessComplete.Invoke();
}

void DragNDrop3S::ActiveTarget(bool v) {
  if (_targetObject) _targetObject->SetActive(v);
}

// Also makes the object's present place its home, so a call in mid-drag moves the home there.
void DragNDrop3S::SetTargetObect(platform::Ref<platform::GameObject> obj) {
  _targetObject = obj;
  UpdateDefaults();
}

void DragNDrop3S::UpdateDefaults() {
  if (!_movableObject) return;
  _defaultPosition = _movableObject->transform().position();
  _defaultRotation = _movableObject->transform().rotation();
}

platform::Tween DragNDrop3S::RestoreRotaion() {
  if (!_movableObject) return {};
  return platform::RotateTo(_movableObject->transform(), _defaultRotation.ToEuler(), tween_speed,
                            platform::RotateMode::Fast);
}

platform::Tween DragNDrop3S::OnPositionRestored() {
  if (!_movableObject) return {};
  platform::Ref<DragNDrop3S> self(this);
  // The event has its own delayed call of the same length as the flight; the returned tween lets
  // RestorePositions attach its completion.
  platform::Tweens::DelayedCall(
      tween_speed,
      [self] {
        if (self) self->PositionRestored.Invoke();
      },
      true);
  return platform::MoveTo(_movableObject->transform(), _defaultPosition, tween_speed);
}

void DragNDrop3S::ScaleEffect(platform::Ref<platform::GameObject> obj) {
  // A punch begun during another would take its size from a scale already changed. At rest, a
  // scale of 1.5 gives a punch of 1.5 / 3 = 0.5.
  if (_scaleTween.IsActive()) return;
  if (!obj) obj = _movableObject;
  if (!obj) return;
  platform::Transform& t = obj->transform();
  _scaleTween = platform::PunchScale(t, t.localScale() / scale_size_division, scale_duration, 1, 0);
}

// Moves one step per call and keeps the object's own z, whatever depth `point` has. With no
// offset, an object at x = 0 and a finger at x = 10 give 2, then 3.6, then 4.88. With _onlyByAxis
// the other coordinate stays put, and an _axis value outside the enum holds both.
void DragNDrop3S::LerpTransformTo(platform::Transform& moved, Vec3 point) {
  const Vec3 own = moved.position();
  float x = point.x;
  float y = point.y;
  if (_onlyByAxis) {
    if (_axis == Axis::X) {
      y = own.y;
    } else if (_axis == Axis::Y) {
      x = own.x;
    } else {
      x = own.x;
      y = own.y;
    }
  }
  const Vec3 start = own + _dragOffset;
  const Vec3 end{x, y, own.z};
  moved.position(start + (end - start) * platform::mathf::Clamp01(lerp_speed));
}

platform::Tween DragNDrop3S::MoveToTarger() {
  if (!_movableObject || !_targetObject) return {};
  platform::Transform& moved = _movableObject->transform();
  const platform::Transform& target = _targetObject->transform();
  platform::RotateLocalTo(moved, target.eulerAngles(), tween_speed, platform::RotateMode::Fast);
  platform::Ref<DragNDrop3S> self(this);
  // Unlike the drag, the flight takes on the target's z as well. Which of the two objects gets
  // hidden is read at landing, not at the drop.
  return platform::MoveTo(moved, target.position(), tween_speed).OnComplete([self] {
    if (!self) return;
    if (self->_deactiveMovableInsteadTarget) {
      if (self->_movableObject) self->_movableObject->SetActive(false);
    } else {
      self->ActiveTarget(false);
    }
    self->ToTargetMoved.Invoke();
  });
}

void DragNDrop3S::RestorePositions() {
  if (!_movableObject) return;
  platform::Transform& moved = _movableObject->transform();
  if (_restorePositions) {
    if (!Vec3::Approximately(moved.position(), _defaultPosition)) {
      platform::Ref<DragNDrop3S> self(this);
      OnPositionRestored().OnComplete([self] {
        if (self) self->ActiveTarget(self->_targetAlwaysActive);
      });
    } else {
      // Already home, so there is no flight to wait for: the target is settled at once and
      // PositionRestored is not raised.
      ActiveTarget(_targetAlwaysActive);
    }
  }
  if (_restoreRotation && !SameRotation(moved.rotation(), _defaultRotation)) RestoreRotaion();
}

}  // namespace Game

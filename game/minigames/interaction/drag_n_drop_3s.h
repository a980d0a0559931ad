// DragNDrop3S: the drag itself. The moved object follows the finger
// smoothly (a fifth of the remaining gap per hold frame); at release it
// counts as dropped when its x-y distance to the target is at most
// `_distanceToSuccessDrop`, and then flies onto the target (0.6 s); a miss
// flies it home. The home position is captured at the first drag start (an
// object lying at world (0, 0, 0) captures it again at every start) or by
// `SetTargetObect`.
//
// A drop (`DragEndCore`), in this order: the flight starts (onto the target,
// or home); `DragEnd(successful)` is raised; on success `DragSuccessComplete`
// follows. The flight onto the target ends with the object or the target
// hidden and `ToTargetMoved`. A successful drop with `_inactiveAfterDrop`
// makes the object inactive at once, while it is still flying.
//
// Tweens act on the moved object's transform and die with it; delayed
// events are guarded by handles, so nothing fires into a destroyed object.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/delegate.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace Game {

class DragNDrop3S : public platform::Component {
 public:
  enum class Axis { X = 0, Y = 1 };

  static constexpr float lerp_speed = 0.2f;
  static constexpr float tween_speed = 0.6f;
  static constexpr float scale_size_division = 3;
  static constexpr float scale_duration = 0.3f;

  platform::Event<> DragSuccessComplete;
  platform::Event<> DragStart;
  platform::Event<> Drag;
  platform::Event<bool> DragEnd;
  platform::Event<> ToTargetMoved;
  platform::Event<> PositionRestored;

  bool IsActive = true;

  // Default: the main camera.
  platform::Ref<platform::Camera> _camera;
  bool _targetAlwaysActive = false;
  bool _deactiveMovableInsteadTarget = false;
  bool _restorePositions = true;
  bool _restoreRotation = true;
  bool _useRotation = true;
  bool _inactiveAfterDrop = true;
  bool _moveToTargetAfterDrop = true;
  bool _inactiveTargetBefore = false;
  float _distanceToSuccessDrop = 1;
  platform::Vec3 _dragOffset;
  // Default: its own object.
  platform::Ref<platform::GameObject> _movableObject;
  platform::Ref<platform::GameObject> _targetObject;
  bool _onlyByAxis = false;
  Axis _axis = Axis::X;
  // World; (0, 0, 0) means not captured yet.
  platform::Vec3 _defaultPosition;
  platform::Quat _defaultRotation;
  platform::Tween _scaleTween;
  bool _isDraging = false;

  bool InactiveAfterDrop() const { return _inactiveAfterDrop; }
  void InactiveAfterDrop(bool v) { _inactiveAfterDrop = v; }
  platform::Ref<platform::GameObject> MovableObject() const { return _movableObject; }
  void MovableObject(platform::Ref<platform::GameObject> o) { _movableObject = o; }
  platform::Ref<platform::GameObject> TargetObject() const { return _targetObject; }
  void TargetObject(platform::Ref<platform::GameObject> o) { _targetObject = o; }
  bool MoveToTargetAfterDrop() const { return _moveToTargetAfterDrop; }
  void MoveToTargetAfterDrop(bool v) { _moveToTargetAfterDrop = v; }
  platform::Vec3 DefaultPosition() const { return _defaultPosition; }
  void DefaultPosition(platform::Vec3 p) { _defaultPosition = p; }
  platform::Ref<platform::Camera> Camera() const { return _camera; }
  void Camera(platform::Ref<platform::Camera> c) { _camera = c; }
  float DistanceToSuccessDrop() const { return _distanceToSuccessDrop; }
  void DistanceToSuccessDrop(float d) { _distanceToSuccessDrop = d; }

  // The completion event lives with the looks (DragNDrop3SSimple).
  virtual void AddDragComplete(platform::Delegate<void()> listener) = 0;
  virtual void RemoveDragComplete(const platform::Delegate<void()>& listener) = 0;

  void Awake() override;
  void OnTouchDown() override { OnDragStart(); }
  void OnTouchHold() override { OnDrag(); }
  void OnTouchUp() override { OnDragEnd(); }

  virtual void OnDragStart();
  virtual void OnDrag();
  virtual void DragEndCore(bool successful);
  // A drop without the distance test.
  virtual void ForseDragEnd(bool successful) { DragEndCore(successful); }
  virtual void SetActive(bool v) { IsActive = v; }
  // Shows or hides the target's object.
  virtual void ActiveTarget(bool v);
  // Raises `PositionRestored` 0.6 s after it starts; returns the flight home.
  virtual platform::Tween OnPositionRestored();

  void OnDragEnd();
  void SetTargetObect(platform::Ref<platform::GameObject> obj);
  // Home = where the moved object is now.
  void UpdateDefaults();
  platform::Tween RestoreRotaion();
  // Punches the scale of `obj` (the moved object when empty) unless a punch runs.
  void ScaleEffect(platform::Ref<platform::GameObject> obj = nullptr);

 protected:
  void LerpTransformTo(platform::Transform& moved, platform::Vec3 point);
  // The flight onto the target; empty without a moved object or target.
  platform::Tween MoveToTarger();
  void RestorePositions();
};

}  // namespace Game

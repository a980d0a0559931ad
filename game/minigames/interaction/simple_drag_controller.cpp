/*
 * Layers the games' own rules over the base drag. `Awake` subscribes to the pause event and builds
 * the aim, which stays hidden until `ActiveTarget` shows it together with the target. `SetActive`
 * keeps `IsActive` and the collider in step, and `OnPause` uses it to switch the object off and
 * back. The pause event is static and outlives the object, so `OnDestroy` has to take the listener
 * off again.
 */
#include "game/minigames/interaction/simple_drag_controller.h"

#include <algorithm>
#include <cmath>

#include "core/pause_manager.h"
#include "game/minigames/framework/player_activity.h"
#include "platform/loop/time.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "services/analytics_manager.h"

namespace Game {

namespace {

// The toddler mode of the main menu.
constexpr int kPlaceAtOnceMode = 2;

// Adding and removing both build the delegate here, so the listener taken off matches the one put
// on.
platform::Delegate<void(bool)> PauseListener(SimpleDragController* c) {
  return platform::Bind<void(bool)>(c, &SimpleDragController::OnPause);
}

}  // namespace

void SimpleDragController::Awake() {
  Kelto::PauseManager::OnPause() += PauseListener(this);
  DragNDrop3SSimple::Awake();
  if (!_collider) _collider = gameObject().GetComponent<platform::Collider2D>();
  if (_aimSprite) SetAimSrite(_aimSprite);
}

void SimpleDragController::OnDestroy() {
  Kelto::PauseManager::OnPause() -= PauseListener(this);
}

void SimpleDragController::SetAimSrite(platform::SpritePtr sprite) {
  if (!_targetObject) return;  // nowhere to aim at
  if (!_aimSpriteRenderer) {
    platform::Transform& target = _targetObject->transform();
    // The last child becomes the parent: with three children that is index 2, with none the target
    // itself. The renderer is made only once, so later calls just restyle it.
    platform::Transform& parent =
        target.childCount() > 0 ? target.GetChild(target.childCount() - 1) : target;
    platform::GameObject& aim = platform::GameObject::Create("Aim", &parent);
    auto& renderer = aim.AddComponent<platform::SpriteRenderer>();
    renderer.enabled(false);
    _aimSpriteRenderer = renderer;
  }
  platform::SpriteRenderer& aim = *_aimSpriteRenderer;
  aim.sprite(sprite);
  aim.color(_aimColor);

  const platform::SpriteRenderer* moved = _movableSpriteRenderer.get();
  aim.sortingLayerName(_otherSortingLayer ? _onDragSortingLayer
                       : moved            ? moved->sortingLayerName()
                                          : aim.sortingLayerName());
  // One order below the dragged picture: a drag order of 10 gives the aim 9. Without a drag layer
  // or a movable sprite it gets -1.
  aim.sortingOrder((_otherSortingLayer ? _onDragOrderLayer
                    : moved            ? moved->sortingOrder()
                                       : 0) -
                   1);

  // A 2 by 1 picture gives 0.3, and a target scaled to 0.5 adds another 0.5, making 0.8. A 0.5 by
  // 0.5 picture on a full-size target gives 0.1 and is raised to `min_aim_size`. A target mirrored
  // to -1 adds nothing.
  float size = 0;
  if (moved && moved->sprite()) {
    const platform::Vec2 picture = moved->sprite()->boundsSize();
    size = (picture.x + picture.y) / 10;
  }
  const float target_x = _targetObject->transform().localScale().x;
  if (target_x < 1) size += 1 - std::fabs(target_x);
  const float m = std::max(size, min_aim_size);
  aim.transform().localScale({m, m, m});
  aim.transform().localPosition({0, 0, 0});
}

void SimpleDragController::OnDragStart() {
  if (Kelto::AnalyticsManager::game_mode != kPlaceAtOnceMode) {
    DragNDrop3SSimple::OnDragStart();
    return;
  }
  if (!IsActive) return;
  _useRotation = false;
  _restorePositions = false;
  _restoreRotation = false;
  _isDraging = true;
  ForseDragEnd(true);
  ChangeOrderLayer(true);
}

// The countdown starts at 0, so the first held frame that takes any time reports and sets it to 2
// s.
void SimpleDragController::OnDrag() {
  DragNDrop3SSimple::OnDrag();
  _lastPlayerActivity -= platform::Time::deltaTime();
  if (_lastPlayerActivity < 0) {
    _lastPlayerActivity = activity_interval;
    PlayerActivity::PlayerIsActive();
  }
}

// `IsActive` is cleared before the move and the completion, and the move itself depends on
// `_moveToTargetAfterDrop`.
void SimpleDragController::DoInstadePlayer() {
  IsActive = false;
  if (_moveToTargetAfterDrop) MoveToTarger();
  OnDragComplete();
}

void SimpleDragController::SetActive(bool v) {
  IsActive = v;
  SetColliderActive(v);
}

void SimpleDragController::ActiveTarget(bool v) {
  DragNDrop3SSimple::ActiveTarget(v);
  if (_aimSpriteRenderer) _aimSpriteRenderer->enabled(v);
}

void SimpleDragController::SetColliderActive(bool v) {
  if (_collider) _collider->enabled(v);
}

void SimpleDragController::OnPause(bool isPaused) {
  if (isPaused) {
    // A resume puts back exactly this value, so each pause must be followed by its resume before
    // the next one.
    _currentActiveValue = IsActive;
    if (_currentActiveValue) SetActive(false);
    return;
  }
  SetActive(_currentActiveValue);
  // An object placed meanwhile (game mode 2 leaves `_isDraging` set, and the
  // game may have placed it for the player) is no longer draggable: it stays.
  if (_isDraging && IsActive) OnPositionRestored();
}

}  // namespace Game

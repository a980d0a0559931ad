// SimpleDragController: the draggable the mini-games use.
//
// On top of the drag and its looks:
// - an aim: a faint copy-coloured picture ("Aim") under the target's last
//   child, shown with the target while dragging, sized from the dragged
//   picture and drawn just under it;
// - on/off by collider: `SetActive` switches the collider with `IsActive`,
//   so an inactive draggable gets no touches at all;
// - pause: a pause makes it untouchable; the resume restores what it was and
//   sends an object that was being dragged home;
// - activity reports: a held drag tells `PlayerActivity` at its first frame
//   and then every 2 s, so the hints stay quiet;
// - game mode 2 (the toddler mode): a touch places the object at once, no
//   dragging, no `DragStart`;
// - `DoInstadePlayer`: the game places the object for an idle player; it
//   raises `DragComplete` but neither `DragEnd` nor `DragSuccessComplete`.
#pragma once

#include "game/minigames/interaction/drag_n_drop_3s_simple.h"
#include "platform/base/math.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

class SimpleDragController : public DragNDrop3SSimple {
 public:
  static constexpr float min_aim_size = 0.2f;
  // Seconds between two activity reports of a held drag.
  static constexpr float activity_interval = 2;

  // Default: its own collider.
  platform::Ref<platform::Collider2D> _collider;
  // Set by the scene: the aim is made at creation.
  platform::SpritePtr _aimSprite;
  // Made on demand, under the target.
  platform::Ref<platform::SpriteRenderer> _aimSpriteRenderer;
  platform::Color _aimColor{0.9f, 0.9f, 0.9f, 0.6f};
  float _lastPlayerActivity = 0;
  bool _currentActiveValue = false;

  void Awake() override;
  void OnDestroy() override;

  void SetAimSrite(platform::SpritePtr sprite);
  void OnDragStart() override;
  void OnDrag() override;
  void DoInstadePlayer();
  void SetActive(bool v) override;
  void ActiveTarget(bool v) override;
  void SetTargetVisible(bool v) { ActiveTarget(v); }
  void SetColliderActive(bool v);
  void OnPause(bool isPaused);
};

}  // namespace Game

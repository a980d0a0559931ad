// The touch and drag pieces of the mini-game scenes.
//
// Folder face (game/minigames/interaction/):
//   mouse_event_handler.h        this file: a touchable area raising scene events
//   i_open_thing_by.h            what doors and lids have in common
//   open_thing_by_touch.h        a thing that turns open and shut on a tap
//   open_thing_by_touch_vector.h a thing that slides open and shut on a tap
//   auto_rotate_transform.h      a turning thing that also swings by itself
//   hide_item_by_touch.h         an item that fades away when tapped
//   simple_touch_helper.h        the hint item of something to be tapped
//   transform_pulsation_effect.h, fade_things.h, auto_aspect_ratio.h   screen effects
//   drag_n_drop_3s.h             the drag itself: follow the finger, drop, fly
//   drag_n_drop_3s_simple.h      looks while dragged, the once-only completion
//   simple_drag_controller.h     what the games use: aim, pause, hints, game mode 2
//   simple_drag_helper.h         the hint item of one draggable
// Depends on the mini-game framework (helper items, sound controller, player
// activity), the characters, the pause manager and the game mode.
//
// Every piece lives on a scene object with a 2D collider: the collider system
// calls the touch hooks (down on the collider, hold every frame after, up
// wherever the finger ends). Disabling the collider is how a game makes an
// object deaf; a press already going on keeps its hold and up hooks.
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/physics2d/collider2d.h"

namespace Game {

class MouseEventHandler : public platform::Component {
 public:
  platform::Event<> MouseDown;
  platform::Event<> MouseUp;
  // The collider of its own object, taken at creation.
  platform::Ref<platform::Collider2D> _collider;

  // The collider is there and enabled.
  bool IsActive() const { return _collider && _collider->enabled(); }

  void Awake() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  // Enables or disables the collider.
  virtual void SetActive(bool v);
};

}  // namespace Game

// OpenThingByTouchVector: a lid or drawer that slides between two local
// positions on a tap. Unlike the turning kind, `Opened` and `Closed` are
// raised when a slide ends; a tap during a slide does nothing at all.
#pragma once

#include "game/characters/sounds.h"
#include "game/minigames/framework/sound_controller.h"
#include "game/minigames/interaction/i_open_thing_by.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/tween/tween.h"

namespace Game {

class OpenThingByTouchVector : public MouseEventHandler, public IOpenThingBy {
 public:
  bool _isOpen = false;
  // Default: its own transform.
  platform::Ref<platform::Transform> _thing;
  // Default: the thing's own collider.
  platform::Ref<platform::Collider2D> _thingCollider;
  platform::Vec2 _closed;
  platform::Vec2 _opened;
  float _moveDuration = 0.4f;
  Speeches::Sound _sound = Speeches::Sound::None;
  platform::Tween _tween;
  SoundController _soundController;

  bool IsOpen() const { return _isOpen; }
  void IsOpen(bool v) { _isOpen = v; }
  platform::Ref<platform::Collider2D> Collider() const { return _thingCollider; }

  void Awake() override;
  void OnTouchDown() override;
  void SetActive(bool v) override { MouseEventHandler::SetActive(v); }

  // Slides the other way unless a slide is going on; always `_moveDuration`.
  float Open();

 protected:
  virtual void OnOpen();
  virtual void OnClose();
};

}  // namespace Game

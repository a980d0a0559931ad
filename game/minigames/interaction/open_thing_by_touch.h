// OpenThingByTouch: a door or lid that turns between a closed and an open
// angle on a tap. `Opened` and `Closed` are raised as a turn starts;
// `AfterOpen` `_moveDuration` after every `Open()`, also one that came while
// a turn was still going (it then turns nothing but is still answered) and
// after closing turns.
//
// The target angles are (angle, 0, z) turning by X or (0, angle, z) by Y,
// where z is the thing's local z position, as the scenes were laid out.
#pragma once

#include "game/characters/sounds.h"
#include "game/minigames/framework/sound_controller.h"
#include "game/minigames/interaction/i_open_thing_by.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "platform/object/transform.h"
#include "platform/tween/tween.h"

namespace Game {

class OpenThingByTouch : public MouseEventHandler, public IOpenThingBy {
 public:
  enum class Axis { X = 0, Y = 1 };

  platform::Event<> AfterOpen;
  bool _isOpen = false;
  // Default: its own transform.
  platform::Ref<platform::Transform> _thing;
  Axis _openBy = Axis::X;
  float _closeAngle = 0;
  float _openAngle = 0;
  float _moveDuration = 0.4f;
  Speeches::Sound _sound = Speeches::Sound::None;
  platform::Tween _tween;
  SoundController _soundController;

  bool IsOpen() const { return _isOpen; }
  void IsOpen(bool v) { _isOpen = v; }

  void Awake() override;
  void OnTouchDown() override;
  void SetActive(bool v) override { MouseEventHandler::SetActive(v); }

  // Turns the other way unless a turn is going on; always `_moveDuration`.
  float Open();

 protected:
  virtual void OnOpen();
  virtual void OnClose();
};

}  // namespace Game

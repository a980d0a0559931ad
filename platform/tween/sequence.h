// A tween made of tweens on one timeline.
//
// The sequence owns what is added to it: the manager no longer advances those
// tweens on their own, and they die with the sequence. Build the sequence in
// the frame it is created, before it starts; a tween can be added once, and
// only before it has started. Loops, delay, ease-free settings and callbacks
// of the sequence itself come from `Tween`.
#pragma once

#include "platform/tween/tween.h"

namespace platform {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(Tween tween);
  // At the start time of the tween added last (they run together).
  Sequence& Join(Tween tween);
  // At `time` seconds.
  Sequence& Insert(float time, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Shifts everything already added by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float time, TweenCallback callback);

 private:
  friend class TweenManager;
  Sequence(uint32_t index, uint32_t serial) : Tween(index, serial) {}
};

}  // namespace platform

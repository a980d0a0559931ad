#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game {

class HOSpawn;
class HiddenObject;

// A door of a piece of furniture: a tap swings it open or shut by
// `_openOffset` degrees over `_duration` seconds. The item behind it answers
// taps only while the door stands open, switched when the swing has ended.
//
// The offset is negated and stored on every closing, so a closing undoes the
// opening before it and successive openings turn alternately to either side.
class Door : public platform::Component {
 public:
  platform::Vec3 _openOffset;
  float _duration = 0.5f;
  platform::Ref<HOSpawn> _spawn;
  bool _isOpened = false;

  void Start() override;
  void OnTouchDown() override;

  bool IsHasHO() const;
  // Toggles.
  void Open();

 private:
  // The item behind the door while it is still there to be found.
  HiddenObject* HeldItem() const;
};

}  // namespace Game

/*
 * Keeps an openable thing turning by itself: creation starts the first wait, and each finished
 * cycle calls Rotate again with a newly drawn delay.
 */
#include "game/minigames/interaction/auto_rotate_transform.h"

#include "game/helpers/qdo_virtual.h"
#include "platform/base/random.h"

namespace Game {

using Helpers::QDOVirtual;

float AutoRotateTransform::Delay() const {
  return platform::Random::Range(_delayRangeMin, _delayRangeMax);
}

void AutoRotateTransform::Awake() {
  OpenThingByTouch::Awake();
  Rotate();
}

void AutoRotateTransform::Rotate() {
  platform::Ref<AutoRotateTransform> self(this);
  QDOVirtual::DelayedCall(
      Delay(),
      [self] {
        if (!self) return;
        // Open returns the length of the turn, which serves as the wait before turning back.
        const float back = self->Open();
        QDOVirtual::DelayedCall(
            back,
            [self] {
              if (!self) return;
              self->Open();
              // Called as the turn back begins, so the next random delay counts from the start of
              // that turn, not from its end.
              self->Rotate();
            },
            true);
      },
      true);
}

}  // namespace Game

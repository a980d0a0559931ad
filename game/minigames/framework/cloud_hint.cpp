/*
 * Scales a bubble up, keeps it pulsing and scales it away. The breathing is started by the
 * completion of the appear tween, so killing that tween early also keeps the breathing from
 * starting.
 */
#include "game/minigames/framework/cloud_hint.h"

#include "platform/object/ref.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {

void KillIfActive(platform::Tween& tween) {
  if (tween.IsActive()) tween.Kill(false);
}

}  // namespace

void CloudHint::ShowCloudHint() {
  platform::Ref<CloudHint> self(this);
  _appearTween = platform::ScaleTo(transform(), 1.0f, appear_duration).OnComplete([self] {
    if (!self) return;
    // Loops without end, so the breathing lasts until StopTweens kills it.
    self->_scaleTween = platform::ScaleTo(self->transform(), breathe_scale, breathe_duration)
                            .SetLoops(-1, platform::LoopType::Yoyo);
  });
}

void CloudHint::HideCloudHint() {
  // Stopped first, or the breathing would go on writing the same scale as the shrink.
  StopTweens();
  _hideTween = platform::ScaleTo(transform(), 0.0f, hide_duration).SetEase(platform::Ease::Linear);
}

void CloudHint::StopTweens() {
  KillIfActive(_scaleTween);
  KillIfActive(_appearTween);
  KillIfActive(_hideTween);
}

void CloudHint::OnDestroy() {
  StopTweens();
}

}  // namespace Game

/*
 * Starts the blanket's fall and times its sound in `Fall`, while the end comes separately, from
 * the animation's own event in `AnimationLastFrame`. `FallBlanket` is the same fall without the
 * returned length.
 */
#include "game/minigames/games/game11/blanket_controller.h"

#include "audio/audio_controller.h"
#include "game/characters/sounds.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game::Game11 {

void BlanketController::Awake() {
  if (!_animator) _animator = gameObject().GetComponent<platform::Animator>();
}

void BlanketController::FallBlanket() {
  Fall();
}

float BlanketController::Fall() {
  // Without an animator there is no sound either, and the caller gets no time to wait.
  if (!_animator) return 0;
  _animator->SetTrigger(FALL_TRIGGERNAME);
  const float length = _animator->GetCurrentAnimatorStateInfo().length;
  // The rustle belongs to this blanket: not heard once its scene is gone.
  platform::Ref<BlanketController> self(this);
  // If the length read is 1.2 s, the rustle comes at 0.6 s and the caller gets 1.2.
  platform::Tweens::DelayedCall(
      length / 2,
      [self] {
        if (self)
          Kelto::Audio::AudioController::PlaySound(Speeches::Sounds::FallBlanket,
                                                   Kelto::Audio::StreamGroup::FX, 1, false);
      },
      true);
  return length;
}

void BlanketController::AnimationLastFrame() {
  if (_animator) _animator->enabled(false);
  AnimationTrigger::AnimationLastFrame();
}

}  // namespace Game::Game11

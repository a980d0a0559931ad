#include "game/minigames/games/game10/lock_controller.h"

#include "audio/audio_controller.h"
#include "game/characters/sounds.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game::Game10 {

void LockController::Awake() {
  if (!_animator) _animator = gameObject().GetComponent<platform::Animator>();
}

float LockController::Open() {
  if (!_animator) return 0;
  _animator->SetTrigger(OPEN_TRIGGERNAME);
  const float length = _animator->GetCurrentAnimatorStateInfo().length;
  // Untracked and unscaled: the click belongs to the lock, not to the script,
  // and is not heard once the lock's scene is gone.
  platform::Ref<LockController> self(this);
  platform::Tweens::DelayedCall(
      length / 2,
      [self] {
        if (self)
          Kelto::Audio::AudioController::PlaySound(Speeches::Sounds::OpenLock,
                                                   Kelto::Audio::StreamGroup::FX);
      },
      true);
  return length;
}

void LockController::AnimationLastFrame() {
  if (_animator) _animator->enabled(false);
  AnimationTrigger::AnimationLastFrame();
}

}  // namespace Game::Game10

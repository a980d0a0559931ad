/*
 * Turns calls for the parrot's moods into animator parameters, and adds a random cry to the
 * attack.
 */
#include "game/progress/parrot_controller.h"

#include "audio/audio_controller.h"
#include "game/characters/sounds.h"
#include "platform/object/game_object.h"

namespace Game {

void ParrotController::Awake() {
  if (!_animator) _animator = gameObject().GetComponent<platform::Animator>();
}

void ParrotController::Attack() {
  if (_animator) _animator->SetTrigger(ATTACK_TRIGGER);
  Kelto::Audio::AudioController::PlaySound(Speeches::Sounds::RandParrotCrick(),
                                           Kelto::Audio::StreamGroup::FX, 1, false);
}

void ParrotController::Eat(bool eating) {
  // Unlike the attack's trigger, this value stays set until a call with false clears it.
  if (_animator) _animator->SetBool(EAT_TRIGGER, eating);
}

}  // namespace Game

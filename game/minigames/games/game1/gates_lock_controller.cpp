/*
 * Opens the padlock as a chain in which each stage schedules the next: `TryOpen` lets one call
 * through, `OpenLock` has Brumo jump, `OnBrumoJumped` turns the padlock, and `OpenGates` frees the
 * stick and swings the gate. Taps and the hint both come in through `TryOpen`, which checks
 * `IsActive`; `OpenLock` itself does not. A missing Brumo or gate shortens the chain without
 * breaking it.
 */
#include "game/minigames/games/game1/gates_lock_controller.h"

#include "game/characters/character_eyes_controller.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/component_tweens.h"

namespace Game::Game1 {

using Helpers::QDOVirtual;
using platform::Ref;

void GatesLockController::Awake() {
  _collider = gameObject().GetComponent<platform::Collider2D>();
  // The collider takes the flag's starting value, so a lock that starts off receives no touch
  // before the first `SetActive`.
  if (_collider) _collider->enabled(IsActive);
}

void GatesLockController::OnTouchDown() {
  TryOpen();
}

void GatesLockController::SetActive(bool v) {
  IsActive = v;
  if (_collider) _collider->enabled(v);
}

void GatesLockController::DoInstadePlayer() {
  TryOpen();
}

void GatesLockController::TryOpen() {
  if (!IsActive) return;
  // Switched off before opening, so a second tap or a hint that comes during the chain stops at
  // the check above.
  SetActive(false);
  OpenLock();
}

void GatesLockController::OpenLock() {
  Touched.Invoke();
  Ref<GatesLockController> self(this);
  QDOVirtual::DelayedCall(
      jump_delay,
      [self] {
        if (!self) return;
        Characters::BrumoCharacterModel* brumo =
            self->_characters ? self->_characters->BrumoModel.get() : nullptr;
        // With no jump to wait for, the padlock turns at once and the gate still opens.
        if (!brumo) {
          self->OnBrumoJumped();
          return;
        }
        WhenTrackCompletes(brumo->Jump(), [self] {
          if (self) self->OnBrumoJumped();
        });
      },
      true);
}

void GatesLockController::OnBrumoJumped() {
  platform::Transform& lock = transform();
  const platform::Vec3 euler = lock.rawLocalEulerAngles();
  // Only z changes, relative to the padlock's own pose: from z = 10 it ends at 10 - 80 = -70.
  lock.localEulerAngles({euler.x, euler.y, euler.z + open_angle});
  Ref<GatesLockController> self(this);
  QDOVirtual::DelayedCall(
      open_delay,
      [self] {
        if (self) self->OpenGates();
      },
      true);
}

void GatesLockController::OpenGates() {
  if (Characters::BrumoCharacterModel* brumo =
          _characters ? _characters->BrumoModel.get() : nullptr) {
    if (auto eyes = brumo->EyesController()) eyes->Restore();
    platform::Bone* hand = brumo->HandLeftBone();
    if (Ref<platform::GameObject> stick = brumo->GetBoneObject(hand)) {
      if (auto* picture = stick->GetComponent<platform::SpriteRenderer>())
        platform::FadeTo(*picture, 0, stick_fade_duration);
      brumo->DropObject(hand);
    }
  }
  // With no gate the turn is 0, so the fade follows without a wait.
  const float turn = _gatesController ? _gatesController->Open() : 0;
  LockOpened.Invoke();
  // The wait holds the fade's handle, not the lock's, so the fade needs only its own object to be
  // alive.
  Ref<FadeThings> fade = _gatesFadeController;
  QDOVirtual::DelayedCall(
      turn,
      [fade] {
        if (fade) fade->Fade(true);
      },
      false);
}

}  // namespace Game::Game1

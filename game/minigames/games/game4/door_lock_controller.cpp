/*
 * Moves the handle with two tweens kept in one slot, `_tryLockTween`: the punch of a tap and the
 * one-way press of the script. Sharing the slot is what makes `TryLock` drop a tap during either.
 */
#include "game/minigames/games/game4/door_lock_controller.h"

#include "audio/audio_controller.h"
#include "game/characters/sounds.h"
#include "platform/tween/tweens.h"

namespace Game::Game4 {

using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;

namespace {
constexpr int kVibrato = 1;
constexpr float kElasticity = 1;
}  // namespace

void DoorLockController::TryLock() {
  if (_tryLockTween.IsActive()) return;
  AudioController::PlaySound(Speeches::Sounds::TryLock, StreamGroup::FX);
  _tryLockTween = platform::PunchPosition(transform(), {0, down_position, 0}, move_duration,
                                          kVibrato, kElasticity);
}

void DoorLockController::OpepLock() {
  // A rattle going on ends where it started, so the lock goes down from rest.
  if (_tryLockTween.IsActive()) _tryLockTween.Kill(true);
  AudioController::PlaySound(Speeches::Sounds::TryLock, StreamGroup::FX);
  platform::Vec3 down = transform().localPosition();
  // Only y changes, and to an absolute value: from y 0 the handle travels 0.17 down.
  down.y = down_position;
  _tryLockTween = platform::MoveLocalTo(transform(), down, move_duration);
}

}  // namespace Game::Game4

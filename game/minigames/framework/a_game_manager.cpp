/*
 * Frames a mini-game scene: Start schedules the intro step, the closing methods save the level and
 * then switch scenes, and OnDestroy cancels pending calls. The scene switches here are all
 * preceded by the save, so progress is recorded before the scene is left.
 */
#include "game/minigames/framework/a_game_manager.h"

#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game {

using Characters::BrumoCharactersManager;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;

void AGameManager::Awake() {
  if (!_characters) _characters = gameObject().GetComponent<BrumoCharactersManager>();
}

void AGameManager::Start() {
  platform::Ref<AGameManager> self(this);
  _introCall = platform::Tweens::DelayedCall(
      delay_long,
      [self] {
        if (self) self->Tutorial_Intro();
      },
      true);
}

void AGameManager::OnDestroy() {
  // Killed separately because KillAll does not reach this call.
  if (_introCall.IsActive()) _introCall.Kill();
  QDOVirtual::KillAll();
}

void AGameManager::Tutorial_End() {
  MapController::SaveCurrentLevel();
  SceneLoader::SwitchToScene(Scenes::Map, -1);
}

void AGameManager::LastLeveComplete() {
  MapController::SaveCurrentLevel();
  SceneLoader::SwitchToScene(Scenes::LivingRoomEnd, -1);
}

void AGameManager::LevelComplete(Scenes scene) {
  MapController::SaveCurrentLevel();
  SceneLoader::SwitchToScene(scene, -1);
}

float AGameManager::CharactersJoy() {
  platform::Ref<DadeduCharacterModel> dadedu =
      _characters ? _characters->DadeduModel : platform::Ref<DadeduCharacterModel>();
  // Dadedu's handle is checked when the call runs, since the character may be gone 0.2 s later.
  // Without characters the handle is empty and the call does nothing.
  QDOVirtual::DelayedCall(delay_mini, [dadedu] {
    if (dadedu) dadedu->Talk(Speeches::DadeduSpeech::HoorayHooray);
  });
  // Dadedu's line is already scheduled at this point, so a missing Brumo does not cancel it.
  if (!_characters || !_characters->BrumoModel) return 0;
  return _characters->BrumoModel->Talk(Speeches::BrumoSpeech::Joy());
}

}  // namespace Game

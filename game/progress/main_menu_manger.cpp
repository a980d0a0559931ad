/*
 * Routes the player out of the menu by looking up one marker level in the progress record.
 * PlayGame adds the sound and the mode, then shares SwitchToMap's choice of destination.
 */
#include "game/progress/main_menu_manger.h"

#include "audio/audio_controller.h"
#include "game/characters/sounds.h"
#include "game/progress/game_progress.h"
#include "game/scene_loader.h"
#include "services/analytics_manager.h"

namespace Game {

void MainMenuManger::Awake() {
  GameProgress::ApplyUnlockSwitch();
}

bool MainMenuManger::SceneIsOpen() const {
  return GameProgress::IsCompleted(_scene);
}

void MainMenuManger::PlayGame(int gameMode) {
  Kelto::Audio::AudioController::PlaySound(Speeches::Sounds::SlectButton_lsel,
                                           Kelto::Audio::StreamGroup::FX, 1, false);
  // Stored before the switch, so the mode is already set when the next scene loads.
  Kelto::AnalyticsManager::game_mode = gameMode;
  SwitchToMap();
}

void MainMenuManger::SwitchToMap() {
  SceneLoader::SwitchToScene(SceneIsOpen() ? Scenes::Map : Scenes::LivingRoom, -1);
}

}  // namespace Game

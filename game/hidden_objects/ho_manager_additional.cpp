/*
 * Hooks the scene's effects onto the level, trying in Start and then on each Update until the
 * manager has finished creating it.
 */
#include "game/hidden_objects/ho_manager_additional.h"

#include "game/hidden_objects/ho_manager.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_way.h"  // a handle in map_additional.h needs the complete type

namespace Game {

void HOManagerAdditional::Start() {
  TrySetUp();
}

void HOManagerAdditional::Update() {
  if (!_setUp) TrySetUp();
}

void HOManagerAdditional::TrySetUp() {
  HOManager* manager = HOManager::Instance.get();
  if (!manager || manager->state != HOManagerState::Initialized) return;
  HOLevel* level = manager->GetCurrentLevel();
  if (!level) return;
  // Set before subscribing and never cleared, so PlayConfeti is attached once and Update stops
  // trying.
  _setUp = true;
  MapAdditional::LastScene = Scenes::HOGame;
  if (level->scrollMode != ScrollMode::Scroll && _glowParticle) _glowParticle->Play();
  level->OnComplete += platform::Bind<void()>(this, &HOManagerAdditional::PlayConfeti);
}

void HOManagerAdditional::PlayConfeti() {
  if (_confetiParticle) _confetiParticle->Play();
}

}  // namespace Game

/*
 * Switches scene on a tap, after any analytics reset; a non-empty safeTarget wins over target, and
 * -1 requests the default transition duration.
 */
#include "game/go_to_scene_button.h"

#include "scenes/scene_loader_base.h"
#include "services/analytics_manager.h"

namespace Game {

std::string GoToSceneButton::TargetName() const {
  return safeTarget.empty() ? std::string(ToString(target)) : safeTarget;
}

void GoToSceneButton::Click(const platform::PointerEventData&) {
  if (resetGameMode) Kelto::AnalyticsManager::game_mode = 0;
  Kelto::SceneManagement::SceneLoaderBase::SwitchToScene(TargetName(), -1);
}

}  // namespace Game

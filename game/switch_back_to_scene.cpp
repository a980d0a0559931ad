/*
 * Listens for key presses while the component is enabled and answers Escape with a switch to the
 * scene TargetName picks.
 */
#include "game/switch_back_to_scene.h"

#include "core/key_listener.h"
#include "scenes/scene_loader_base.h"

namespace Game {

using platform::KeyCode;

void SwitchBackToScene::OnEnable() {
  // OnKey is virtual, so a call through this member pointer reaches a subclass's override without
  // another subscription.
  Kelto::KeyListener::OnKeyPressed() +=
      platform::Bind<void(KeyCode)>(this, &SwitchBackToScene::OnKey);
}

void SwitchBackToScene::OnDisable() {
  Kelto::KeyListener::OnKeyPressed() -=
      platform::Bind<void(KeyCode)>(this, &SwitchBackToScene::OnKey);
}

std::string SwitchBackToScene::TargetName() const {
  return sceneName.empty() ? std::string(ToString(target_scene)) : sceneName;
}

void SwitchBackToScene::OnKey(KeyCode key) {
  if (key != KeyCode::Escape) return;
  Kelto::SceneManagement::SceneLoaderBase::SwitchToScene(TargetName(), -1);
}

}  // namespace Game

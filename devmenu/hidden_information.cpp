/*
 * Counts taps within a time limit and, when the series is complete, replaces the active scene by
 * an empty menu scene that asks for the code. The gate's success handler then opens the menu with
 * the name of the scene that was left.
 */
#include "devmenu/hidden_information.h"

#include "core/kelto_settings.h"
#include "devmenu/access_gate_window.h"
#include "devmenu/hidden_window.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::DevMenu {

const std::string& HiddenInformation::passValue() {
  return KeltoSettings::settings().hidden_menu_pass_value;
}

void HiddenInformation::Update() {
  if (clicksInRow > 0 && platform::Time::unscaledTimeAsDouble() >= series_end_) clicksInRow = 0;
}

void HiddenInformation::Tap() {
  if (!active) return;
  const double now = platform::Time::unscaledTimeAsDouble();
  // Update makes the same check, but a tap may arrive before it has run in this frame.
  if (clicksInRow > 0 && now >= series_end_) clicksInRow = 0;
  // The end is fixed by the first tap and later taps do not extend it: a series begun at 100 s
  // ends at 108 s.
  if (clicksInRow == 0) series_end_ = now + kSeriesSeconds;
  // Counts 1 to 5 return here and the sixth goes on.
  if (++clicksInRow <= kTapsBeforeOpening) return;
  clicksInRow = 0;
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  platform::SceneManager& scenes = platform::SceneManager::Get();
  platform::Scene* current = scenes.activeScene();
  // Leaving a scene in the middle of a transition would leave the loader
  // waiting for a scene that is gone.
  if (!current || current->name() == kMenuSceneName || scenes.busy() ||
      SceneManagement::SceneLoaderBase::IsLoadingLevel())
    return;
  // Copied by value because the scene that owns the name is unloaded below.
  const std::string back = current->name();
  platform::Scene* menu = scenes.CreateScene(kMenuSceneName);
  if (!menu) return;
  scenes.SetActiveScene(*menu);
  scenes.UnloadSceneAsync(*current);
  platform::GameObject& camera_object = platform::GameObject::Create("Camera");
  camera_object.AddComponent<platform::Camera>().backgroundColor(kCameraColor);
  AccessGateWindow::Create(
      passValue(), [](std::string scene) { ShowWindow(scene); }, back, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  is_opened_ = true;
  HiddenWindow::Create(backToSceneName);
}

void HiddenInformation::Reset() {
  is_opened_ = false;
  on_create_gui_.Clear();
}

}  // namespace Kelto::DevMenu

/*
 * Finds its button and picture itself when the scene left them unset, then ties the button's click
 * to the object's life: subscribed in Start, removed in OnDestroy.
 */
#include "game/progress/ho_level_button.h"

#include "game/hidden_objects/ho_manager.h"
#include "game/scene_loader.h"
#include "platform/object/delegate.h"

namespace Game {

void HOLevelButton::Awake() {
  platform::GameObject& o = gameObject();
  if (!_button) _button = o.GetComponent<platform::Button>();
  if (!_image && transform().childCount() > 0)
    _image = transform().GetChild(0).gameObject().GetComponent<platform::Image>();
}

void HOLevelButton::Start() {
  if (_image) _image->color(platform::Color::White());
  if (_lock) _lock->SetActive(false);
  if (_button) _button->onClick += platform::Bind<void()>(this, &HOLevelButton::SetHOLevel);
}

void HOLevelButton::OnDestroy() {
  // Removal works by equality, so the delegate is bound again from the same object and method as
  // in Start.
  if (_button) _button->onClick -= platform::Bind<void()>(this, &HOLevelButton::SetHOLevel);
}

void HOLevelButton::SetHOLevel() {
  // Both statics are written before the switch is requested, so the next scene finds the complete
  // choice.
  HOManager::takeFromScroll = _takeFromScroll;
  HOManager::levelId = _levelId;
  SceneLoader::SwitchToScene(Scenes::HOGame);
}

}  // namespace Game

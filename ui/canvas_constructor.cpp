#include "ui/canvas_constructor.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas_scaler.h"

namespace Kelto {

void EventSystemHolder::Awake() {
  // The new system becomes the current one; on its end the previous one (if
  // any) is current again.
  system_ = std::make_unique<platform::EventSystem>();
  // "Forced active": the module processes input even without focus.
  system_->enabled(true);
}

void EventSystemHolder::OnDestroy() {
  system_.reset();
}

platform::Canvas& CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                  platform::RenderMode renderMode,
                                                  platform::RectTransform** rect) {
  platform::GameObject& object = platform::GameObject::Create(nameObj);
  platform::RectTransform& own = platform::RectTransform::Of(object);
  auto& canvas = object.AddComponent<platform::Canvas>();
  canvas.renderMode(renderMode);
  object.AddComponent<platform::GraphicRaycaster>();
  auto& scaler = object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.screenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  if (rect) *rect = &own;
  CreateEventSystemIfNotExist();
  return canvas;
}

platform::RectTransform& CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                         platform::RenderMode renderMode,
                                                         int sortingOrder) {
  platform::RectTransform* rect = nullptr;
  CreateCanvas(nameObj, renderMode, &rect).sortingOrder(sortingOrder);
  return *rect;
}

platform::EventSystem& CanvasConstructor::CreateEventSystemIfNotExist() {
  if (platform::EventSystem* current = platform::EventSystem::Current()) return *current;
  platform::GameObject& object = platform::GameObject::Create(kEventSystemName);
  return *object.AddComponent<EventSystemHolder>().eventSystem();
}

}  // namespace Kelto

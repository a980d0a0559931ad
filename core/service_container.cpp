#include "core/service_container.h"

#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace Kelto {
namespace {

// The service canvas: a screen-space overlay scaling with the screen in
// expand mode, with a raycaster. The engine's input event system always
// exists while the platform runs, so there is none to create.
platform::GameObject& CreateServiceCanvas() {
  platform::GameObject& object = platform::GameObject::Create("ServiceCanvas");
  platform::RectTransform::Of(object);
  auto& canvas = object.AddComponent<platform::Canvas>();
  canvas.renderMode(platform::RenderMode::ScreenSpaceOverlay);
  auto& scaler = object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.screenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  object.AddComponent<platform::GraphicRaycaster>();
  return object;
}

}  // namespace

platform::GameObject& ServiceContainer::container() {
  if (!container_ || container_->destroying()) {
    platform::GameObject& object = platform::GameObject::Create("ServiceContainer");
    platform::DontDestroyOnLoad(object);
    container_ = object;
    canvas_container_.Reset();
  }
  return *container_;
}

platform::RectTransform& ServiceContainer::canvas() {
  platform::GameObject& root = container();
  if (!canvas_container_ || canvas_container_->gameObject().destroying()) {
    platform::GameObject& object = CreateServiceCanvas();
    object.GetComponent<platform::Canvas>()->sortingOrder(kCanvasSortingOrder);
    object.transform().SetParent(&root.transform(), false);
    canvas_container_ = platform::RectTransform::Of(object);
  }
  return *canvas_container_;
}

platform::GameObject* ServiceContainer::Instantiate(std::string_view path) {
  platform::GameObject& root = container();
  return platform::Resources::Instantiate(path, &root.transform());
}

platform::GameObject* ServiceContainer::InstantiateUI(std::string_view path, bool add_beginning) {
  platform::RectTransform& parent = canvas();
  platform::GameObject* copy = platform::Resources::Instantiate(path, &parent.transform());
  if (copy && add_beginning) copy->transform().SetAsFirstSibling();
  return copy;
}

}  // namespace Kelto

/*
 * Keeps one "ServiceContainer" object that outlives scene changes and, beneath it, one overlay
 * canvas, both built on first use. Instantiate places a resource copy directly under the object,
 * InstantiateUI under the canvas, and either rebuilds a parent that has been destroyed.
 */
#include "core/service_container.h"

#include "platform/resources/resources.h"
#include "ui/canvas_constructor.h"

namespace Kelto {

platform::GameObject& ServiceContainer::container() {
  if (!container_ || container_->destroying()) {
    platform::GameObject& object = platform::GameObject::Create("ServiceContainer");
    platform::DontDestroyOnLoad(object);
    container_ = object;
    // The old canvas was a child of the lost object; forgetting it makes canvas() build one under
    // the new root.
    canvas_container_.Reset();
  }
  return *container_;
}

platform::RectTransform& ServiceContainer::canvas() {
  // Must come before the check below, as it may reset canvas_container_.
  platform::GameObject& root = container();
  if (!canvas_container_ || canvas_container_->gameObject().destroying()) {
    // Screen-space overlay scaling with the screen in expand mode, with a
    // raycaster; an input event system is made if the run has none.
    platform::RectTransform& rect = CanvasConstructor::CreateCanvas(
        "ServiceCanvas", platform::RenderMode::ScreenSpaceOverlay, kCanvasSortingOrder);
    rect.transform().SetParent(&root.transform(), false);
    canvas_container_ = rect;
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

// The service container: one persistent scene object, "ServiceContainer",
// made on first use and kept across scene loads, which carries the
// framework's agents; and its overlay canvas "ServiceCanvas" for service
// windows (sorting order 32766, above every scene canvas).
//
// Every accessor ensures what it returns: a container or canvas that was
// never made, or was destroyed, is made again. Main thread only, no locks.
#pragma once

#include <string_view>

#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"

namespace Kelto {

class ServiceContainer {
 public:
  static constexpr int kCanvasSortingOrder = 32766;

  // The container object (ensured).
  static platform::GameObject& container();
  // The service canvas's rectangle (container and canvas ensured).
  static platform::RectTransform& canvas();
  // Whether they exist now, without making them.
  static bool exists() { return static_cast<bool>(container_); }
  static bool canvasExists() { return static_cast<bool>(canvas_container_); }

  template <class T, class... Args>
  static T& AddComponent(Args&&... args) {
    return container().AddComponent<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  static T& AddComponentUI(Args&&... args) {
    return canvas().gameObject().AddComponent<T>(std::forward<Args>(args)...);
  }
  // Instantiates the object template at `path` (platform::Resources) as a
  // child of the container, keeping the placement the template gives it.
  // Null when there is no such template.
  static platform::GameObject* Instantiate(std::string_view path);
  // The same under the service canvas; with `add_beginning` the copy becomes
  // the canvas's first child, drawn beneath the other service windows.
  static platform::GameObject* InstantiateUI(std::string_view path, bool add_beginning = false);

 private:
  static inline platform::Ref<platform::GameObject> container_;
  static inline platform::Ref<platform::RectTransform> canvas_container_;
};

}  // namespace Kelto

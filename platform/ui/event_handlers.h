// Pointer and selection handler interfaces, and their dispatch.
//
// A component receives an event by implementing the interface. Dispatch
// starts at the object the pointer hit and goes up the parents to the first
// object with an active and enabled component implementing it; every such
// component on that object is called, in component order.
#pragma once

#include <vector>

#include "platform/object/game_object.h"
#include "platform/ui/pointer_event_data.h"

namespace platform {

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};
// Down and up on the same object, with no drag of another object in between.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};
// Released over this object while dragging something.
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEventData& data) = 0;
};
// The event system's selected object changed to or away from this one.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

struct ExecuteEvents {
  // Active and enabled components of `object` implementing H.
  template <class H>
  static std::vector<H*> HandlersOn(const GameObject& object) {
    std::vector<H*> out;
    if (!object.activeInHierarchy()) return out;
    for (const auto& c : object.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    }
    return out;
  }
  // The first object from `start` upward that handles H, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
      if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    }
    return nullptr;
  }
  // Calls `fn(handler)` on every H of `object`; false when there was none.
  // Handlers are re-checked before each call, as an earlier one may disable
  // or destroy the next.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& fn) {
    if (!object) return false;
    Ref<GameObject> keep(object);
    std::vector<H*> handlers = HandlersOn<H>(*object);
    std::vector<Ref<Component>> refs;
    for (H* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < handlers.size(); ++i) {
      if (!keep || !refs[i] || !refs[i]->isActiveAndEnabled()) continue;
      fn(*handlers[i]);
    }
    return !handlers.empty();
  }
  // Execute on the first handling object from `start` upward; returns it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
    GameObject* target = GetEventHandler<H>(start);
    Execute<H>(target, fn);
    return target;
  }
};

}  // namespace platform

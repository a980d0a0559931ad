/*
 * Turns each frame's queued touches into handler calls on UI objects. For every touch, a raycast
 * over the canvases' draw list finds the front object, and the per-finger state in pointers_
 * carries press, drag and hover from Began through Moved to Released. Handlers may destroy objects
 * or change the selection, so objects are held in Refs and read again after each round of calls. A
 * released pointer keeps its entry until the next Process, so later code in the same frame can
 * still query it.
 */
#include "platform/ui/event_system.h"

#include <stdexcept>

#include "platform/device/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace platform {

// previous_ takes the old current system before the body replaces it, so the destructor can hand
// the role back.
EventSystem::EventSystem() : previous_(current_) {
  current_ = this;
  handler_ = Engine::Get().AddHandler(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  if (Engine* e = Engine::Current()) e->RemoveHandler(handler_);
  if (current_ == this) current_ = previous_;
}

EventSystem& EventSystem::Get() {
  if (!current_) throw std::logic_error("EventSystem: there is no event system");
  return *current_;
}

// Disabling forgets the pointers without sending up, exit or end-drag. A finger still held is then
// ignored until its next Began, as Moved and Released find no entry for it.
void EventSystem::enabled(bool v) {
  enabled_ = v;
  if (!v) pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  Ref<GameObject> next(object);
  if (next == selected_) return;
  Ref<GameObject> old = selected_;
  // Stored before either handler runs, so a nested call from OnDeselect can replace it; the check
  // below then skips OnSelect for the object that lost out.
  selected_ = next;
  if (old)
    ExecuteEvents::Execute<IDeselectHandler>(old.get(),
                                             [](IDeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else meanwhile.
  if (selected_ == next && next)
    ExecuteEvents::Execute<ISelectHandler>(next.get(), [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<RaycastResult> EventSystem::Raycast(Vec2 screen, bool top_only) {
  // Rectangles resolve on read; only what fitters and groups drive waits for a pass.
  UiLayout::ArrangeAll();
  // Nothing below changes the tree, so the kept list holds for the whole walk.
  const std::vector<Canvas::DrawEntry>& list = Canvas::DrawList();
  std::vector<RaycastResult> hits;
  // The list runs back to front, so walking it from the end yields the front hit first.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Canvas::DrawEntry& e = list[i];
    Graphic* g = e.graphic;
    if (!e.raycastable || !g->raycastTarget() || !g->Raycast(screen)) continue;
    hits.push_back({Ref<GameObject>(&g->gameObject()), Ref<Graphic>(g), Ref<Canvas>(e.canvas),
                    e.sortingOrder, i});
    if (top_only) break;
  }
  return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
  return Raycast(screen, false);
}

GameObject* EventSystem::Top(Vec2 screen) {
  std::vector<RaycastResult> hits = Raycast(screen, true);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
  return Top(screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  const PointerState& s = it->second;
  // A held press that began over UI keeps counting after it slides off, so a drag out of a control
  // does not start acting on what lies behind it.
  return (s.down && s.press_over_ui) || s.over_ui;
}

bool EventSystem::IsPointerOverGameObject() const {
  for (const auto& [id, s] : pointers_) {
    if (IsPointerOverGameObject(id)) return true;
  }
  return false;
}

// Points into the stored state: do not keep it past the next Process, which may erase the entry.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
  // Pointers released last frame go now; until then the collider dispatch
  // of that frame could still ask about them.
  std::erase_if(pointers_, [](const auto& kv) { return kv.second.finished; });
  if (!enabled_) return;
  // Copy: handlers may inject input (which only queues), but be safe.
  std::vector<Touch> events = Input::pointerEvents();
  for (const Touch& t : events) {
    switch (t.phase) {
      case PointerPhase::Began:
        Began(t);
        break;
      case PointerPhase::Moved:
        Moved(t);
        break;
      case PointerPhase::Ended:
        Released(t, false);
        break;
      case PointerPhase::Canceled:
        Released(t, true);
        break;
      case PointerPhase::Stationary:
        break;
    }
  }
}

// Only the nearest handler on each side is called. Moving from a panel onto a button inside it
// enters the button without exiting the panel; moving back exits the button without entering the
// panel again. A null hit only exits.
void EventSystem::UpdateEnter(PointerState& s, GameObject* hit) {
  PointerEventData& d = s.data;
  GameObject* old = d.pointerEnter.get();
  if (old == hit) return;
  // Exit from the old handler chain and enter the new one, leaving alone
  // the ancestors both share (the pointer is still inside them).
  GameObject* old_target = ExecuteEvents::GetEventHandler<IPointerExitHandler>(old);
  GameObject* new_target = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(hit);
  // Stored before the calls, so both handlers already see the new object in the event data.
  d.pointerEnter = Ref<GameObject>(hit);
  if (old_target && old_target != new_target &&
      !(hit && hit->transform().IsChildOf(old_target->transform())))
    ExecuteEvents::Execute<IPointerExitHandler>(
        old_target, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  if (new_target && new_target != old_target &&
      !(old && old->transform().IsChildOf(new_target->transform())))
    ExecuteEvents::Execute<IPointerEnterHandler>(
        new_target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Began(const Touch& t) {
  PointerState& s = pointers_[t.fingerId];
  // A reused finger id starts from a fresh state, with nothing left of its last press.
  s = PointerState{};
  PointerEventData& d = s.data;
  d.pointerId = t.fingerId;
  d.position = t.position;
  d.pressPosition = t.position;
  d.eligibleForClick = true;
  GameObject* hit = Top(t.position);
  Ref<GameObject> hit_ref(hit);
  s.down = true;
  s.over_ui = s.press_over_ui = hit != nullptr;
  d.pointerCurrentRaycast = hit_ref;
  UpdateEnter(s, hit);

  // Selection first, so a field deselected by this press ends its edit
  // before the pressed control acts.
  hit = hit_ref.get();
  // With no select handler under the press this passes null, so pressing empty space clears the
  // selection.
  SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit));
  hit = hit_ref.get();
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  hit = hit_ref.get();
  // An object that handles only clicks has no down handler to find, so it is taken as the pressed
  // one here.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  d.pointerPress = Ref<GameObject>(press);
  d.rawPointerPress = hit_ref;
  // Only the drag candidate is recorded; OnBeginDrag waits until the pointer has moved far enough.
  d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
}

void EventSystem::Moved(const Touch& t) {
  auto it = pointers_.find(t.fingerId);
  if (it == pointers_.end() || !it->second.down) return;
  PointerState& s = it->second;
  PointerEventData& d = s.data;
  d.delta = t.position - d.position;
  d.position = t.position;
  GameObject* hit = Top(t.position);
  s.over_ui = hit != nullptr;
  d.pointerCurrentRaycast = Ref<GameObject>(hit);
  UpdateEnter(s, hit);

  if (d.pointerDrag && !d.dragging) {
    float threshold = static_cast<float>(drag_threshold_);
    // Measured from the press position, so slow moves add up. With a threshold of 10, an offset of
    // (6, 8) gives 100 >= 100 and starts the drag.
    if ((d.position - d.pressPosition).SqrLength() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(),
                                                [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      d.dragging = true;
      // When another object takes the drag, such as a scrolling parent of a button, the pressed
      // one gets its up now and loses the click. If both are the same object, the press lives on
      // until release.
      if (d.pointerPress != d.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
      }
    }
  }
  // The move that starts a drag also delivers its first OnDrag.
  if (d.dragging && d.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(),
                                         [&](IDragHandler& h) { h.OnDrag(d); });
}

// The order is up, then click or drop, then end-drag, then exit. A canceled touch still sends up,
// end-drag and exit, so handlers can leave their pressed state, but never a click or a drop.
void EventSystem::Released(const Touch& t, bool canceled) {
  auto it = pointers_.find(t.fingerId);
  if (it == pointers_.end() || !it->second.down) return;
  PointerState& s = it->second;
  PointerEventData& d = s.data;
  d.delta = t.position - d.position;
  d.position = t.position;
  GameObject* hit = Top(t.position);
  Ref<GameObject> hit_ref(hit);
  s.over_ui = hit != nullptr;
  d.pointerCurrentRaycast = hit_ref;

  ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(),
                                            [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* click_target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit_ref.get());
  // The click handler found under the release must be the pressed object itself; if a child took
  // the down and only its parent handles clicks, no click is sent. A drag by the pressed object
  // that ends over it still clicks, and then there is no drop.
  if (!canceled && d.pointerPress && d.pointerPress == click_target && d.eligibleForClick) {
    ++d.clickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(
        d.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  } else if (!canceled && d.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit_ref.get(),
                                                  [&](IDropHandler& h) { h.OnDrop(d); });
  }
  if (d.dragging && d.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(),
                                            [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared only after the handlers above, which read these fields through the event data.
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  d.rawPointerPress.Reset();
  // A lifted touch is no longer over anything it could enter.
  UpdateEnter(s, nullptr);
  s.down = false;
  // The entry stays for now and answers by over_ui; the next Process erases it.
  s.finished = true;
}

// Presses and clicks an object directly, without a raycast, so what covers it does not matter. It
// adds no pointer entry and leaves selection, hover and drag alone.
void EventSystem::Click(GameObject& object) {
  PointerEventData d;
  d.pointerId = kAutomationPointerId;
  if (auto* rt = object.GetComponent<RectTransform>()) {
    Rect r = rt->worldRect();
    d.position = d.pressPosition = r.center();
  }
  d.eligibleForClick = true;
  Ref<GameObject> target(&object);
  d.pointerCurrentRaycast = d.rawPointerPress = target;
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      &object, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // A down handler may have destroyed the object, and the raw reference must not be used after
  // that.
  if (!target) return;
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(&object);
  d.pointerPress = Ref<GameObject>(press);
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (!target || !d.pointerPress) return;
  // The same rule as for a real release: the pressed object must also be the one that handles the
  // click.
  if (ExecuteEvents::GetEventHandler<IPointerClickHandler>(&object) == d.pointerPress.get()) {
    d.clickCount = 1;
    ExecuteEvents::Execute<IPointerClickHandler>(
        d.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
}

}  // namespace platform

// The input event system: pointers to UI handlers.
//
// One live instance (`Get()`); it runs in the frame's input phase, after
// `Input::BeginFrame` (the boot adds that handler first). For every pointer
// change of the frame it raycasts the screen position against the raycast
// target graphics of active canvases, top-most first (highest sorting order,
// then last in draw order), skipping subtrees whose canvas groups do not block
// raycasts, and dispatches to the handler interfaces of event_handlers.h on
// the hit object or its parents:
//   Began  -> enter, down (the pressed object is the down handler, else the
//             click handler), selection moves to the select handler
//   Moved  -> enter/exit; past `pixelDragThreshold` from the press: begin
//             drag, then drag on every move. When the dragged object is not
//             the pressed one, the press is released (up) and no click follows.
//   Ended  -> up on the pressed object; click when the object under the
//             pointer has the same click handler; drop; end drag; exit
//   Canceled -> like Ended without click and drop
// Every raycast runs the fitters and groups of the root canvases first
// (rectangles resolve on read) and walks the canvases' kept draw list, which
// is collected again only after the UI changed.
//
// The 2D collider dispatch that runs later in the same phase asks
// `IsPointerOverGameObject(id)` to leave presses the UI took.
#pragma once

#include <map>
#include <vector>

#include "platform/base/math.h"
#include "platform/loop/engine.h"
#include "platform/object/ref.h"
#include "platform/ui/pointer_event_data.h"

namespace platform {

class Canvas;
class Graphic;
struct Touch;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  int sortingOrder = 0;
  int depth = 0;  // position in draw order; higher is nearer the top
};

class EventSystem {
 public:
  // The pointer id `Click` uses; no device pointer has it.
  static constexpr int kAutomationPointerId = -100;

  // Registers the input-phase handler with the current engine.
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Throws std::logic_error when there is none.
  static EventSystem& Get();
  static EventSystem* Current() { return current_; }

  // While disabled no pointer is processed (states are dropped).
  bool enabled() const { return enabled_; }
  void enabled(bool v);
  int pixelDragThreshold() const { return drag_threshold_; }
  void pixelDragThreshold(int px) { drag_threshold_ = px < 0 ? 0 : px; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (their select handlers run).
  void SetSelectedGameObject(GameObject* object);

  // Hits at a screen point, top-most first. Runs fitters and groups first.
  std::vector<RaycastResult> RaycastAll(Vec2 screen);
  GameObject* RaycastTop(Vec2 screen);

  // The pointer is down and its press began over a UI target, or its last
  // position this frame was over one. Without an id: any pointer.
  bool IsPointerOverGameObject(int pointerId) const;
  bool IsPointerOverGameObject() const;
  // The live state of a pointer (nullptr when unknown).
  const PointerEventData* GetPointer(int pointerId) const;

  // Automation: the down, up and click sequence on `object` as if a pointer
  // pressed and released on it, without geometry. Handlers are found from
  // the object upward, so disabled or inactive objects get nothing.
  void Click(GameObject& object);

  // One frame of pointer events (the input-phase handler).
  void Process();

 private:
  struct PointerState {
    PointerEventData data;
    bool down = false;
    bool press_over_ui = false;
    bool over_ui = false;
    bool finished = false;  // ended this frame; dropped at the next
  };
  // All hits, or only the top-most one.
  std::vector<RaycastResult> Raycast(Vec2 screen, bool top_only);
  GameObject* Top(Vec2 screen);
  void Began(const Touch& t);
  void Moved(const Touch& t);
  void Released(const Touch& t, bool canceled);
  void UpdateEnter(PointerState& s, GameObject* hit);

  static inline EventSystem* current_ = nullptr;
  EventSystem* previous_ = nullptr;
  Engine::HandlerId handler_ = 0;
  bool enabled_ = true;
  int drag_threshold_ = 10;
  Ref<GameObject> selected_;
  std::map<int, PointerState> pointers_;
};

}  // namespace platform

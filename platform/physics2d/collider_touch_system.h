// Turns pointer input into the touch hooks of the touched object's components.
//
// One live instance (`Get()`); the constructor registers on FramePhase::Input
// of the current engine and the destructor removes it. It must be created
// after the handler that calls `Input::BeginFrame()`, so it sees this frame's
// pointers.
//
// Per pointer (finger), each frame:
//   Began               the pointer filter is asked; if it accepts, the
//                       front-most collider under the pointer (main camera,
//                       Physics2D rule) becomes the press's target and every
//                       active and enabled component of its object gets
//                       OnTouchDown
//   Moved / Stationary  OnTouchHold on the target's components, every frame
//                       from the frame after Began, wherever the pointer is
//   Ended / Canceled    OnTouchUp on the target's components, wherever it ends
// The press stays bound to the object it began on: disabling the collider
// during the press does not stop hold and up; destroying the object ends the
// press silently. An object already held by one finger ignores other fingers.
// Presses that began with no camera or on nothing are ignored until they end.
//
// Hooks run through the components' public virtuals; an exception is logged
// and the dispatch goes on. Hooks may create, destroy or disable anything.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/collider2d.h"

namespace platform {

class ColliderTouchSystem {
 public:
  // Returns true when a press of this finger that begins now may reach the
  // colliders; false when someone else (the UI) takes it.
  using PointerFilter = std::function<bool(int fingerId)>;

  ColliderTouchSystem();
  ~ColliderTouchSystem();
  ColliderTouchSystem(const ColliderTouchSystem&) = delete;
  ColliderTouchSystem& operator=(const ColliderTouchSystem&) = delete;

  static ColliderTouchSystem& Get();
  static ColliderTouchSystem* Current() { return current_; }

  // Empty: every press reaches the colliders.
  void SetPointerFilter(PointerFilter filter) { filter_ = std::move(filter); }

  // Whether any pointer of this frame (including one that ends now) is over
  // the collider, by the main camera. False without a camera.
  static bool IsPointerOver(const Collider2D& collider);
  // Whether a press that began on this object is going on.
  bool IsPressed(const GameObject& object) const;

  // The frame handler.
  void Dispatch();

 private:
  struct Press {
    int fingerId;
    Ref<GameObject> target;  // empty: the press began on nothing (or was filtered)
  };
  enum class Hook { Down, Hold, Up };
  static void Call(GameObject& target, Hook hook);
  Press* FindPress(int finger);

  static inline ColliderTouchSystem* current_ = nullptr;
  PointerFilter filter_;
  std::vector<Press> presses_;
  Engine* engine_;
  Engine::HandlerId handler_;
};

}  // namespace platform

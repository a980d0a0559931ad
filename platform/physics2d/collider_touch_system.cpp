/*
 * Turns each frame's touches into hook calls on the object under the finger. Dispatch records a
 * Press per finger on Began, choosing its target through the filter, the main camera and
 * Physics2D; later phases look that press up by finger id instead of testing colliders again.
 * Hooks can change objects and input while they run, so the code works on copies and Refs, and
 * updates presses_ before it calls the Down and Up hooks.
 */
#include "platform/physics2d/collider_touch_system.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include "platform/device/input.h"
#include "platform/log/log.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"

namespace platform {
namespace {

bool WorldPoint(Vec2 screen, Vec2* out) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  *out = camera->ScreenToWorldPoint(Vec3(screen)).xy();
  return true;
}

}  // namespace

ColliderTouchSystem::ColliderTouchSystem() : engine_(&Engine::Get()) {
  assert(!current_ && "one collider touch system at a time");
  current_ = this;
  handler_ = engine_->AddHandler(FramePhase::Input, [this] { Dispatch(); });
}

ColliderTouchSystem::~ColliderTouchSystem() {
  // The handler is removed only while the engine it was added to is still the current one.
  if (Engine::Current() == engine_) engine_->RemoveHandler(handler_);
  if (current_ == this) current_ = nullptr;
}

ColliderTouchSystem& ColliderTouchSystem::Get() {
  if (!current_) throw std::logic_error("no collider touch system");
  return *current_;
}

ColliderTouchSystem::Press* ColliderTouchSystem::FindPress(int finger) {
  for (Press& p : presses_) {
    if (p.fingerId == finger) return &p;
  }
  return nullptr;
}

bool ColliderTouchSystem::IsPressed(const GameObject& object) const {
  return std::any_of(presses_.begin(), presses_.end(),
                     [&](const Press& p) { return p.target.get() == &object; });
}

bool ColliderTouchSystem::IsPointerOver(const Collider2D& collider) {
  for (const Touch& t : Input::touches()) {
    Vec2 world;
    if (WorldPoint(t.position, &world) && collider.OverlapPoint(world)) return true;
  }
  return false;
}

void ColliderTouchSystem::Call(GameObject& target, Hook hook) {
  // Refs, not pointers: a hook may destroy its neighbours or the whole object.
  std::vector<Ref<Component>> receivers;
  // The receivers are fixed before the first hook runs, so a component added by a hook gets no
  // call for this event.
  for (const auto& c : target.components()) receivers.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    // Checked right before each call, since an earlier hook may have destroyed or disabled this
    // component.
    if (!c || !c->isActiveAndEnabled()) continue;
    Guarded("Touch hook", [c, hook] {
      switch (hook) {
        case Hook::Down:
          c->OnTouchDown();
          break;
        case Hook::Hold:
          c->OnTouchHold();
          break;
        case Hook::Up:
          c->OnTouchUp();
          break;
      }
    });
  }
}

void ColliderTouchSystem::Dispatch() {
  // Copied: hooks may inject input, which must not move the list under us.
  const std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case PointerPhase::Began: {
        // A finger id reused before its old press was seen to end starts anew.
        std::erase_if(presses_, [&](const Press& p) { return p.fingerId == t.fingerId; });
        Press press{t.fingerId, {}};
        Vec2 world;
        if ((!filter_ || filter_(t.fingerId)) && WorldPoint(t.position, &world)) {
          if (Collider2D* hit = Physics2D::OverlapPoint(world)) {
            if (!IsPressed(hit->gameObject())) press.target = &hit->gameObject();
          }
        }
        // Stored before the hook runs, so IsPressed is already true for the target inside
        // OnTouchDown. The target stays empty when the filter refused, nothing was hit or another
        // finger holds the object.
        presses_.push_back(press);
        if (GameObject* target = press.target.get()) Call(*target, Hook::Down);
        break;
      }
      case PointerPhase::Moved:
      case PointerPhase::Stationary: {
        Press* p = FindPress(t.fingerId);
        if (!p) break;
        Ref<GameObject> target = p->target;
        if (GameObject* go = target.get()) Call(*go, Hook::Hold);
        break;
      }
      case PointerPhase::Ended:
      case PointerPhase::Canceled: {
        Press* p = FindPress(t.fingerId);
        if (!p) break;
        // The Ref is copied because the erase below removes the press that p points to. Erasing
        // first also means IsPressed no longer counts this press inside OnTouchUp.
        Ref<GameObject> target = p->target;
        std::erase_if(presses_, [&](const Press& q) { return q.fingerId == t.fingerId; });
        if (GameObject* go = target.get()) Call(*go, Hook::Up);
        break;
      }
    }
  }
  // Presses whose pointer vanished without an end (input reset) are dropped.
  std::erase_if(presses_, [&](const Press& p) {
    // Matched by finger id against this frame's copy; a press dropped here gets no OnTouchUp.
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == p.fingerId; });
  });
}

}  // namespace platform

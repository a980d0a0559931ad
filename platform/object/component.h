// Components: behaviour attached to a scene object.
//
// Hooks, in the order a component sees them:
//   Awake      once, when its object is first active in the hierarchy (at once
//              for AddComponent on an active object; after the builder for
//              templates and scenes, so fields set by the builder are visible)
//   OnEnable   each time it becomes active and enabled
//   Start      once, at the first frame phase after it was enabled, before its
//              first FixedUpdate/Update/LateUpdate
//   FixedUpdate / Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before destroy)
//   OnDestroy  once, when it or its object is destroyed (if it was awoken)
//   OnTouchDown / OnTouchHold / OnTouchUp   pointer hooks when its object has
//              a 2D collider (dispatched by the collider system)
// A component that does not override Update, FixedUpdate or LateUpdate costs
// nothing in those phases: the base versions drop it from the phase list.
#pragma once

#include <cstdint>

#include "platform/object/ref.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }

  // Hooks; see the header comment. Public so that systems and scripts may
  // trigger touch hooks themselves.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTouchDown() {}
  virtual void OnTouchHold() {}
  virtual void OnTouchUp() {}

 private:
  friend class GameObject;
  friend class ComponentLoop;
  friend class Transform;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);

  enum Phase : uint8_t { kFixed = 0, kUpdate = 1, kLate = 2, kPhaseCount = 3 };

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroyed_ = false;
  bool destroy_queued_ = false;
  bool start_pending_ = false;
  // Bit per phase: the component still claims the phase (cleared by the base hook).
  uint8_t wants_ = 0b111;
  // Position in each phase list of the loop, or -1.
  int32_t loop_index_[kPhaseCount] = {-1, -1, -1};
};

}  // namespace platform

// Runs an animator controller on an object.
//
// The animator advances in its own Update (a component hook, so a disabled
// animator or inactive object costs nothing and stands still), by
// Time::deltaTime() times `speed()` and the state's speed, or by unscaled
// time when `unscaledTime(true)`. Per update: time advances, the events whose
// normalized time was passed fire (once per pass of the state: once in all for
// a state that does not loop, once per cycle for a looping one), then the
// transitions are checked and at most one fires; the new state starts at time
// 0 on the next update. So a trigger set now changes the current state at the
// animator's next update, and `GetCurrentAnimatorStateInfo()` read right after
// `SetTrigger` still describes the old state.
//
// Enabling the animator (again) rewinds it to the default state with default
// parameters, unless `keepStateOnDisable(true)`.
//
// Unknown parameter or state names log one warning per name and animator.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"
#include "platform/render/animator_controller.h"

namespace platform {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;  // grows past 1; the integer part counts loops
  float length = 0;          // seconds at speed 1
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller);

  const AnimatorControllerPtr& controller() const { return controller_; }
  // Rewinds to the controller's default state with default parameters.
  void controller(AnimatorControllerPtr c);

  float speed() const { return speed_; }
  void speed(float s) { speed_ = s; }
  bool unscaledTime() const { return unscaled_; }
  void unscaledTime(bool v) { unscaled_ = v; }
  bool keepStateOnDisable() const { return keep_state_; }
  void keepStateOnDisable(bool v) { keep_state_ = v; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state at once (no transition), at `normalized_time`.
  void Play(std::string_view state, float normalized_time = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  // The length of the state named `clip`, if there is one.
  std::optional<float> ClipLength(std::string_view clip) const;

  // Advances by `delta` seconds (before speeds) as one update would; Update
  // calls it with the frame time. Public for tools that scrub animations.
  void Advance(float delta);

  void OnEnable() override;
  void Update() override;

 private:
  struct Value {
    AnimatorParameterType type;
    float value;
  };
  Value* FindValue(std::string_view name, AnimatorParameterType type);
  const Value* FindValue(std::string_view name, AnimatorParameterType type) const;
  void WarnOnce(std::string_view what, std::string_view name) const;
  void Rewind();
  void Enter(const AnimatorState* state, float normalized_time);
  void FireEvents(float from, float to);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void CheckTransitions();

  AnimatorControllerPtr controller_;
  std::vector<Value> values_;  // parallel to the controller's parameters
  const AnimatorState* state_ = nullptr;
  float time_ = 0;     // normalized
  bool fresh_ = true;  // entered and not advanced yet: events at 0 fire
  float speed_ = 1;
  bool unscaled_ = false;
  bool keep_state_ = false;
  bool rewound_once_ = false;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace platform

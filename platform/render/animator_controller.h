// The data of an animator state machine, built in C++ and shared.
//
// A controller lists parameters, states and transitions; animators hold it as
// `std::shared_ptr<const AnimatorController>` and keep their own runtime state
// (current state, time, parameter values). The first state added is the
// default one unless `defaultState` names another.
//
// Transitions are checked in the order they were added, any-state ones first;
// the first whose conditions all hold fires. Switching is immediate (no
// cross-fade). A transition that tests a trigger consumes it when it fires.
// Exit time applies to transitions from a named state only; an any-state
// transition with no condition would fire every update, so give it one.
//
//   auto c = std::make_shared<AnimatorController>("Chest");
//   c->AddTrigger("Open");
//   c->AddState("Closed", 1.0f, true);
//   c->AddState("Opening", 0.5f).AddEvent(1.0f, "AnimationLastFrame", onLast);
//   c->AddTransition("Closed", "Opening").Trigger("Open");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // the float, int or bool (0/1) value
};

// Called when the state's time passes `normalizedTime`. Controllers are
// shared, so the callback gets the animator (and from it the object).
struct AnimationEvent {
  float normalizedTime = 0;
  std::string functionName;
  std::function<void(Animator&)> callback;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds at speed 1; the "clip" length
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;

  AnimatorState& AddEvent(float normalized_time, std::string function_name,
                          std::function<void(Animator&)> callback);
};

enum class AnimatorConditionMode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  // Any-state transitions skip a target that is already current unless set.
  bool canTransitionToSelf = false;

  AnimatorTransition& Trigger(std::string parameter);
  AnimatorTransition& If(std::string parameter);     // bool is true
  AnimatorTransition& IfNot(std::string parameter);  // bool is false
  AnimatorTransition& Greater(std::string parameter, float value);
  AnimatorTransition& Less(std::string parameter, float value);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& NotEqual(std::string parameter, int value);
  AnimatorTransition& ExitTime(float normalized_time);
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  void AddTrigger(std::string name);
  void AddBool(std::string name, bool value = false);
  void AddFloat(std::string name, float value = 0);
  void AddInt(std::string name, int value = 0);
  // Careful: the returned references stay valid only until the next Add of
  // the same kind; finish one state or transition before adding the next.
  AnimatorState& AddState(std::string name, float length = 1, bool loop = false);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  const std::string& defaultState() const;
  void defaultState(std::string name) { default_state_ = std::move(name); }

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;

 private:
  std::string name_;
  std::string default_state_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace platform

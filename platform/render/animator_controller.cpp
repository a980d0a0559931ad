/*
 * Fills and searches the lists that make up an animator state machine. The Add methods append
 * plain records; AddState and AddTransition return the new record, so that events and conditions
 * can be chained onto it. Names are stored as given, without checking that the state or parameter
 * exists, so a transition may name states that are added later.
 */
#include "platform/render/animator_controller.h"

#include <algorithm>
#include <utility>

namespace platform {

AnimatorState& AnimatorState::AddEvent(float normalized_time, std::string function_name,
                                       std::function<void(Animator&)> callback) {
  events.push_back({normalized_time, std::move(function_name), std::move(callback)});
  // Kept sorted so that one pass fires them in time order.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
    // The stable sort keeps events with equal times in the order they were added: adding A at 1.0,
    // B at 0.5 and C at 1.0 gives B, A, C.
    return a.normalizedTime < b.normalizedTime;
  });
  return *this;
}

AnimatorTransition& AnimatorTransition::Trigger(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::Trigger, std::move(parameter), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::If(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::If, std::move(parameter), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float value) {
  conditions.push_back({AnimatorConditionMode::Greater, std::move(parameter), value});
  return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float value) {
  conditions.push_back({AnimatorConditionMode::Less, std::move(parameter), value});
  return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
  // All thresholds share one float field. A float holds whole numbers exactly up to 16777216, so
  // integers beyond that may be rounded.
  conditions.push_back(
      {AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
  conditions.push_back(
      {AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
  return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalized_time) {
  // The flag is needed because exitTime has a default of 1 and can't itself show that none was
  // asked for. A second call replaces the time, whereas conditions add up.
  hasExitTime = true;
  exitTime = normalized_time;
  return *this;
}

void AnimatorController::AddTrigger(std::string name) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0});
}
void AnimatorController::AddBool(std::string name, bool value) {
  // Bools share the float field with the other types, as 1 or 0.
  parameters_.push_back({std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f});
}
void AnimatorController::AddFloat(std::string name, float value) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Float, value});
}
void AnimatorController::AddInt(std::string name, int value) {
  parameters_.push_back({std::move(name), AnimatorParameterType::Int, static_cast<float>(value)});
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
  AnimatorState s;
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  states_.push_back(std::move(s));
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

const std::string& AnimatorController::defaultState() const {
  // Static, so that the reference returned for a controller without states outlives the call.
  static const std::string kNone;
  // A name set explicitly is returned even if no state bears it, so FindState on the result can
  // still give nullptr.
  if (!default_state_.empty()) return default_state_;
  return states_.empty() ? kNone : states_.front().name;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  // With duplicate names the state added first wins. The pointer leads into the vector, so a later
  // AddState may invalidate it.
  for (const auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace platform

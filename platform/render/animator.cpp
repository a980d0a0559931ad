/*
 * Keeps one current state and a clock counted in passes of that state, and turns frame time into
 * event callbacks and state changes. Advance moves the clock, gives FireEvents the span between
 * the old and new time, then lets CheckTransitions choose the next state from the parameters. The
 * setters only store values, kept as floats whatever their type. The values match the controller's
 * parameters by index, so replacing the controller also rewinds, which rebuilds them. A callback
 * may destroy the animator or switch its state, so both are checked again before work goes on.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {

// A state of (almost) zero length plays one whole pass per update instead of
// dividing by zero.
constexpr float kMinLength = 1e-6f;
// Bounds the event walk when a tiny looping state meets a long frame.
constexpr int kMaxCyclesPerUpdate = 64;
constexpr float kSnap = 1e-4f;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

Animator::Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {
  Rewind();
}

void Animator::controller(AnimatorControllerPtr c) {
  controller_ = std::move(c);
  // state_ was found in the previous controller and values_ follows its parameter order, so both
  // are rebuilt before anything reads them.
  Rewind();
}

void Animator::Rewind() {
  values_.clear();
  state_ = nullptr;
  time_ = 0;
  fresh_ = true;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back({p.type, p.defaultValue});
  // A default state that is not found leaves state_ null; Advance then does nothing until Play
  // enters a state.
  Enter(controller_->FindState(controller_->defaultState()), 0);
}

void Animator::Enter(const AnimatorState* state, float normalized_time) {
  state_ = state;
  time_ = normalized_time;
  fresh_ = true;
}

void Animator::OnEnable() {
  // The first enable rewinds even with keep_state_ set, so parameter values set before it return
  // to their defaults.
  if (keep_state_ && rewound_once_) return;
  rewound_once_ = true;
  Rewind();
}

void Animator::WarnOnce(std::string_view what, std::string_view name) const {
  std::string key = std::string(what) + ":" + std::string(name);
  // The key includes the kind, so one name missing as a float and as a bool gives two warnings.
  // Rewinding does not clear the set.
  if (!warned_.insert(key).second) return;
  Log::Warning("Animator [" + gameObject().name() + "] has no " + std::string(what) + " \"" +
               std::string(name) + "\"");
}

Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
  return const_cast<Value*>(std::as_const(*this).FindValue(name, type));
}

const Animator::Value* Animator::FindValue(std::string_view name,
                                           AnimatorParameterType type) const {
  if (controller_) {
    const auto& params = controller_->parameters();
    for (size_t i = 0; i < params.size() && i < values_.size(); ++i) {
      // Name and type must both match: reading a float parameter through GetInteger warns and
      // gives 0.
      if (params[i].name == name && params[i].type == type) return &values_[i];
    }
  }
  WarnOnce(std::string(TypeName(type)) + " parameter", name);
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->value = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Bool)) v->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Bool);
  return v && v->value != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Float)) v->value = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Float);
  return v ? v->value : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Int)) v->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(name, AnimatorParameterType::Int);
  return v ? static_cast<int>(v->value) : 0;
}
bool Animator::HasParameter(std::string_view name) const {
  // Asks by name without a type and logs nothing, so it can probe for optional parameters.
  return controller_ && controller_->FindParameter(name) != nullptr;
}

void Animator::Play(std::string_view state, float normalized_time) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    // An unknown name leaves the current state and its time as they were.
    WarnOnce("state", state);
    return;
  }
  Enter(s, normalized_time);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  if (!state_) return {};
  return {state_->name, time_, state_->length, state_->loop};
}

std::optional<float> Animator::ClipLength(std::string_view clip) const {
  const AnimatorState* s = controller_ ? controller_->FindState(clip) : nullptr;
  if (!s) return std::nullopt;
  return s->length;
}

void Animator::Update() {
  Advance(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float delta) {
  if (!state_) return;
  float step = delta * speed_ * state_->speed;
  if (step < 0) step = 0;  // no playing backwards
  float from = time_;
  // Seconds become passes here: delta 0.1 at speed 2 and state speed 0.5 is a step of 0.1, which
  // adds 0.2 to a state 0.5 s long.
  time_ += state_->length > kMinLength ? step / state_->length : (step > 0 ? 1.0f : 0.0f);
  // Float drift would make a state that should have ended exactly at a frame
  // (0.5 s in 0.1 s frames) end one frame late; whole passes snap.
  float whole = std::round(time_);
  // Requiring whole > from keeps a slow state moving: from 1.0, a step of 0.00005 would otherwise
  // be pulled back to 1.0 on every update.
  if (std::fabs(time_ - whole) < kSnap && whole > from) time_ = whole;
  const AnimatorState* playing = state_;
  Ref<Animator> self(this);
  FireEvents(from, time_);
  fresh_ = false;
  // An event may have destroyed this animator, switched its state or disabled it.
  if (!self || state_ != playing) return;
  CheckTransitions();
}

void Animator::FireEvents(float from, float to) {
  const AnimatorState* state = state_;
  if (state->events.empty()) return;
  Ref<Animator> self(this);
  // Copied before any callback runs, because a callback that calls Play sets fresh_ again in the
  // middle of the walk.
  const bool include_from = fresh_;
  auto fire = [&](const AnimationEvent& e) {
    if (!e.callback) return;
    Guarded("Animation event " + e.functionName, [&] { e.callback(*this); });
  };
  // The start is normally excluded because the previous update included it as its end, so an event
  // exactly on a frame boundary fires once.
  auto passed = [&](float at) { return (include_from ? at >= from : at > from) && at <= to; };
  if (!state->loop) {
    // A state that does not loop passes its events once, however long it runs on.
    for (const auto& e : state->events) {
      if (!passed(std::clamp(e.normalizedTime, 0.0f, 1.0f))) continue;
      fire(e);
      if (!self || state_ != state) return;
    }
    return;
  }
  int first = static_cast<int>(std::floor(from));
  // From 0.8 to 2.3 visits cycles 0 to 2; an event at 0.5 is tried at 0.5, 1.5 and 2.5, and only
  // 1.5 fires.
  int last = std::min(static_cast<int>(std::floor(to)), first + kMaxCyclesPerUpdate);
  for (int cycle = first; cycle <= last; ++cycle) {
    for (const auto& e : state->events) {
      float t = std::clamp(e.normalizedTime, 0.0f, 1.0f);
      if (!passed(cycle + t)) continue;
      fire(e);
      if (!self || state_ != state) return;
    }
  }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // Time keeps growing over loops, so an exit time of 0.75 still holds at 1.2. Any-state
  // transitions ignore exit time.
  if (t.hasExitTime && !t.from.empty() && time_ < t.exitTime) return false;
  const auto& params = controller_->parameters();
  for (const auto& c : t.conditions) {
    const Value* v = nullptr;
    for (size_t i = 0; i < params.size(); ++i) {
      if (params[i].name == c.parameter) v = &values_[i];
    }
    // A condition on an unknown parameter blocks its transition without a warning. A transition
    // with no conditions passes this loop.
    if (!v) return false;
    switch (c.mode) {
      case AnimatorConditionMode::Trigger:
      case AnimatorConditionMode::If:
        if (v->value == 0) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (v->value != 0) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(v->value > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(v->value < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (v->value != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (v->value == c.threshold) return false;
        break;
    }
  }
  return true;
}

void Animator::CheckTransitions() {
  if (!controller_ || !state_) return;
  const auto& all = controller_->transitions();
  // Any-state transitions first, then those of the current state, each in the
  // order they were added.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : all) {
      const bool any = t.from.empty();
      if (pass == 0 ? !any : (any || t.from != state_->name)) continue;
      // Without this check, an any-state transition whose conditions stay true would restart its
      // own target on every update.
      if (any && t.to == state_->name && !t.canTransitionToSelf) continue;
      if (!ConditionsHold(t)) continue;
      const AnimatorState* target = controller_->FindState(t.to);
      if (!target) {
        WarnOnce("state", t.to);
        continue;
      }
      const auto& params = controller_->parameters();
      for (const auto& c : t.conditions) {
        // Triggers are cleared only once the transition is certain to fire; until then they stay
        // set for later updates. A parameter tested with If keeps its value.
        if (c.mode != AnimatorConditionMode::Trigger) continue;
        for (size_t i = 0; i < params.size(); ++i) {
          if (params[i].name == c.parameter) values_[i].value = 0;
        }
      }
      Enter(target, 0);
      return;
    }
  }
}

}  // namespace platform

#include "platform/object/component.h"

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"

namespace platform {

Component::~Component() {
  // Normally gone from the phase lists since OnDisable; this covers objects
  // freed without a teardown.
  if (Engine* engine = Engine::Current()) engine->components().OnDead(*this);
}

Transform& Component::transform() const {
  return game_object_->transform();
}

void Component::enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (game_object_) game_object_->UpdateComponent(*this);
}

// The base hooks drop the component from their phase: only overriding
// components are called every frame.
void Component::FixedUpdate() {
  wants_ &= ~(1u << kFixed);
}
void Component::Update() {
  wants_ &= ~(1u << kUpdate);
}
void Component::LateUpdate() {
  wants_ &= ~(1u << kLate);
}

}  // namespace platform

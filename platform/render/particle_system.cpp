/*
 * Simulates particles on the CPU. Update picks the clock and hands the step to Simulate, which
 * ages and moves the living, removes the expired and then emits new ones through EmitOne. Play
 * only prepares the state: its opening burst is born in the next Simulate that runs.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/time.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {
constexpr float kGravity = 9.81f;
}

template <class F>
void ParticleSystem::ForEach(bool with_children, F&& f) {
  if (!with_children) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

float ParticleSystem::Random01() {
  // splitmix64: small, fast and the same on every platform.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) {
    // Resuming keeps the cycle time, emission debt and random stream; only a fresh start resets
    // them.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.playing_) return;
    p.playing_ = true;
    p.emitting_ = true;
    p.burst_due_ = true;
    p.time_ = 0;
    p.emission_debt_ = 0;
    p.rng_ = p.seed_;
  });
}

void ParticleSystem::Stop(bool with_children, ParticleStopBehavior behavior) {
  ForEach(with_children, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.emitting_ = false;
    p.burst_due_ = false;
    p.time_ = 0;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Pause(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) {
    if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForEach(with_children, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is dropped for good: Simulate has already taken it off the emission
  // debt, so nothing catches up later.
  if (static_cast<int>(particles_.size()) >= max_particles_) return;
  Particle p;
  Vec3 origin = transform().position();
  if (shape_radius_ > 0) {
    float a = Random01() * 2 * kPi;
    // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    float r = shape_radius_ * std::sqrt(Random01());
    origin += Vec3(std::cos(a) * r, std::sin(a) * r, 0);
  }
  // Direction 90 with spread 50 gives angles from 65 up to 115 degrees.
  float angle = (direction_ + (Random01() - 0.5f) * spread_) * kDeg2Rad;
  p.position = origin;
  p.velocity = Vec3(std::cos(angle), std::sin(angle), 0) * start_speed_;
  p.lifetime = start_lifetime_;
  p.size = start_size_;
  p.color = start_color_;
  particles_.push_back(p);
}

void ParticleSystem::OnEnable() {
  // Starts this system alone, so a child's own playOnAwake setting is respected.
  if (play_on_awake_) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
  Simulate(unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Age and move the living first, so a particle born this step starts at its origin.
  const Vec3 gravity(0, -kGravity * gravity_modifier_, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    if (burst_due_) {
      burst_due_ = false;
      Emit(burst_count_);
    }
    // Emit by the part of the step inside the current cycle, then wrap.
    float left = dt;
    while (left > 0 && emitting_) {
      // A step may cross cycle ends: at time 4.9 of 5, a step of 0.3 is split into 0.1 and 0.2.
      float span = std::min(left, duration_ - time_);
      emission_debt_ += emission_rate_ * span;
      // Carrying the fraction over keeps the rate right for short steps: 10 per second at 0.016 s
      // adds 0.16 a step, so the seventh step reaches 1.12, emits one and keeps 0.12.
      int n = static_cast<int>(emission_debt_);
      emission_debt_ -= static_cast<float>(n);
      Emit(n);
      time_ += span;
      left -= span;
      // The tolerance ends the cycle even when rounding leaves time_ just short of the duration.
      if (time_ >= duration_ - 1e-6f) {
        if (loop_) {
          time_ = 0;
          Emit(burst_count_);
        } else {
          time_ = duration_;
          emitting_ = false;
        }
      }
    }
  }
  // A non-looping system counts as playing until its last particle has died.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform

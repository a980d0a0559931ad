// A CPU particle effect: sparkles, dust, water.
//
// Particles are born at the object's world position (within `shapeRadius`),
// fly in a random direction within `spreadAngle` around `direction` (degrees,
// 90 = up) at `startSpeed`, fall with `gravityModifier` times 9.81 units/s²,
// and die after `startLifetime`. They live in world space: moving the object
// leaves the living particles where they are.
//
// One cycle lasts `duration`; at its start `burstCount` particles are born at
// once, then `emissionRate` per second. A looping system starts a new cycle
// at the end of each one; a non-looping one stops emitting and stops playing
// when its last particle dies.
//
// Deterministic: each system has its own random stream, seeded by
// `randomSeed` (fixed default), restarted whenever Play starts from stopped.
// Simulated in the component's Update with Time::deltaTime() (or unscaled).
//
// `playOnAwake`: plays each time the component becomes enabled on an active
// object; disabling it (or its object) stops it and clears the particles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace platform {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;

  // Control; `with_children` also acts on the systems of the child objects.
  void Play(bool with_children = true);
  void Stop(bool with_children = true,
            ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool with_children = true);
  void Clear(bool with_children = true);
  // Emits `count` particles now (also while stopped).
  void Emit(int count);
  // Advances the simulation as `seconds` of frames would (one step).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Time within the current cycle.
  float time() const { return time_; }

  // Settings.
  float duration() const { return duration_; }
  void duration(float s) { duration_ = s > 0.05f ? s : 0.05f; }
  bool loop() const { return loop_; }
  void loop(bool v) { loop_ = v; }
  bool playOnAwake() const { return play_on_awake_; }
  void playOnAwake(bool v) { play_on_awake_ = v; }
  float emissionRate() const { return emission_rate_; }
  void emissionRate(float per_second) { emission_rate_ = per_second < 0 ? 0 : per_second; }
  int burstCount() const { return burst_count_; }
  void burstCount(int n) { burst_count_ = n < 0 ? 0 : n; }
  float startLifetime() const { return start_lifetime_; }
  void startLifetime(float s) { start_lifetime_ = s; }
  float startSpeed() const { return start_speed_; }
  void startSpeed(float v) { start_speed_ = v; }
  float startSize() const { return start_size_; }
  void startSize(float v) { start_size_ = v; }
  Color startColor() const { return start_color_; }
  void startColor(Color c) { start_color_ = c; }
  float gravityModifier() const { return gravity_modifier_; }
  void gravityModifier(float v) { gravity_modifier_ = v; }
  int maxParticles() const { return max_particles_; }
  void maxParticles(int n) { max_particles_ = n < 0 ? 0 : n; }
  float direction() const { return direction_; }
  void direction(float degrees) { direction_ = degrees; }
  float spreadAngle() const { return spread_; }
  void spreadAngle(float degrees) { spread_ = degrees; }
  float shapeRadius() const { return shape_radius_; }
  void shapeRadius(float r) { shape_radius_ = r; }
  uint32_t randomSeed() const { return seed_; }
  void randomSeed(uint32_t seed) {
    seed_ = seed;
    rng_ = seed;
  }
  bool unscaledTime() const { return unscaled_; }
  void unscaledTime(bool v) { unscaled_ = v; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool with_children, F&& f);
  float Random01();
  void EmitOne();

  std::vector<Particle> particles_;
  float duration_ = 5;
  bool loop_ = true;
  bool play_on_awake_ = true;
  float emission_rate_ = 10;
  int burst_count_ = 0;
  float start_lifetime_ = 5;
  float start_speed_ = 5;
  float start_size_ = 1;
  Color start_color_ = Color::White();
  float gravity_modifier_ = 0;
  int max_particles_ = 1000;
  float direction_ = 90;
  float spread_ = 50;
  float shape_radius_ = 0;
  uint32_t seed_ = 0x2545F491u;
  uint64_t rng_ = 0x2545F491u;
  bool unscaled_ = false;

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool burst_due_ = false;
  float time_ = 0;
  float emission_debt_ = 0;  // fractional particles owed by the rate
};

}  // namespace platform

/*
 * Runs a particle system through an engine of fixed 0.1 s frames and checks counts, states and
 * positions after exact numbers of steps. A helper configures the system while its object is still
 * being built, so a test starts from known settings and drives it with play, pause and stop calls.
 * Emission, ageing and motion advance in the engine's steps, so a changed setting shows in the
 * particles after the next step. The expected counts depend on how many frames ran before them, so
 * steps can't be added or moved freely.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {

// Frames of 0.1 s.
class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : engine(EngineConfig{.frame_delta = 0.1f}) {}

  // Built dormant so that playOnAwake is seen as the builder set it.
  ParticleSystem& Make(bool play_on_awake, float rate, int burst, float lifetime, bool loop) {
    // Filled in by the callback below, which has to run before Instantiate returns for the
    // dereference at the end to be valid.
    ParticleSystem* ps = nullptr;
    GameObject::Instantiate("fx", nullptr, [&](GameObject& go) {
      ps = &go.AddComponent<ParticleSystem>();
      ps->playOnAwake(play_on_awake);
      ps->emissionRate(rate);
      ps->burstCount(burst);
      ps->startLifetime(lifetime);
      ps->loop(loop);
      // One cycle lasts 10 frames, after which a system that doesn't loop stops emitting.
      ps->duration(1);
    });
    return *ps;
  }

  Engine engine;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstAndParticlesDieAfterTheirLifetime) {
  // The lifetime of 0.35 s falls between two frames, so rounding of the summed frame times can't
  // decide when a particle dies: it lives at 0.3 s and is gone at 0.4 s.
  ParticleSystem& ps = Make(false, 10, 3, 0.35f, false);
  EXPECT_TRUE(ps.isStopped());
  engine.Step();
  EXPECT_EQ(ps.particleCount(), 0);

  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.isEmitting());
  engine.Step();
  EXPECT_EQ(ps.particleCount(), 4);  // the burst and one by the rate
  engine.StepFrames(2);
  EXPECT_EQ(ps.particleCount(), 6);
  engine.StepFrames(2);
  // Five frames made 3 + 5 = 8 particles, and the 4 from the first frame are gone.
  EXPECT_EQ(ps.particleCount(), 4);  // the burst and the first one died at 0.4 s

  engine.StepFrames(5);  // the 1 s cycle ends, no loop
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // until the last particle dies
  // The last particle is born in frame 10 and reaches 0.4 s in frame 14.
  engine.StepFrames(4);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&](uint32_t seed) {
    ParticleSystem& ps = Make(false, 20, 0, 2, true);
    ps.randomSeed(seed);
    ps.spreadAngle(120);
    ps.shapeRadius(0.5f);
    ps.gravityModifier(1);
    ps.Play();
    engine.StepFrames(7);
    std::vector<Vec3> out;
    for (const Particle& p : ps.particles()) out.push_back(p.position);
    // The positions are copied out first, because the particles go with the object.
    DestroyImmediate(&ps.gameObject());
    return out;
  };
  auto a = run(7);
  auto b = run(7);
  auto c = run(8);
  // Seven frames at 20 per second and 0.1 s give 14, and a lifetime of 2 s lets none die.
  ASSERT_EQ(a.size(), 14u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, ParticlesFlyAndFallInWorldSpace) {
  ParticleSystem& ps = Make(false, 0, 1, 10, false);
  ps.spreadAngle(0);  // straight up
  ps.startSpeed(2);
  ps.gravityModifier(1);
  ps.transform().position({5, 0, 0});
  ps.Play();
  engine.Step();  // born at the origin of the system
  ps.transform().position({-5, 0, 0});
  engine.Step();
  ASSERT_EQ(ps.particleCount(), 1);
  const Particle& p = ps.particles()[0];
  EXPECT_NEAR(p.position.x, 5, 1e-5f);  // not dragged along
  EXPECT_NEAR(p.velocity.y, 2 - 0.981f, 1e-4f);
  // Gravity acted once, not in the frame of birth, and the position moved with the already reduced
  // velocity: 0.1 * 1.019 = 0.1019.
  EXPECT_NEAR(p.position.y, 0.1f * (2 - 0.981f), 1e-4f);
}

TEST_F(ParticleSystemTest, StopPauseClearAndPlayOnAwake) {
  ParticleSystem& ps = Make(true, 10, 0, 5, true);
  EXPECT_TRUE(ps.isPlaying());  // playOnAwake
  engine.StepFrames(3);
  EXPECT_EQ(ps.particleCount(), 3);

  ps.Pause();
  engine.StepFrames(3);
  EXPECT_TRUE(ps.isPaused());
  EXPECT_EQ(ps.particleCount(), 3);
  ps.Play();  // resumes
  engine.Step();
  // Four and not one: resuming keeps the three particles from before the pause.
  EXPECT_EQ(ps.particleCount(), 4);

  ps.Stop();  // stops emitting, the living particles stay
  engine.StepFrames(3);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_EQ(ps.particleCount(), 4);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);

  ps.gameObject().SetActive(false);
  ps.gameObject().SetActive(true);  // plays again on activation
  engine.Step();
  // The old four are gone, so activation starts afresh instead of carrying on.
  EXPECT_EQ(ps.particleCount(), 1);
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
  ParticleSystem& parent = Make(false, 10, 0, 5, true);
  GameObject& child = GameObject::Create("child", &parent.transform());
  auto& sub = child.AddComponent<ParticleSystem>();
  // Puts the child in a known stopped state, whatever adding the component to a live object
  // started.
  sub.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
  parent.Play();
  EXPECT_TRUE(sub.isPlaying());
  parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(sub.isStopped());
  // False leaves the children out, so the child stays stopped.
  parent.Play(false);
  EXPECT_FALSE(sub.isPlaying());
}

}  // namespace
}  // namespace platform

// A restless child: random taps, drags, back-key presses and pauses at random
// moments of each level, under a fixed seed per run, then nothing until the
// level ends. Every run must reach the map (through the level's end or its
// back button) with no error logged and no stall: a stall is a level that
// schedules no script step for 30 s of game time.
//
// BRUMO_SOAK_RUNS sets the runs per game (default 50); the `soak` script at
// the root runs 1,000 per game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/pause_manager.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/game_progress.h"
#include "game/scene_loader.h"
#include "platform/device/input.h"
#include "platform/loop/time.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace Game {
// Failures and test lists name the level, not its bytes.
static void PrintTo(Scenes scene, std::ostream* os) {
  *os << ToString(scene);
}
}  // namespace Game

namespace {

using Game::Scenes;
using platform::Vec2;
using platform::Vec3;
using testing_support::GameSceneWorld;

constexpr float kStallSeconds = 30;    // game time without a script step
constexpr float kChaosMinSeconds = 2;  // how long the child plays around
constexpr float kChaosMaxSeconds = 20;
constexpr float kRunLimitSeconds = 600;  // unscaled: a run that never ends
constexpr int kDefaultRuns = 50;

int Runs() {
  const char* v = std::getenv("BRUMO_SOAK_RUNS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : kDefaultRuns;
}

struct Outcome {
  int completed = 0;  // the level's end, level saved
  int leftEarly = 0;  // the back button or the pause panel's map button
  int stalled = 0;
  int errors = 0;
};

class Child {
 public:
  Child(GameSceneWorld& w, unsigned seed) : w_(w), rng_(seed) {}

  // Random input for a random while; leaves the game unpaused.
  void PlayAround() {
    const float until =
        platform::Time::unscaledTime() + Uniform(kChaosMinSeconds, kChaosMaxSeconds);
    while (platform::Time::unscaledTime() < until && InLevel()) {
      Act();
      w_.StepSeconds(Uniform(0, 1.5f));
    }
    if (Kelto::PauseManager::IsPaused() && InLevel()) w_.PressBack();
  }

  static bool InLevel() {
    const Scenes s = Game::SceneLoader::GetCurrentScene();
    return s != Scenes::Map && s != Scenes::MainMenu;
  }

 private:
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // A point on a prop (any collider of the level, touchable or not) or anywhere.
  Vec2 Somewhere() {
    std::vector<platform::Collider2D*> props;
    for (platform::Collider2D* c : platform::Collider2D::all())
      if (c->gameObject().activeInHierarchy()) props.push_back(c);
    platform::Camera* camera = platform::Camera::main();
    if (!props.empty() && camera && Pick(3) > 0) {
      const platform::Bounds b =
          props[static_cast<size_t>(Pick(static_cast<int>(props.size())))]->bounds();
      const Vec3 s = camera->WorldToScreenPoint(b.center);
      return {s.x, s.y};
    }
    return {Uniform(0, 1920), Uniform(0, 1080)};
  }

  void Act() {
    switch (Pick(10)) {
      case 0:
      case 1:
      case 2:
        w_.TapScreen(Somewhere());
        break;
      case 3:
      case 4:
      case 5: {
        // A drag of any length and speed, sometimes lifted at once.
        const Vec2 from = Somewhere(), to = Somewhere();
        const int frames = 1 + Pick(40);
        platform::Input::InjectPointerDown(0, from);
        w_.Step();
        for (int i = 1; i <= frames; ++i) {
          platform::Input::InjectPointerMove(
              0, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
          w_.Step();
        }
        w_.Step(Pick(30));
        platform::Input::InjectPointerUp(0, to);
        w_.Step();
        break;
      }
      case 6:
        w_.PressBack();
        break;
      case 7:
        // The pause button, or the panel's resume button while paused.
        w_.Tap(Kelto::PauseManager::IsPaused() ? "Interface/PausePanel/Body/Resume"
                                               : "Interface/SafeArea/PauseButton");
        break;
      default:
        w_.StepSeconds(Uniform(0, 3));
        break;
    }
  }

  GameSceneWorld& w_;
  std::mt19937 rng_;
};

class MinigameChaos : public testing::TestWithParam<Scenes> {};

TEST_P(MinigameChaos, EveryRunLeavesTheLevelWithoutErrorsOrStalls) {
  const Scenes level = GetParam();
  const int runs = Runs();
  GameSceneWorld w;
  Outcome out;
  for (int run = 0; run < runs; ++run) {
    const unsigned seed = static_cast<unsigned>(run) * 7919u + static_cast<unsigned>(level);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Game::GameProgress::SetNotCompleted(level);
    w.log().Clear();
    ASSERT_TRUE(w.StartLevel(level));
    Child child(w, seed);
    child.PlayAround();

    size_t steps = Game::Helpers::QDOVirtual::queue().size();
    float lastStep = platform::Time::time();
    bool stalled = false;
    const float limit = platform::Time::unscaledTime() + kRunLimitSeconds;
    const bool ended = w.StepUntil(
        [&] {
          // The last level ends in the end scene; leaving early is always the map.
          if (w.Settled(Scenes::Map) || w.Settled(Scenes::LivingRoomEnd)) return true;
          const size_t now = Game::Helpers::QDOVirtual::queue().size();
          if (now != steps || !Child::InLevel()) {
            steps = now;
            lastStep = platform::Time::time();
          }
          stalled = platform::Time::time() - lastStep > kStallSeconds ||
                    platform::Time::unscaledTime() > limit;
          return stalled;
        },
        kRunLimitSeconds);
    if (!ended || stalled) {
      ++out.stalled;
      ADD_FAILURE() << "run " << run << " stalled in " << Game::ToString(level);
      // Leave through the back button so the next run starts clean.
      if (Kelto::PauseManager::IsPaused()) Kelto::PauseManager::SetPause(false);
      w.Tap("Interface/SafeArea/BackButton");
      ASSERT_TRUE(w.WaitForMap(10));
      continue;
    }
    const int errors = w.log().Count(platform::LogLevel::Error);
    if (errors > 0) {
      ++out.errors;
      ADD_FAILURE() << "run " << run << " logged " << errors << " errors, first: " << [&] {
        for (const auto& l : w.log().lines())
          if (l.level == platform::LogLevel::Error) return l.text;
        return std::string();
      }();
    }
    if (Game::GameProgress::IsCompleted(level))
      ++out.completed;
    else
      ++out.leftEarly;
  }
  std::printf("%s: %d runs, %d completed, %d left early, %d stalled, %d with errors\n",
              std::string(Game::ToString(level)).c_str(), runs, out.completed, out.leftEarly,
              out.stalled, out.errors);
  EXPECT_EQ(out.stalled, 0);
  EXPECT_EQ(out.errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, MinigameChaos,
                         testing::Values(Scenes::Game1, Scenes::Game2, Scenes::Game3, Scenes::Game4,
                                         Scenes::Game5, Scenes::Game6, Scenes::Game7, Scenes::Game8,
                                         Scenes::Game9, Scenes::Game10, Scenes::Game11,
                                         Scenes::Game12, Scenes::Game13),
                         [](const testing::TestParamInfo<Scenes>& info) {
                           return std::string(Game::ToString(info.param));
                         });

}  // namespace

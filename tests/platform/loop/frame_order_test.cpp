/*
 * Pins the order in which the engine runs one frame and the way it turns frame time into fixed
 * steps. A component and a set of phase handlers write their names into one shared journal, which
 * is then compared with the expected sequence. Fixed frame lengths in EngineConfig make the
 * results exact, so the tests do not depend on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

// Writes down each lifecycle callback as it arrives. The journal belongs to the test, which also
// lets the phase handlers write to it.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>* j) : journal(j) {}
  void Start() override { journal->push_back("Start"); }
  void FixedUpdate() override { journal->push_back("FixedUpdate"); }
  void Update() override { journal->push_back("Update"); }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
  void OnDestroy() override { journal->push_back("OnDestroy"); }
  std::vector<std::string>* journal;
};

TEST(FrameOrder, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
  EngineConfig config;
  // Equal frame and fixed lengths give one fixed step per frame, so FixedUpdate appears once in
  // the journal.
  config.frame_delta = 0.02f;
  config.fixed_delta = 0.02f;
  Engine engine(config);
  std::vector<std::string> journal;
  const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Input, "Input"},
                                                       {FramePhase::FixedSteps, "FixedSteps"},
                                                       {FramePhase::Updates, "Updates"},
                                                       {FramePhase::Routines, "Routines"},
                                                       {FramePhase::Tweens, "Tweens"},
                                                       {FramePhase::Skeletons, "Skeletons"},
                                                       {FramePhase::LateUpdates, "LateUpdates"},
                                                       {FramePhase::Render, "Render"},
                                                       {FramePhase::EndOfFrame, "EndOfFrame"},
                                                       {FramePhase::Destroys, "Destroys"},
                                                       {FramePhase::SceneLoads, "SceneLoads"}};
  for (auto [phase, name] : phases) {
    // Each handler keeps its own copy of the name. It runs after the components' callbacks of its
    // phase, so "Update" comes before "Updates".
    engine.AddHandler(phase, [&journal, name = std::string(name)] { journal.push_back(name); });
  }
  engine.scenes().Register("Next", [](Scene&) {});
  engine.scenes().sceneLoaded +=
      [&journal](Scene&, LoadSceneMode) { journal.push_back("sceneLoaded"); };

  GameObject& go = GameObject::Create("probe");
  go.AddComponent<Recorder>(&journal);
  // Uses up the first frame, in which Start runs; the journal is cleared before the frame that is
  // compared.
  engine.Step();
  // Loaded during the frame: the load completes after the destroys.
  engine.AddHandler(FramePhase::Updates, [&] {
    // Limits the requests to the second frame. Both are made during Updates but carried out later:
    // the probe still gets its LateUpdate, then OnDestroy after EndOfFrame, and sceneLoaded
    // follows.
    if (Time::frameCount() == 2) {
      engine.scenes().LoadScene("Next");
      Destroy(&go);
    }
  });
  journal.clear();
  engine.Step();

  const std::vector<std::string> expected = {
      "Input",      "Start",     "FixedUpdate", "FixedSteps",  "Update",      "Updates",
      "Routines",   "Tweens",    "Skeletons",   "LateUpdate",  "LateUpdates", "Render",
      "EndOfFrame", "OnDestroy", "Destroys",    "sceneLoaded", "SceneLoads"};
  // Start ran in the first frame; the second frame shows the steady order.
  std::vector<std::string> steady = expected;
  // Removes "Start" at index 1, leaving the sequence of a frame in which no component is new.
  steady.erase(steady.begin() + 1);
  EXPECT_EQ(journal, steady);
}

TEST(FrameOrder, FixedStepsFollowAccumulatedScaledTime) {
  EngineConfig config;
  config.frame_delta = 0.05f;
  config.fixed_delta = 0.02f;
  Engine engine(config);
  int fixed = 0;
  engine.AddHandler(FramePhase::FixedSteps, [&] {
    ++fixed;
    EXPECT_TRUE(Time::inFixedTimeStep());
    // Inside a fixed step deltaTime is the fixed length, not the frame's 0.05.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  });
  // One frame holds 0.05 / 0.02 = 2.5 steps, so the total of 10 is reached only if the unused time
  // is carried into the next frame.
  engine.StepFrames(4);  // 0.2 s -> 10 fixed steps
  EXPECT_EQ(fixed, 10);
  // A zero scale stops scaled time and the fixed steps, while frames and unscaled time go on: 8
  // frames of 0.05 make 0.4 s unscaled, against 0.2 s scaled.
  Time::timeScale(0);
  engine.StepFrames(4);
  EXPECT_EQ(fixed, 10);
  EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-5);
  EXPECT_NEAR(Time::time(), 0.2f, 1e-5);
  EXPECT_EQ(Time::frameCount(), 8);
}

}  // namespace
}  // namespace platform

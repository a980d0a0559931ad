// The frame loop.
//
// One engine is live at a time (`Engine::Get()`); it owns the scenes and the
// component dispatch. Other systems (input, routines, tweens, skeletons,
// colliders, rendering, audio) attach handlers to the phases of the frame.
//
// The one fixed order of a frame:
//   Input        pointer and key events of the frame, touch dispatch
//   FixedSteps   zero or more fixed updates, by accumulated scaled time
//   Updates      pending Starts, then Update of every live component
//   Routines     frame routines resume
//   Tweens       tweens advance
//   Skeletons    skeleton animation and bone constraints
//   LateUpdates  LateUpdate of every live component
//   Render       drawing (nothing headless)
//   EndOfFrame   routines waiting for the end of the frame
//   Destroys     deferred destroys
//   SceneLoads   scene loads and unloads complete, scenes activate
// Handlers of one phase run in the order they were added.
//
// Headless, every frame advances by the fixed frame delta and nothing reads
// the wall clock; a windowed front end passes measured deltas (capped).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/component_loop.h"
#include "platform/object/event.h"

namespace platform {

class SceneManager;

enum class FramePhase : uint8_t {
  Input,
  FixedSteps,
  Updates,
  Routines,
  Tweens,
  Skeletons,
  LateUpdates,
  Render,
  EndOfFrame,
  Destroys,
  SceneLoads,
  Count
};

struct EngineConfig {
  float frame_delta = 1.0f / 60.0f;  // headless step
  float fixed_delta = 0.02f;
  float max_delta = 0.1f;   // cap of a measured delta
  int max_fixed_steps = 8;  // per frame, so a long frame cannot spiral
};

// What the engine calls itself (build information screens).
inline constexpr const char* kEngineName = "Brumo engine";
inline constexpr const char* kEngineVersion = "1.0";

class Engine {
 public:
  using Handler = std::function<void()>;
  using HandlerId = uint64_t;

  explicit Engine(EngineConfig config = {});
  // Tears down every scene (their objects see OnDisable and OnDestroy).
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* Current() { return current_; }

  // One frame with the headless delta, or with a measured unscaled delta.
  void Step();
  void Step(float unscaled_delta);
  void StepFrames(int frames);
  // Steps headless frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);

  HandlerId AddHandler(FramePhase phase, Handler handler);
  void RemoveHandler(HandlerId id);

  const EngineConfig& config() const { return config_; }
  void frameDelta(float delta) { config_.frame_delta = delta; }
  SceneManager& scenes() { return *scenes_; }
  ComponentLoop& components() { return components_; }

  // Quitting: `quitting` fires once, then `quitRequested()` stays true; the
  // run loop of the program stops at the end of the frame.
  void Quit();
  bool quitRequested() const { return quit_requested_; }
  Event<> quitting;

 private:
  void RunHandlers(FramePhase phase);
  void RunFixedSteps();

  struct Entry {
    HandlerId id;
    Handler handler;
  };
  static inline Engine* current_ = nullptr;
  EngineConfig config_;
  ComponentLoop components_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Entry> handlers_[static_cast<int>(FramePhase::Count)];
  HandlerId next_handler_ = 1;
  double fixed_accumulator_ = 0;
  bool quit_requested_ = false;
};

}  // namespace platform

/*
 * Drives each frame through its phases, interleaving component dispatch with the registered
 * handlers. Step updates the clocks before anything runs, then works through fixed steps,
 * component phases, handler lists and scene work. The constructor publishes the engine through
 * current_, where other systems find it, and the destructor clears that pointer last.
 */
#include "platform/loop/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Engine::Engine(EngineConfig config) : config_(config) {
  if (current_) {
    Log::Error("Engine: a second engine was created while one is live");
    std::abort();
  }
  current_ = this;
  Time::Reset();
  // Must follow Reset, which puts the fixed step back to 0.02.
  Time::fixedDeltaTime(config_.fixed_delta);
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Scenes go while current_ is still set, because component destructors use it to leave the
  // dispatch lists.
  scenes_->UnloadEverything();
  components_.FlushDestroys();
  scenes_.reset();
  current_ = nullptr;
}

Engine& Engine::Get() {
  assert(current_ && "no engine is live");
  return *current_;
}

Engine::HandlerId Engine::AddHandler(FramePhase phase, Handler handler) {
  // Ids start at 1 and are unique across phases, so 0 can stand for no handler.
  HandlerId id = next_handler_++;
  handlers_[static_cast<int>(phase)].push_back({id, std::move(handler)});
  return id;
}

void Engine::RemoveHandler(HandlerId id) {
  for (auto& list : handlers_) {
    std::erase_if(list, [id](const Entry& e) { return e.id == id; });
  }
}

void Engine::RunHandlers(FramePhase phase) {
  auto& list = handlers_[static_cast<int>(phase)];
  // By index: a handler may add handlers (they run from the next frame).
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Guarded("Frame handler", list[i].handler);
  }
}

void Engine::RunFixedSteps() {
  fixed_accumulator_ += Time::delta_;
  int steps = 0;
  const double step = Time::fixed_delta_;
  // With 1/60 s frames and a 0.02 s step, the first frame runs no step (0.0167) and the second
  // runs one (0.0333, leaving 0.0133). The tolerance keeps rounding from delaying a step that is
  // due.
  while (fixed_accumulator_ + 1e-9 >= step && steps < config_.max_fixed_steps) {
    fixed_accumulator_ -= step;
    ++steps;
    Time::fixed_time_ += step;
    Time::in_fixed_ = true;
    components_.RunStarts();
    components_.RunPhase(ComponentLoop::Phase::Fixed);
    RunHandlers(FramePhase::FixedSteps);
    Time::in_fixed_ = false;
  }
  // Drops the backlog at the cap: at time scale 2 a 0.1 s frame adds 0.2 s, eight 0.02 s steps use
  // 0.16 and the other 0.04 is discarded.
  if (steps == config_.max_fixed_steps) fixed_accumulator_ = 0;
}

void Engine::Step() {
  Step(config_.frame_delta);
}

void Engine::Step(float unscaled_delta) {
  float dt = std::clamp(unscaled_delta, 0.0f, config_.max_delta);
  Time::unscaled_delta_ = dt;
  Time::unscaled_time_ += dt;
  Time::delta_ = dt * Time::time_scale_;
  Time::time_ += Time::delta_;
  ++Time::frame_count_;

  RunHandlers(FramePhase::Input);
  RunFixedSteps();
  components_.RunStarts();
  components_.RunPhase(ComponentLoop::Phase::Update);
  RunHandlers(FramePhase::Updates);
  RunHandlers(FramePhase::Routines);
  RunHandlers(FramePhase::Tweens);
  RunHandlers(FramePhase::Skeletons);
  components_.RunPhase(ComponentLoop::Phase::Late);
  RunHandlers(FramePhase::LateUpdates);
  RunHandlers(FramePhase::Render);
  RunHandlers(FramePhase::EndOfFrame);
  components_.FlushDestroys();
  RunHandlers(FramePhase::Destroys);
  scenes_->ProcessFrame();
  RunHandlers(FramePhase::SceneLoads);
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames && !quit_requested_; ++i) Step();
}

void Engine::StepSeconds(float seconds) {
  const double end = Time::unscaled_time_ + seconds - 1e-6;
  while (Time::unscaled_time_ < end && !quit_requested_) Step();
}

void Engine::Quit() {
  if (quit_requested_) return;
  // Set before the event, so a listener that calls Quit again returns at once.
  quit_requested_ = true;
  quitting.Invoke();
}

}  // namespace platform

// Frame time, as scripts read it. Written only by the engine's frame loop.
//
// Inside fixed steps `deltaTime()` is the fixed step and `time()` the fixed
// time, as scripts of fixed updates expect.
#pragma once

#include <cstdint>

namespace platform {

class Time {
 public:
  static float time() { return static_cast<float>(in_fixed_ ? fixed_time_ : time_); }
  static double timeAsDouble() { return in_fixed_ ? fixed_time_ : time_; }
  static float deltaTime() { return in_fixed_ ? fixed_delta_ : delta_; }
  static float unscaledTime() { return static_cast<float>(unscaled_time_); }
  static double unscaledTimeAsDouble() { return unscaled_time_; }
  static float unscaledDeltaTime() { return unscaled_delta_; }
  // Unscaled time since start-up; headless runs never read the wall clock.
  static float realtimeSinceStartup() { return static_cast<float>(unscaled_time_); }
  static float timeScale() { return time_scale_; }
  static void timeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return fixed_delta_; }
  static void fixedDeltaTime(float step) { fixed_delta_ = step > 1e-4f ? step : 1e-4f; }
  static float fixedTime() { return static_cast<float>(fixed_time_); }
  static int64_t frameCount() { return frame_count_; }
  static bool inFixedTimeStep() { return in_fixed_; }

 private:
  friend class Engine;
  static void Reset();

  static inline double time_ = 0;
  static inline double unscaled_time_ = 0;
  static inline double fixed_time_ = 0;
  static inline float delta_ = 0;
  static inline float unscaled_delta_ = 0;
  static inline float time_scale_ = 1;
  static inline float fixed_delta_ = 0.02f;
  static inline int64_t frame_count_ = 0;
  static inline bool in_fixed_ = false;
};

}  // namespace platform

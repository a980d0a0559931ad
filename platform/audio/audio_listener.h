// The global listener: master volume (0..1, clamped) over every source and
// the global pause, which holds every source not set to ignore it. A
// listener-paused source still reads as playing. Static; the audio system
// resets it (volume 1, not paused) when it is created.
#pragma once

namespace platform {

class AudioListener {
 public:
  static float volume() { return volume_; }
  static void volume(float v);
  static bool pause() { return pause_; }
  static void pause(bool paused);

 private:
  friend class AudioSystem;
  static inline float volume_ = 1;
  static inline bool pause_ = false;
};

}  // namespace platform

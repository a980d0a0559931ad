// The one pause state of the game.
//
// Pausing stops game time (time scale 0, held there while paused), pauses the
// sound output and tells `OnPause()` subscribers (the pause panel, the tween
// set-up, draggable objects). The game follows the application going to the
// background and coming back, unless the player paused explicitly
// (`SetPause(true)` locks that out until `SetPause(false)`), and never while a
// full-screen advertisement is visible (the advertisement owns the screen and
// its own pause).
#pragma once

#include <functional>

#include "core/safe_event.h"
#include "platform/routine/routine_handle.h"

namespace Kelto {

class PauseManager {
 public:
  static inline bool pauseState = false;
  static inline bool allowAppPause = true;
  static inline SafeEvent<void(bool)> pauseEvent;

  // Gated start-up call after the first scene: follows the application's pause.
  static void StaticAwake();

  // Raised with the new state whenever it changes.
  static SafeEvent<void(bool)>& OnPause() { return pauseEvent; }
  // Explicit pause or resume by the game.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!pauseState); }
  static bool IsPaused() { return pauseState; }

  // The application went to the background (true) or came back.
  static void OnApplicationPause(bool appPause);

  // Pauses or resumes all sound output; the audio subsystem installs it
  // (nothing is called until then).
  static void SetAudioPauseHook(std::function<void(bool)> hook) { audio_pause_ = std::move(hook); }

  // Back to the start-up state (fresh runs in tests). Restores the time scale.
  static void Reset();

 private:
  static void Apply(bool pause);

  static inline std::function<void(bool)> audio_pause_;
  static inline platform::RoutineHandle hold_;
};

}  // namespace Kelto

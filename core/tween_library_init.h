// Set-up of the tweening library at start-up, and pausing every tween with
// the application.
//
// The engine's tween manager already behaves as this framework wants
// (handles checked by serial instead of recycled tweens, safe mode on
// transforms and owners, no behaviour logging), so InitDefault only passes
// the gate and subscribes OnPause to PauseManager::OnPause().
#pragma once

#include <optional>
#include <vector>

#include "platform/tween/tween.h"

namespace Kelto {

class TweenLibraryInit {
 public:
  // Gated start-up call (after the first scene).
  static void InitDefault();

  // true: pauses every tween and remembers those this pause stopped; false:
  // plays exactly those again. Tweens already paused before stay paused.
  // Without a preceding pause, false does nothing.
  static void OnPause(bool paused);

  // The tweens the last pause stopped, while it lasts.
  static const std::optional<std::vector<platform::Tween>>& pausedByUs() { return paused_by_us_; }
  static void Reset() { paused_by_us_.reset(); }

 private:
  static inline std::optional<std::vector<platform::Tween>> paused_by_us_;
};

}  // namespace Kelto

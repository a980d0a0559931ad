// QDOVirtual: the game's tween queue. Delayed calls and path tweens that a
// scene's manager kills all at once when the scene ends, so no delayed call
// of a scene fires after it is gone. Tweens stay in the set until KillAll,
// also after they finished. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_path.h"

namespace Game::Helpers {

class QDOVirtual {
 public:
  static platform::Tween DelayedCall(float delay, std::function<void()> callback,
                                     bool ignoreTimeScale = true);
  // `gizmoColor` is an editor aid; it changes nothing at run time.
  static platform::Tween QDOPath(platform::Transform& trans, std::span<const platform::Vec3> path,
                                 float duration,
                                 platform::PathType pathType = platform::PathType::Linear,
                                 platform::PathMode pathMode = platform::PathMode::Full3D,
                                 int resolution = 10,
                                 std::optional<platform::Color> gizmoColor = std::nullopt);
  static platform::Tween AddToQueue(platform::Tween tween);
  // Kills the tween when it is still active (completing it first when asked).
  static void KillTween(platform::Tween tween, bool complete = false);
  // Kills every still active tween of the set without completing and empties it.
  static void KillAll();

  static const std::vector<platform::Tween>& queue() { return _tweenQueue; }

 private:
  static inline std::vector<platform::Tween> _tweenQueue;
};

}  // namespace Game::Helpers

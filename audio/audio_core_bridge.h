// A way in for layers that must not depend on the audio module (the
// developer menu): the module installs its operation here when it is
// created; before that, or when the operation fails, calls change nothing.
#pragma once

#include <functional>

namespace Kelto {

class AudioCoreBridge {
 public:
  // Sets HandleTimeScale on every stream group; any failure is swallowed.
  static void ChangeHandleTimeScaleForAudio(bool handle);
  static void Install(std::function<void(bool)> handle_time_scale);

 private:
  static inline std::function<void(bool)> handle_time_scale_;
};

}  // namespace Kelto

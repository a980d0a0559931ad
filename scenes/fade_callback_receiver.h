// Listener of the fade screen's milestones (the small advertising banner
// hides behind a darkening screen and returns when it is clear).
#pragma once

namespace Kelto::SceneManagement {

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

}  // namespace Kelto::SceneManagement

// A wait routine that holds until the device has a suitable network: Wi-Fi
// (local network), or mobile data unless Wi-Fi only is wanted. Meanwhile it
// shows a warning window above the fade: "waiting for network" with the
// endless indicator when offline, or a window recommending Wi-Fi (with a
// toggle) on mobile data while Wi-Fi only is wanted. A window appears only
// once the reachability has been the same for a frame.
//
// Made through `NetworkReachabilityHandler::WaitAllowLoading`. One step per
// frame; it always waits for the next frame between steps.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/object/ref.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace Kelto {

class WarningPanel;

class WaitAllowInternet : public platform::IEnumerator {
 public:
  // Wanted only Wi-Fi; in memory only.
  static inline bool isUseWiFiOnly = false;
  static constexpr int kNotSeen = 255;

  WaitAllowInternet() = default;
  WaitAllowInternet(std::function<bool()> is_still_wait_reachable,
                    std::function<bool()> is_display_dialog);
  ~WaitAllowInternet() override;

  // Returning false ends the wait (no longer needed).
  std::function<bool()> IsStillWaitReachable;
  // Returning false hides the window for now.
  std::function<bool()> isDisplayDialog;
  bool dialogVisible = false;
  int currentReachability = kNotSeen;
  platform::Ref<WarningPanel> panel;

  bool MoveNext() override;
  const platform::Wait& Current() const override { return next_frame_; }

  // Closes the window if it still exists.
  void HideMessage();

 private:
  void ShowWindow(int reachability);

  platform::Wait next_frame_;
};

}  // namespace Kelto

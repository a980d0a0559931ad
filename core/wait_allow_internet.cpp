/*
 * Decides at each step whether to go on waiting, through tests whose order matters: a suitable
 * network, the caller's stop condition, a change of reachability, then the caller's say on the
 * dialog. Only a step that passes them all opens a window, and HideMessage undoes it. The window's
 * buttons write the shared isUseWiFiOnly, which the next step reads, so cancelling on mobile data
 * ends the wait.
 */
#include "core/wait_allow_internet.h"

#include "core/network_reachability_handler.h"
#include "platform/device/device.h"
#include "scenes/scene_links.h"
#include "ui/warning_panel.h"

namespace Kelto {

using platform::NetworkReachability;

WaitAllowInternet::WaitAllowInternet(std::function<bool()> is_still_wait_reachable,
                                     std::function<bool()> is_display_dialog)
    : IsStillWaitReachable(std::move(is_still_wait_reachable)),
      isDisplayDialog(std::move(is_display_dialog)) {}

// A wait stopped from outside must not leave its window behind.
WaitAllowInternet::~WaitAllowInternet() {
  HideMessage();
}

bool WaitAllowInternet::MoveNext() {
  const NetworkReachability r = platform::Device::internetReachability();
  if (r == NetworkReachability::ReachableViaLocalAreaNetwork ||
      (r == NetworkReachability::ReachableViaCarrierDataNetwork && !isUseWiFiOnly)) {
    HideMessage();
    return false;
  }
  if (IsStillWaitReachable && !IsStillWaitReachable()) {
    HideMessage();
    return false;
  }
  const int seen = static_cast<int>(r);
  // The first step finds kNotSeen here, so it only records the reading. A later change closes the
  // window made for the old state, and the new one opens on a following step at the earliest.
  if (seen != currentReachability) {
    currentReachability = seen;
    HideMessage();
    return true;
  }
  if (isDisplayDialog && !isDisplayDialog()) {
    HideMessage();
    return true;
  }
  // The flag is tested, not the handle, so a window that disappeared by itself is not reopened
  // until HideMessage clears the flag.
  if (dialogVisible) return true;
  ShowWindow(seen);
  dialogVisible = true;
  return true;
}

void WaitAllowInternet::ShowWindow(int reachability) {
  const bool russian = SceneManagement::SceneLinks::Get().CurrentLanguage() == Language::Russian;
  WarningPanel* window = WarningPanel::Show(true, true);
  panel = window;
  if (reachability == static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork)) {
    window->SetMessage(russian ? "Рекомендуется использовать только сеть WiFi"
                               : "Recommended to use WiFi only");
    window->SetToggle(russian ? "Использовать WiFi сеть" : "Using WiFi only", {}, true);
    // The buttons outlive this routine possibly; they hold the window by handle.
    const platform::Ref<WarningPanel> shown = window;
    window->OnAccept(
        [shown] {
          bool value = false;
          if (shown && shown->TryGetToggleValue(value)) isUseWiFiOnly = value;
        },
        true);
    window->OnCancel([] { isUseWiFiOnly = false; }, true);
  } else {
    window->SetMessage(NetworkReachabilityHandler::LangTextWaitNetworcConnection());
    window->SetEndlessProgress(true);
  }
}

void WaitAllowInternet::HideMessage() {
  // The window may already be gone, so this can be called repeatedly.
  if (WarningPanel* p = panel.get()) p->HideMessage();
  panel.Reset();
  dialogVisible = false;
}

}  // namespace Kelto

// What a window back end is told by the device.
//
// The back end drives the device through its setters (screen size, safe area,
// dpi, application pause and focus, the graphics device name) and through the
// input injection of `Input`; in the other direction it implements this
// interface to follow the game's requests. Headless runs install none. Every
// hook runs on the main thread after the device's own state has changed.
#pragma once

#include <string>

#include "platform/device/screen_orientation.h"

namespace platform {

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;

  // The shown orientation changed (a request by the game or a simulated
  // rotation). On the phone profile the screen size has already been swapped.
  virtual void OrientationChanged(ScreenOrientation orientation) { (void)orientation; }
  // `Device::kNeverSleep`, `Device::kSystemSetting` or seconds.
  virtual void SleepTimeoutChanged(int timeout) { (void)timeout; }
  virtual void QualityLevelChanged(int level, bool applyExpensiveChanges) {
    (void)level;
    (void)applyExpensiveChanges;
  }
  // Text copied to the clipboard by the game.
  virtual void ClipboardChanged(const std::string& text) { (void)text; }
};

}  // namespace platform

// Vibration: the phone's vibrator through the maker's Java plug-in
// ("com.vizirezavode.nativevibration.Vibration": static "Vibrate"(long ms),
// "VibratePattern"(long[]) and "Stop"()), and the player's on/off setting
// ("vibroEnabled", 1 by default).
//
// Calls do nothing off Android, while the setting is off, and for the rest
// of the run once the plug-in failed (`code_invalid`): a failure is logged
// once and never reaches the caller.
//
// The simulated phone offers a fake of the plug-in (RegisterPhoneFake, done
// at program start) that accepts those three calls with their argument kinds
// and records them. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/device/device_profile.h"
#include "platform/device/java_class.h"
#include "platform/device/java_value.h"
#include "platform/object/event.h"

namespace Kelto {

class Vibration {
 public:
  static constexpr std::string_view native_android_class_name =
      "com.vizirezavode.nativevibration.Vibration";
  static constexpr std::string_view settings_enabled = "vibroEnabled";
  static constexpr int code_invalid = -5;
  static constexpr int code_unknown = -1;
  static constexpr int code_disabled = 0;
  static constexpr int code_enabled = 1;

  static inline std::shared_ptr<platform::JavaClass> native_android_class;
  static inline int valid_state = code_unknown;
  static inline platform::Event<bool> OnVibroEnabled;

  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings = false);
  static void Vibrate(int64_t milliseconds);
  static void VibratePattern(std::vector<int64_t> pattern);
  static void Cancel();
  static bool IsAllowPlatform(platform::RuntimePlatform platform);

  // Adds the plug-in's fake to the simulated phone (once; later calls do
  // nothing). Answers the entry's id.
  static size_t RegisterPhoneFake();

  // Back to the start of a run: setting unread, plug-in not looked up,
  // listeners dropped (fresh runs in tests).
  static void Reset();

 private:
  static void CallNative(std::string_view method, platform::JavaArgs args);
};

}  // namespace Kelto

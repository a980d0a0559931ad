/*
 * Vibration requests funnel into one native call, which checks the platform, then the setting,
 * then looks up the Java class and keeps it for later requests. A single integer holds both the
 * cached setting and the failure mark: it starts unknown, is filled from the preferences on first
 * need, and turns invalid when the lookup finds nothing or a standard exception is caught.
 * Changing the setting updates that cache before listeners hear of it, and touches the preferences
 * only on request.
 */
#include "audio/vibration.h"

#include <optional>
#include <string>

#include "core/next_frame_call.h"
#include "core/utils.h"
#include "platform/device/device.h"
#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/prefs/prefs.h"

namespace Kelto {

namespace {

void ReadSetting() {
  Vibration::valid_state = platform::Prefs::GetInt(Vibration::settings_enabled, 1);
}

// The plug-in fake is part of the simulated phone from program start, as the
// real plug-in is part of the installed application.
[[maybe_unused]] const size_t kPhoneFakeId = Vibration::RegisterPhoneFake();

}  // namespace

bool Vibration::IsEnabled() {
  if (valid_state == code_unknown) ReadSetting();
  return valid_state == code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
  if (save_settings) {
    platform::Prefs::SetInt(settings_enabled, enabled ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // An invalid state is kept, so switching the setting on does not retry a failed plug-in; only
  // Reset does. The event below still carries the new value.
  if (valid_state != code_invalid) valid_state = enabled ? code_enabled : code_disabled;
  try {
    OnVibroEnabled.Invoke(enabled);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Vibration");
  } catch (...) {
    Utils::LogException(std::current_exception(), "Vibration");
  }
}

void Vibration::Vibrate(int64_t milliseconds) {
  CallNative("Vibrate", {milliseconds});
}

void Vibration::VibratePattern(std::vector<int64_t> pattern) {
  CallNative("VibratePattern", {platform::JavaValue(std::move(pattern))});
}

void Vibration::Cancel() {
  CallNative("Stop", {});
}

bool Vibration::IsAllowPlatform(platform::RuntimePlatform platform) {
  return platform == platform::RuntimePlatform::Android;
}

void Vibration::CallNative(std::string_view method, platform::JavaArgs args) {
  // Tested first, so off Android neither the preferences nor the Java class is touched.
  if (!IsAllowPlatform(platform::Device::platform())) return;
  if (valid_state == code_unknown) ReadSetting();
  if (valid_state != code_enabled) return;
  try {
    if (!native_android_class) {
      native_android_class = platform::JavaBridge::FindClass(native_android_class_name);
      if (!native_android_class) {
        valid_state = code_invalid;
        return;
      }
    }
    native_android_class->CallStatic(std::string(method), args);
  } catch (const std::exception& e) {
    Utils::LogException(
        e, "Vibration: " + std::string(native_android_class_name) + " class not found!\n");
    valid_state = code_invalid;
  }
}

size_t Vibration::RegisterPhoneFake() {
  // The local static adds the fake on the first call, even one made during static initialization,
  // and later calls return the same id.
  static const size_t id = platform::JavaBridge::AddPhoneFake([] {
    auto fake = std::make_shared<platform::FakeJavaClass>(std::string(native_android_class_name));
    // Each reads its arguments as the Java signature wants them, so a wrong
    // kind fails here as it would on the phone.
    fake->On("Vibrate", [](const platform::JavaArgs& a) { (void)a.at(0).AsLong(); })
        .On("VibratePattern", [](const platform::JavaArgs& a) { (void)a.at(0).AsLongArray(); })
        .On("Stop", [] {});
    platform::JavaBridge::RegisterClass(native_android_class_name, fake);
  });
  return id;
}

void Vibration::Reset() {
  native_android_class.reset();
  valid_state = code_unknown;
  OnVibroEnabled.Clear();
}

}  // namespace Kelto

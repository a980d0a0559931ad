/*
 * Turns a scene's reminder settings into one scheduled notification. Awake puts copies of the
 * settings into a delayed call, while Build uses the component's own at once; both end in
 * BuildFrom. There a repeating reminder first has to pass the check for its preference key, then a
 * text is chosen, the time is worked out, and a filled copy goes to the native builder.
 */
#include "services/notification_builder.h"

#include <chrono>
#include <ctime>

#include "core/delayed_call_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs.h"

namespace Kelto {

void NotificationBuilder::Awake() {
  if (!awakeBuild || platform::Device::platform() != platform::RuntimePlatform::Android) return;
  // Copies, not `this`: the call is undestroyable and may outlive the scene.
  NativeNotifications::Builder copy = info;
  std::vector<LocalizedNotify> texts = localizedText;
  DelayedCallHandler::Invoke(
      this, [copy, texts]() mutable { BuildFrom(copy, texts); }, kBuildDelay, false, true);
}

void NotificationBuilder::Build() {
  BuildFrom(info, localizedText);
}

void NotificationBuilder::BuildFrom(NativeNotifications::Builder& info,
                                    const std::vector<LocalizedNotify>& localizedText) {
  if (info.repeatRate != 0) {
    if (info.id == -1) info.id = NativeNotifications::RandomId();
    const std::string key = kBuildPrefPrefix + std::to_string(info.id);
    if (platform::Prefs::HasKey(key)) return;
    platform::Prefs::SetString(key, "1");
    NextFrameCall::SavePrefs();
  }
  const int device = static_cast<int>(platform::Device::deviceLanguage());
  const LocalizedNotify* chosen = nullptr;
  for (const auto& t : localizedText) {
    if (t.lang == device) {
      chosen = &t;
      break;
    }
  }
  // English is the second choice and the first entry the last resort, so only an empty list ends
  // in the error.
  for (const auto& t : localizedText) {
    if (chosen) break;
    if (t.lang == kEnglish) chosen = &t;
  }
  if (!chosen && !localizedText.empty()) chosen = &localizedText.front();
  if (!chosen) {
    KeltoDebugExtensions::Error(KeltoDebug::Game,
                                "NotificationBuilder: localized text for not found.");
    return;
  }
  // Tomorrow at local midnight, then the configured minutes.
  const std::time_t now = std::chrono::system_clock::to_time_t(NativeNotifications::Now());
  std::tm day{};
  localtime_r(&now, &day);
  // mktime normalises fields that are out of range: day 32 rolls into the next month, and 1230
  // minutes become 20:30.
  day.tm_mday += 1;
  day.tm_hour = 0;
  day.tm_min = static_cast<int>(info.targetTime);
  day.tm_sec = 0;
  // -1 makes mktime work out daylight saving for that day; today's flag could shift the result by
  // an hour.
  day.tm_isdst = -1;
  // The absolute time goes into a copy because info's targetTime must go on holding minutes for a
  // later Build.
  NativeNotifications::Builder b = info;
  b.TargetTime(std::chrono::system_clock::from_time_t(std::mktime(&day)));
  b.title = chosen->title;
  b.message = chosen->message;
  b.Build();
}

}  // namespace Kelto

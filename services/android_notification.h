// Notifications through the maker's Android plug-in
// ("com.vizirezavode.notification.Notification"), whose static methods take
// the current activity first. The class is looked up for every call and
// released after it; the first failure switches the plug-in off for the
// rest of the run (`valid_class`). Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/java_value.h"
#include "services/i_native_notification.h"

namespace Kelto {

class AndroidNotification : public INativeNotification {
 public:
  static constexpr std::string_view native_android_class_name =
      "com.vizirezavode.notification.Notification";
  static constexpr std::string_view obsolete_pref_key = "ObsoleteNotifications";

  bool valid_class = true;

  void CancelById(int id) override;
  void CancelAllNotifications() override;
  void RestorePausedNotifications() override;
  std::optional<std::string> GetLaunchIntent() override;
  std::optional<std::string> GetAllNotifications() override;
  void CancelObsoleteNotifications() override;
  // Cancels the obsolete notifications first, once per installation.
  void InitNotification(const NativeNotifications::Builder& builder) override;

 private:
  // The plug-in's answer; none when switched off or failing.
  platform::JavaValue Call(const std::string& method, platform::JavaArgs args);
};

}  // namespace Kelto

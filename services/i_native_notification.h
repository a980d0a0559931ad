// What the notification facade talks to: the phone's plug-in on Android,
// nothing elsewhere. Operations in the plug-in's slot order.
#pragma once

#include <optional>
#include <string>

#include "services/native_notifications.h"

namespace Kelto {

class INativeNotification {
 public:
  virtual ~INativeNotification() = default;
  virtual void CancelById(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void RestorePausedNotifications() = 0;
  // None when there is nothing to report or the platform cannot tell.
  virtual std::optional<std::string> GetLaunchIntent() = 0;
  virtual std::optional<std::string> GetAllNotifications() = 0;
  virtual void CancelObsoleteNotifications() = 0;
  virtual void InitNotification(const NativeNotifications::Builder& builder) = 0;
};

// Every platform but Android: nothing is scheduled, the getters answer none.
class NotSupportedNotification : public INativeNotification {
 public:
  void CancelById(int) override {}
  void CancelAllNotifications() override {}
  void RestorePausedNotifications() override {}
  std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
  std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
  void CancelObsoleteNotifications() override {}
  void InitNotification(const NativeNotifications::Builder&) override {}
};

}  // namespace Kelto

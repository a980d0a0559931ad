// Local reminder notifications: the static facade, and `Builder`, which
// describes one notification and serialises it to the JSON the phone's
// plug-in reads (its thirteen members in declaration order, exactly).
//
//   NativeNotifications::Builder("Brumo", "Come and play!").DelaySeconds(3600).Build();
//
// The instance is made on first use: the Android plug-in on Android, a
// do-nothing one elsewhere. Failures are error lines; nothing reaches the
// caller. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kelto {

class INativeNotification;

class NativeNotifications {
 public:
  static constexpr std::string_view defaultBackgroundName = "kelto_style_1";
  static constexpr std::string_view defaultSmallIconName = "ic_notify_small_gamepad";
  static constexpr std::string_view defaultStyleName = "kelto_notification_default";
  // Random ids are drawn from this range, both ends included.
  static constexpr int kRandomIdMin = 50;
  static constexpr int kRandomIdMax = 1499;
  // The developer menu's test notification.
  static constexpr int kTestId = 10020;
  static constexpr std::string_view kTestButtonName = "Test Push";

  using Clock = std::function<std::chrono::system_clock::time_point()>;

  class Builder {
   public:
    int id = -1;
    std::string title;
    std::string message;
    // Milliseconds since 1970-01-01 00:00 UTC; 0 = not set.
    int64_t targetTime = 0;
    // Milliseconds; 0 = once.
    int64_t repeatRate = 0;
    std::string intentInfo;
    int sound = 1;
    int visibleIcon = 1;
    std::string url;
    std::string backgroundName{defaultBackgroundName};
    std::string smallIconName{defaultSmallIconName};
    std::string styleName{defaultStyleName};
    bool isCustomNotification = false;

    Builder() = default;
    Builder(std::string title, std::string message);
    Builder(int id, std::string title, std::string message, bool custom = false);

    Builder& DelayMillis(int64_t delay);
    Builder& DelaySeconds(int64_t delay) { return DelayMillis(delay * 1000); }
    Builder& TargetTime(std::chrono::system_clock::time_point t);
    // The next such weekday (today included) at hours:minutes plus one
    // minute, local time; today even when that moment has passed.
    Builder& TargetTime(std::chrono::weekday day, int hours, int minutes);
    Builder& RepeatMillis(int64_t r);
    Builder& RepeatSeconds(int64_t r) { return RepeatMillis(r * 1000); }
    Builder& RepeatDays(int d) { return RepeatMillis(static_cast<int64_t>(d) * 86400000LL); }
    Builder& OpenIntent(std::string text);
    Builder& Sound(bool on);
    Builder& VisibleIcon(bool on);
    Builder& OpenUrl(std::string address);
    Builder& Background(std::string name);
    Builder& SmallIcon(std::string name);
    Builder& StyleType(std::string name);
    // Kept for old callers: style types by number are not supported.
    Builder& StyleType(int) { return *this; }

    // Refused (error line) without a target time; a missing id is drawn.
    void Build();
    std::string ToJson() const;
  };

  static void CancelById(int id);
  static void CancelAllNotifications();
  static std::optional<std::string> GetLaunchIntent();
  static std::optional<std::string> GetAllNotifications();
  static void CancelObsoleteNotifications();
  static void RestorePausedNotifications();
  [[deprecated("use Builder")]] static void Notify(
      const std::string& title, const std::string& message, int64_t delay, int64_t repeatRate = 0,
      const std::string& intentInfo = "", bool sound = true, bool vibrate = true,
      const std::string& url = "", const std::string& backgroundName = "");

  // A uniformly drawn id in [kRandomIdMin, kRandomIdMax].
  static int RandomId();
  static INativeNotification& instance();

  // Hooks of the developer menu, which registers them once it is built:
  // `add_button(label, action)` adds the test button, whose action schedules
  // the test notification 10 s ahead and quits, so that it shows with the
  // game closed; the information hook appends the scheduled ones as a line.
  static void AddTestButtonToHiddenMenu(
      const std::function<void(std::string_view, std::function<void()>)>& add_button);
  static void SendTestNotification();
  static void AddActiveNotificationInfoToHiddenMenu(std::string& report);

  // The clock behind DelayMillis and TargetTime; null restores the system's.
  static void SetClock(Clock clock);
  static std::chrono::system_clock::time_point Now();

  // Drops the instance and the clock (a new run; tests).
  static void Reset();

 private:
  static std::unique_ptr<INativeNotification> _instance;
  static inline Clock clock_;
};

}  // namespace Kelto

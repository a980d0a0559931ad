/*
 * Collects a notification's fields in a Builder and passes it to the platform's backend. Build
 * checks the target time, settles the id and calls InitNotification on the instance, which is
 * created on first use. The static cancel, restore and query calls go to that same instance.
 * Relative and weekday times are worked out from Now, which a replaced clock can override, and are
 * stored as milliseconds since the epoch.
 */
#include "services/native_notifications.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "core/kelto_debug.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "services/android_notification.h"
#include "services/i_native_notification.h"
#include "services/notification_plugin_fake.h"

namespace Kelto {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Game;
constexpr int64_t kTestDelayMillis = 10000;

// The plug-in fake is part of the simulated phone from program start, as the
// real plug-in is part of the installed application.
[[maybe_unused]] const size_t kPhoneFakeId = NotificationPluginFake::RegisterPhoneFake();

int64_t ToMillis(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<INativeNotification> NativeNotifications::_instance;

NativeNotifications::Builder::Builder(std::string t, std::string m)
    : id(RandomId()), title(std::move(t)), message(std::move(m)) {}

NativeNotifications::Builder::Builder(int i, std::string t, std::string m, bool custom)
    : id(i), title(std::move(t)), message(std::move(m)), isCustomNotification(custom) {}

// Counts from the moment of this call, not from Build, so a builder kept for a while has less of
// its delay left.
NativeNotifications::Builder& NativeNotifications::Builder::DelayMillis(int64_t delay) {
  targetTime = ToMillis(Now()) + delay;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(
    std::chrono::system_clock::time_point t) {
  targetTime = ToMillis(t);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::TargetTime(std::chrono::weekday day,
                                                                       int hours, int minutes) {
  // Calendar arithmetic in local time through the C library, so that days
  // across a daylight-saving change keep their wall-clock hour.
  const std::time_t now = std::chrono::system_clock::to_time_t(Now());
  std::tm base{};
  localtime_r(&now, &base);
  base.tm_hour = 0;
  base.tm_min = 1;
  base.tm_sec = 0;
  // -1 lets mktime work out whether daylight saving applies on the target date instead of reusing
  // today's setting.
  base.tm_isdst = -1;
  const int today = base.tm_wday;
  // Days until the wanted weekday, 0 to 6; adding 7 keeps the remainder from going negative. From
  // Friday (5) to Monday (1) it is (1 - 5 + 7) % 7 = 3, and today's own weekday gives 0.
  const int ahead = (static_cast<int>(day.c_encoding()) - today + 7) % 7;
  // The sum may pass the end of the month: mktime normalises it, so 30 January plus 3 days becomes
  // 2 February.
  base.tm_mday += ahead;
  base.tm_hour += hours;
  base.tm_min += minutes;
  const std::time_t target = std::mktime(&base);
  return TargetTime(std::chrono::system_clock::from_time_t(target));
}

NativeNotifications::Builder& NativeNotifications::Builder::RepeatMillis(int64_t r) {
  repeatRate = r;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenIntent(std::string text) {
  intentInfo = std::move(text);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Sound(bool on) {
  // Stored as 1 or 0, which ToJson writes as a number rather than true or false.
  sound = on ? 1 : 0;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::VisibleIcon(bool on) {
  visibleIcon = on ? 1 : 0;
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::OpenUrl(std::string address) {
  url = std::move(address);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::Background(std::string name) {
  backgroundName = std::move(name);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::SmallIcon(std::string name) {
  smallIconName = std::move(name);
  return *this;
}

NativeNotifications::Builder& NativeNotifications::Builder::StyleType(std::string name) {
  styleName = std::move(name);
  return *this;
}

// The ordered JSON type keeps the keys in the order they are assigned here. The keys are spelled
// out, so renaming a C++ field leaves the output unchanged.
std::string NativeNotifications::Builder::ToJson() const {
  nlohmann::ordered_json j;
  j["id"] = id;
  j["title"] = title;
  j["message"] = message;
  j["targetTime"] = targetTime;
  j["repeatRate"] = repeatRate;
  j["intentInfo"] = intentInfo;
  j["sound"] = sound;
  j["visibleIcon"] = visibleIcon;
  j["url"] = url;
  j["backgroundName"] = backgroundName;
  j["smallIconName"] = smallIconName;
  j["styleName"] = styleName;
  j["isCustomNotification"] = isCustomNotification;
  // Texts from the scenes and the network may hold anything: invalid UTF-8
  // is replaced rather than failing the whole notification.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void NativeNotifications::Builder::Build() {
  // 0 stands for a time that was never set. Such a notification is logged as an error and dropped
  // before an id is drawn or the backend is touched.
  if (targetTime == 0) {
    KeltoDebugExtensions::Error(
        kChannel, "NativeNotifications: Unable to build a notification without target time.");
    return;
  }
  // -1 asks for a random id, so it can't be used as a real one. The drawn id is stored in the
  // builder, and building it again reuses that id.
  if (id == -1) id = RandomId();
  instance().InitNotification(*this);
  if (KeltoDebugExtensions::developmentBuild()) {
    KeltoDebugExtensions::Log(
        kChannel, "Build NativeNotification Id: " + std::to_string(id) + "\nMsg: " + title + " | " +
                      message + "\nTime: " + std::to_string(targetTime) +
                      " Repeat: " + std::to_string(repeatRate) + "\nStyle: " + styleName +
                      "\nBackground: " + backgroundName + "\nSmall Icon: " + smallIconName +
                      "\nIcon: " + std::to_string(visibleIcon) + "\nTarget URL: " + url);
  }
}

// The platform is looked at only when the instance is created; the choice then holds until Reset.
// Creation takes no lock, so first use must not happen on two threads at once.
INativeNotification& NativeNotifications::instance() {
  if (!_instance) {
    if (platform::Device::platform() == platform::RuntimePlatform::Android)
      _instance = std::make_unique<AndroidNotification>();
    else
      _instance = std::make_unique<NotSupportedNotification>();
  }
  return *_instance;
}

// The draw is not compared with ids already in use.
int NativeNotifications::RandomId() {
  return platform::Random::Range(kRandomIdMin, kRandomIdMax + 1);
}

void NativeNotifications::CancelById(int id) {
  instance().CancelById(id);
}

void NativeNotifications::CancelAllNotifications() {
  instance().CancelAllNotifications();
}

std::optional<std::string> NativeNotifications::GetLaunchIntent() {
  return instance().GetLaunchIntent();
}

std::optional<std::string> NativeNotifications::GetAllNotifications() {
  return instance().GetAllNotifications();
}

void NativeNotifications::CancelObsoleteNotifications() {
  instance().CancelObsoleteNotifications();
}

void NativeNotifications::RestorePausedNotifications() {
  instance().RestorePausedNotifications();
}

// The Builder draws a random id and this call doesn't return it, so a caller that wants to use
// CancelById later should use a Builder with an id of its own.
void NativeNotifications::Notify(const std::string& title, const std::string& message,
                                 int64_t delay, int64_t repeatRate, const std::string& intentInfo,
                                 bool sound, bool /*vibrate: the plug-in has no such option*/,
                                 const std::string& url, const std::string& backgroundName) {
  Builder b(title, message);
  b.DelayMillis(delay);
  b.repeatRate = repeatRate;
  b.intentInfo = intentInfo;
  b.sound = sound ? 1 : 0;
  b.url = url;
  b.backgroundName = backgroundName;
  b.Build();
}

void NativeNotifications::AddTestButtonToHiddenMenu(
    const std::function<void(std::string_view, std::function<void()>)>& add_button) {
  // An empty add_button means there is no menu to fill, and nothing is registered.
  if (add_button) add_button(kTestButtonName, &SendTestNotification);
}

void NativeNotifications::SendTestNotification() {
  // The fixed kTestId gives each test the same id. The target lies 10000 ms ahead, and the
  // application is asked to quit right after the build.
  Builder(kTestId, "Test Title", "Test message", true).DelayMillis(kTestDelayMillis).Build();
  platform::Device::Quit();
}

void NativeNotifications::AddActiveNotificationInfoToHiddenMenu(std::string& report) {
  // With nothing to report, the text still gains an empty line.
  report += GetAllNotifications().value_or("");
  report += '\n';
}

// Affects DelayMillis and the weekday form of TargetTime, not a time point passed in directly. An
// empty clock brings the system clock back.
void NativeNotifications::SetClock(Clock clock) {
  clock_ = std::move(clock);
}

std::chrono::system_clock::time_point NativeNotifications::Now() {
  return clock_ ? clock_() : std::chrono::system_clock::now();
}

// The next call creates a new backend and looks at the platform again. On Android this also tries
// the plug-in afresh, since a new AndroidNotification starts with valid_class true.
void NativeNotifications::Reset() {
  _instance.reset();
  clock_ = nullptr;
}

}  // namespace Kelto

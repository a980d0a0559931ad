// Local notifications: the builder's JSON and times, the Android plug-in
// path on the simulated phone (scheduled, replaced, listed after a restart),
// the plug-in's failures, the scene component, and the desktop doing nothing.
#include "services/native_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "services/android_notification.h"
#include "services/i_native_notification.h"
#include "services/notification_builder.h"
#include "services/notification_plugin_fake.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::NativeNotifications;
using Builder = Kelto::NativeNotifications::Builder;
using namespace std::chrono;

// 2026-12-24 10:30:00 UTC, a Thursday; and 18:00 of the day after.
constexpr int64_t kNowMillis = 1798108200000LL;
// This is 31.5 hours, or 113400000 ms, after kNowMillis: 13.5 hours to midnight and 18 more. The
// two constants have to be changed together.
constexpr int64_t kTomorrowSix = 1798221600000LL;

// Each test runs with the process time zone forced to UTC, and the notification service is reset
// afterwards. The tests build their own simulated world, so the fixture holds only the time zone
// to restore.
class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Local time is UTC in these tests, so that calendar steps are exact.
    const char* tz = std::getenv("TZ");
    // The value is copied before setenv, which may invalidate the pointer getenv returned. The
    // null check is needed because a std::string must not be built from a null pointer.
    if (tz) saved_tz_ = tz;
    had_tz_ = tz != nullptr;
    setenv("TZ", "UTC", 1);
    // The C library rereads TZ here; without this call, local time conversions could go on using
    // the earlier zone.
    tzset();
  }
  // The clock stands still at kNowMillis; set after the world, whose
  // creation resets the framework.
  static void Freeze() {
    // Every reading gives the same instant, so expected times can be written as exact sums, such
    // as kNowMillis + 60000 for a delay of 60 seconds.
    NativeNotifications::SetClock(
        [] { return system_clock::time_point(milliseconds(kNowMillis)); });
  }
  void TearDown() override {
    NativeNotifications::Reset();
    if (had_tz_)
      setenv("TZ", saved_tz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static testing_support::FrameworkWorldOptions Phone() {
    testing_support::FrameworkWorldOptions o;
    o.world.profile = platform::Profile::Phone;
    return o;
  }
  // The class is looked up afresh on every call, so after Restart the result is the newly
  // registered fake with its own call record. The result is null when the registered class is not
  // a FakeJavaClass.
  static std::shared_ptr<platform::FakeJavaClass> Plugin() {
    return std::dynamic_pointer_cast<platform::FakeJavaClass>(
        platform::JavaBridge::FindClass(Kelto::AndroidNotification::native_android_class_name));
  }
  // A restart of the application: a new instance, the phone's classes again.
  static void Restart() {
    // The clock is frozen again after the reset, in the same order as in a fresh test. Clearing
    // the bridge before registering drops replaced handlers and recorded calls, while what the
    // plug-in saved stays, as it would on a phone.
    NativeNotifications::Reset();
    Freeze();
    platform::JavaBridge::Clear();
    platform::JavaBridge::RegisterPhoneFakes();
  }

 private:
  std::string saved_tz_;
  // Tells a TZ that was unset from one that was set to an empty string, since saved_tz_ is empty
  // in both cases and TearDown must treat them differently.
  bool had_tz_ = false;
};

// The text is parsed into ordered_json because the plain json type sorts its keys, which would
// hide a change in member order. The quotes in the message check that the builder escapes them.
TEST_F(NotificationsTest, TheJsonHoldsTheThirteenMembersInOrder) {
  Builder b(7, "Title", "Body \"quoted\"");
  b.targetTime = 1234;
  // One day becomes 24 * 3600 * 1000 = 86400000 ms in repeatRate.
  b.RepeatDays(1).OpenIntent("level5").Sound(false).OpenUrl("https://example.org");
  const auto j = nlohmann::ordered_json::parse(b.ToJson());
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"id", "title", "message", "targetTime", "repeatRate",
                                      "intentInfo", "sound", "visibleIcon", "url", "backgroundName",
                                      "smallIconName", "styleName", "isCustomNotification"}));
  EXPECT_EQ(j["id"], 7);
  EXPECT_EQ(j["message"], "Body \"quoted\"");
  EXPECT_EQ(j["repeatRate"], 86400000);
  // The sound and icon switches are written as the numbers 0 and 1, unlike isCustomNotification,
  // which is a JSON boolean.
  EXPECT_EQ(j["sound"], 0);
  EXPECT_EQ(j["visibleIcon"], 1);
  EXPECT_EQ(j["backgroundName"], "kelto_style_1");
  EXPECT_EQ(j["smallIconName"], "ic_notify_small_gamepad");
  EXPECT_EQ(j["styleName"], "kelto_notification_default");
  EXPECT_EQ(j["isCustomNotification"], false);
}

TEST_F(NotificationsTest, TimesAndIds) {
  Freeze();
  EXPECT_EQ(Builder().DelaySeconds(60).targetTime, kNowMillis + 60000);
  EXPECT_EQ(Builder().RepeatSeconds(2).repeatRate, 2000);
  // A builder made without arguments has the id -1, while one made from a title and a message
  // draws its own id, checked below to lie between 50 and 1499.
  EXPECT_EQ(Builder().id, -1);
  for (int i = 0; i < 200; ++i) {
    const int id = Builder("t", "m").id;
    ASSERT_GE(id, 50);
    ASSERT_LE(id, 1499);
  }
  struct Case {
    const char* name;
    weekday day;
    int h, m;
    int64_t expected;  // millis
  };
  // Takes 10 h 30 min, or 37800000 ms, off the frozen time. The expected values below are minutes
  // counted from this midnight.
  constexpr int64_t kMidnight = kNowMillis - (10 * 3600 + 30 * 60) * 1000LL;  // Thursday 00:00
  constexpr int64_t kDay = 86400000LL;
  // Each expected time is the asked minute plus one. For Thursday 18:30 that is 18 * 60 + 31 =
  // 1111 minutes after midnight. Wednesday lies six days ahead of Thursday, not one day back, so
  // its 00:00 becomes six days and one minute.
  const Case cases[] = {
      // Today although 09:00 has passed, one minute late: counted from 00:01.
      {"same weekday, passed", Thursday, 9, 0, kMidnight + (9 * 60 + 1) * 60000LL},
      {"same weekday, later", Thursday, 18, 30, kMidnight + (18 * 60 + 31) * 60000LL},
      {"next day", Friday, 8, 0, kMidnight + kDay + (8 * 60 + 1) * 60000LL},
      {"wraps the week", Wednesday, 0, 0, kMidnight + 6 * kDay + 60000LL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Builder().TargetTime(c.day, c.h, c.m).targetTime, c.expected) << c.name;
}

TEST_F(NotificationsTest, ScheduledReplacedAndListedAfterARestart) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  // Stops the test here if the plug-in is not registered, since the lines below dereference the
  // pointer.
  ASSERT_TRUE(Plugin());
  Builder(300, "Brumo", "First").DelaySeconds(3600).Build();
  Builder(301, "Brumo", "Other").DelaySeconds(7200).RepeatDays(1).Build();
  Builder(300, "Brumo", "Second").DelaySeconds(60).Build();  // same id: replaces

  // The first schedule cancelled the obsolete ones, once per installation.
  EXPECT_EQ(Plugin()->CallCount("cancelObsoleteNotifications"), 1u);
  // The flag is kept in the preferences and not in the service, which is how the check after the
  // restart below can still find it.
  EXPECT_EQ(platform::Prefs::GetInt("ObsoleteNotifications", 0), 1);
  // All three builds reach the plug-in, even the one with the repeated id. Replacing is therefore
  // seen in the saved list, not in the number of calls.
  const auto init = Plugin()->CallsTo("initNotification");
  ASSERT_EQ(init.size(), 3u);
  EXPECT_TRUE(init[0].args[0].AsObject());  // the activity leads
  EXPECT_EQ(nlohmann::json::parse(init[2].args[1].AsString())["message"], "Second");

  Restart();
  // Id 300 shows 10:30 plus 60 seconds, from its second build, and 301 shows 10:30 plus two hours.
  // The "?" stands for no answer at all, so it can't be confused with an empty list.
  EXPECT_EQ(NativeNotifications::GetAllNotifications().value_or("?"),
            "300 \"Brumo\" | Second at 2026-12-24 10:31:00 UTC\n"
            "301 \"Brumo\" | Other at 2026-12-24 12:30:00 UTC every 86400 s");
  NativeNotifications::CancelById(301);
  EXPECT_EQ(NativeNotifications::GetAllNotifications().value_or("?"),
            "300 \"Brumo\" | Second at 2026-12-24 10:31:00 UTC");
  // After the restart the preference still says the obsolete ones are gone.
  Builder(302, "Brumo", "Third").DelaySeconds(1).Build();
  // Restart registered a new fake, so this counts calls of the second run only. The build of 302
  // just before would have triggered the cancelling had the preference been lost.
  EXPECT_EQ(Plugin()->CallCount("cancelObsoleteNotifications"), 0u);
  // On the phone, a start without an intent gives an empty string; the desktop test below gets no
  // value at all.
  EXPECT_EQ(NativeNotifications::GetLaunchIntent().value_or("?"), "");
  EXPECT_FALSE(w.log().Contains("NativeNotifications"));
}

TEST_F(NotificationsTest, ObsoleteOnesAreDroppedAndACorruptFileStartsEmpty) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  // The target is 10:29:50, already past. The cancelling that comes with the first build runs
  // before this entry is stored, so the entry survives until the explicit call below.
  Builder(1, "a", "past").DelaySeconds(-10).Build();  // first build: obsolete cancelled before it
  Builder(2, "a", "past, repeating").DelaySeconds(-10).RepeatDays(1).Build();
  // Drops entry 1, which is past and never comes again. Entry 2 is just as late but repeats daily,
  // so it stays.
  NativeNotifications::CancelObsoleteNotifications();
  EXPECT_EQ(NativeNotifications::GetAllNotifications().value_or("?"),
            "2 \"a\" | past, repeating at 2026-12-24 10:29:50 UTC every 86400 s");

  { std::ofstream(Kelto::NotificationPluginFake::FilePath()) << "{\"half\": [1, 2"; }
  // An empty string, not "?", shows that the plug-in still answered: a damaged file counts as an
  // empty list and does not switch the plug-in off.
  EXPECT_EQ(NativeNotifications::GetAllNotifications().value_or("?"), "");
  EXPECT_EQ(w.log().Count("are unreadable"), 1);
  // The unreadable content is set aside under another name, so the next save does not destroy it.
  EXPECT_TRUE(std::filesystem::exists(Kelto::NotificationPluginFake::FilePath() + ".corrupt"));
  Builder(3, "a", "after").DelaySeconds(5).Build();  // the plug-in still works
  EXPECT_EQ(NativeNotifications::GetAllNotifications().value_or("?"),
            "3 \"a\" | after at 2026-12-24 10:30:05 UTC");
}

// Neither a delay nor a target time is given, so Build logs the refusal and returns before the
// plug-in's schedule method is called.
TEST_F(NotificationsTest, ABuilderWithoutTimeIsRefused) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  Builder(5, "t", "m").Build();
  EXPECT_TRUE(
      w.log().Contains("NativeNotifications: Unable to build a notification without target time."));
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 0u);
}

TEST_F(NotificationsTest, AFailingPluginIsSwitchedOffForTheRun) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  // Replaces the answer of this one method on the current fake; Restart below registers a new fake
  // without it.
  Plugin()->On("getAllSavedNotificationsString",
               [](const platform::JavaArgs&) -> platform::JavaValue {
                 throw platform::JavaException("java.lang.IllegalStateException: no storage");
               });
  // The Java exception does not reach the caller. It is logged with the method name and the number
  // of arguments, and the caller gets no value.
  EXPECT_FALSE(NativeNotifications::GetAllNotifications());
  EXPECT_TRUE(w.log().Contains(
      "NativeNotifications: Exeption in method getAllSavedNotificationsString with 1 args"));
  EXPECT_TRUE(w.log().Contains("no storage"));
  Builder(9, "t", "m").DelaySeconds(5).Build();
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 0u);  // off for the rest of the run

  // Begins a new run, because the service is still switched off from the failure above. The class
  // has to be removed after this call, as Restart registers the phone's fakes again.
  Restart();
  platform::JavaBridge::UnregisterClass(Kelto::AndroidNotification::native_android_class_name);
  NativeNotifications::CancelAllNotifications();
  // The second call must stay silent: the log is expected to hold the missing class once, not once
  // per call.
  NativeNotifications::CancelAllNotifications();
  EXPECT_EQ(w.log().Count("NativeNotifications: com.vizirezavode.notification.Notification class "
                          "not found"),
            1);
}

TEST_F(NotificationsTest, OnTheDesktopNothingHappens) {
  testing_support::FrameworkWorld w;
  // The pointer form of dynamic_cast gives null on a mismatch, so this checks which implementation
  // was chosen for the default world.
  EXPECT_NE(dynamic_cast<Kelto::NotSupportedNotification*>(&NativeNotifications::instance()),
            nullptr);
  Builder(5, "t", "m").DelaySeconds(5).Build();
  NativeNotifications::CancelAllNotifications();
  // The desktop gives no value, where a phone with nothing scheduled gives an empty string.
  EXPECT_FALSE(NativeNotifications::GetAllNotifications());
  EXPECT_FALSE(NativeNotifications::GetLaunchIntent());
  EXPECT_FALSE(std::filesystem::exists(Kelto::NotificationPluginFake::FilePath()));
  EXPECT_FALSE(w.log().Contains("NativeNotifications:"));
}

TEST_F(NotificationsTest, TheDeveloperMenuHooks) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  std::string label;
  std::function<void()> action;
  // The hook receives the button's label and action instead of drawing a menu. The action is kept
  // so that the test can press the button itself.
  NativeNotifications::AddTestButtonToHiddenMenu([&](std::string_view l, std::function<void()> a) {
    label = l;
    action = std::move(a);
  });
  EXPECT_EQ(label, "Test Push");
  ASSERT_TRUE(action);
  // Pressing the button schedules a notification ten seconds ahead, 10:30:10, and asks the
  // application to quit. Both effects are checked below.
  action();
  EXPECT_TRUE(platform::Device::quitRequested());
  std::string report = "Build: 1\n";
  // The list is appended to the caller's text with a closing line break; what was there before is
  // kept.
  NativeNotifications::AddActiveNotificationInfoToHiddenMenu(report);
  EXPECT_EQ(report, "Build: 1\n10020 \"Test Title\" | Test message at 2026-12-24 10:30:10 UTC\n");
}

// The scene component: tomorrow at the configured minute, text by language.
class NotificationBuilderTest : public NotificationsTest {
 protected:
  // Gives back a component that is ready but not yet scheduled; the test calls Build itself. The
  // reference belongs to the game object.
  static Kelto::NotificationBuilder& Make(testing_support::FrameworkWorld& w, int id,
                                          int64_t repeat,
                                          std::vector<Kelto::LocalizedNotify> texts) {
    (void)w;
    auto& o = platform::GameObject::Create("Reminder");
    auto& b = o.AddComponent<Kelto::NotificationBuilder>();
    // Switches off the component's own delayed build, so that the calls counted are those the test
    // makes.
    b.awakeBuild = false;
    b.info = Builder(id, "", "");
    // Here the target is a minute of the day, 18 * 60 = 1080, and not milliseconds since the epoch
    // as in a plain Builder. Build turns it into tomorrow's 18:00.
    b.info.targetTime = 18 * 60;
    b.info.repeatRate = repeat;
    b.localizedText = std::move(texts);
    return b;
  }
  static nlohmann::json LastScheduled() {
    auto calls = Plugin()->CallsTo("initNotification");
    // With no call recorded, a null JSON value is returned, so a comparison with an expected title
    // fails instead of reading past an empty list.
    if (calls.empty()) return {};
    return nlohmann::json::parse(calls.back().args[1].AsString());
  }
};

TEST_F(NotificationBuilderTest, TextFallsBackToEnglishThenTheFirstEntry) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  struct Case {
    const char* locale;
    std::vector<Kelto::LocalizedNotify> texts;
    std::string expected;
  };
  // The order of the texts matters. English stands first in the Russian case and second in the
  // first German case, so neither result could come from simply taking the first entry. The last
  // case has no English text, which leaves the first entry.
  const std::vector<Case> cases = {
      {"ru_RU.UTF-8", {{10, "en", "m"}, {30, "ru", "m"}}, "ru"},
      {"de_DE.UTF-8", {{30, "ru", "m"}, {10, "en", "m"}}, "en"},
      {"de_DE.UTF-8", {{30, "ru", "m"}, {4, "other", "m"}}, "ru"},
  };
  for (const Case& c : cases) {
    w.SetLocale(c.locale);
    // The repeat rate is 0, so using id 40 in every round is no obstacle: only repeating
    // notifications are held to one schedule.
    Make(w, 40, 0, c.texts).Build();
    EXPECT_EQ(LastScheduled()["title"], c.expected) << c.locale;
    // Tomorrow 18:00 local (UTC here).
    EXPECT_EQ(LastScheduled()["targetTime"], kTomorrowSix);
  }
  // With no texts there is not even a first entry to fall back on, and the component logs that
  // instead of failing.
  Make(w, 41, 0, {}).Build();
  EXPECT_TRUE(w.log().Contains("NotificationBuilder: localized text for not found."));
}

TEST_F(NotificationBuilderTest, ARepeatingOneIsScheduledOncePerInstallation) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  // Two separate components share id 50, so what stops the second schedule is the stored
  // preference, not the state of one component.
  Make(w, 50, 86400000, {{10, "en", "m"}}).Build();
  Make(w, 50, 86400000, {{10, "en", "m"}}).Build();
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 1u);
  EXPECT_EQ(platform::Prefs::GetString("BuildNotify_50", ""), "1");
  Make(w, 51, 0, {{10, "en", "m"}}).Build();
  Make(w, 51, 0, {{10, "en", "m"}}).Build();
  // One call came from id 50 and two from id 51, which makes three.
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 3u);  // one-off: every visit
}

TEST_F(NotificationBuilderTest, OnTheCreatedComponentTheBuildComesThreeSecondsLater) {
  testing_support::FrameworkWorld w(Phone());
  Freeze();
  auto& o = platform::GameObject::Create("Reminder");
  // The object is inactive while the component is filled in, so the automatic build starts only
  // once the id, time and text are set. awakeBuild keeps its default here.
  o.SetActive(false);
  auto& b = o.AddComponent<Kelto::NotificationBuilder>();
  b.info = Builder(60, "", "");
  b.info.targetTime = 60;
  b.localizedText = {{10, "en", "m"}};
  o.SetActive(true);
  platform::Destroy(&o);  // the call outlives the component
  // The two steps lie on either side of the three-second delay: 2.5 seconds is too early, and 3.5
  // in total is past it.
  w.StepSeconds(2.5f);
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 0u);
  w.StepSeconds(1);
  EXPECT_EQ(Plugin()->CallCount("initNotification"), 1u);
}

}  // namespace

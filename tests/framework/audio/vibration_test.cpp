// Vibration through the phone's plug-in, its setting and its failures.
#include "audio/vibration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/prefs/prefs.h"
#include "tests/common/world.h"

namespace {

using Kelto::Vibration;
using platform::JavaBridge;

// Vibration keeps its setting, plug-in state and listeners in statics, so the fixture resets them
// on both sides of a test; otherwise one test's listener could be called in another with dangling
// references.
class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override { Vibration::Reset(); }
  void TearDown() override { Vibration::Reset(); }
  static testing_support::WorldOptions Phone() {
    testing_support::WorldOptions o;
    o.profile = platform::Profile::Phone;
    return o;
  }
  // Gives null when no class is registered under the name or when the registered one is not a
  // fake. Call it after the world is built, since the phone profile provides the class.
  static std::shared_ptr<platform::FakeJavaClass> Plugin() {
    return std::dynamic_pointer_cast<platform::FakeJavaClass>(
        JavaBridge::FindClass(Vibration::native_android_class_name));
  }
};

TEST_F(VibrationTest, OnThePhoneThePluginGetsEachCallWithItsArguments) {
  testing_support::World w(Phone());
  auto plugin = Plugin();
  ASSERT_TRUE(plugin);
  EXPECT_TRUE(Vibration::IsEnabled());  // first start: on without a stored value
  Vibration::Vibrate(200);
  Vibration::VibratePattern({0, 100, 50, 100});
  Vibration::Cancel();
  const auto calls = plugin->calls();
  // The size is asserted, not just expected, because the indexing below would run past the end of
  // a shorter list.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, "Vibrate");
  // The duration crosses the bridge as a 64-bit integer and the pattern as a long array, so the
  // expected values are built with those exact types.
  EXPECT_EQ(calls[0].args, platform::JavaArgs{platform::JavaValue(int64_t{200})});
  EXPECT_EQ(calls[1].method, "VibratePattern");
  EXPECT_EQ(
      calls[1].args,
      platform::JavaArgs{platform::JavaValue(platform::JavaValue::LongArray{0, 100, 50, 100})});
  EXPECT_EQ(calls[2].method, "Stop");
  EXPECT_TRUE(calls[2].args.empty());
  EXPECT_FALSE(w.log().Contains("Vibration"));
}

TEST_F(VibrationTest, TheSettingSwitchesCallsOffAndPersistsOnlyWhenSaved) {
  testing_support::World w(Phone());
  auto plugin = Plugin();
  std::vector<bool> told;
  Vibration::OnVibroEnabled += [&](bool on) { told.push_back(on); };

  Vibration::SetEnabled(false);  // this run only
  Vibration::Vibrate(100);
  EXPECT_EQ(plugin->CallCount("Vibrate"), 0u);
  EXPECT_FALSE(platform::Prefs::HasKey("vibroEnabled"));
  // Reset drops the in-memory setting. Nothing was stored by the call without the save flag, so
  // the next query falls back to on.
  Vibration::Reset();  // a restart
  EXPECT_TRUE(Vibration::IsEnabled());

  Vibration::SetEnabled(false, true);
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(platform::Prefs::GetInt("vibroEnabled", -1), 0);
  Vibration::Reset();
  EXPECT_FALSE(Vibration::IsEnabled());
  Vibration::Vibrate(100);
  EXPECT_EQ(plugin->CallCount("Vibrate"), 0u);
  Vibration::SetEnabled(true, true);
  Vibration::Vibrate(100);
  EXPECT_EQ(plugin->CallCount("Vibrate"), 1u);
  // Three changes were made, but only the first, false, came before Reset removed the listener.
  EXPECT_EQ(told, (std::vector<bool>{false}));  // the restart dropped the listener
}

TEST_F(VibrationTest, OnTheDesktopNothingIsCalled) {
  testing_support::World w;
  EXPECT_FALSE(JavaBridge::FindClass(Vibration::native_android_class_name));
  EXPECT_FALSE(Vibration::IsAllowPlatform(platform::RuntimePlatform::LinuxPlayer));
  EXPECT_TRUE(Vibration::IsAllowPlatform(platform::RuntimePlatform::Android));
  Vibration::Vibrate(100);
  Vibration::Cancel();
  EXPECT_EQ(Vibration::valid_state, Vibration::code_unknown);  // not even read
  EXPECT_FALSE(Vibration::native_android_class);
}

TEST_F(VibrationTest, APluginFailureSwitchesVibrationOffForTheRun) {
  struct Case {
    const char* what;
    bool register_broken;  // else: no class at all
    bool logged;
  };
  for (const Case c : {Case{"plug-in throws", true, true}, Case{"class missing", false, false}}) {
    SCOPED_TRACE(c.what);
    Vibration::Reset();
    testing_support::World w(Phone());
    // The phone world comes with a working plug-in, so it is taken out first; the case then puts
    // in a fake without any methods set up, or leaves the name unregistered.
    JavaBridge::UnregisterClass(Vibration::native_android_class_name);
    if (c.register_broken)
      JavaBridge::RegisterClass(Vibration::native_android_class_name,
                                std::make_shared<platform::FakeJavaClass>(
                                    std::string(Vibration::native_android_class_name)));
    Vibration::Vibrate(100);
    // The first call finds out that the plug-in is unusable and remembers it, whether the class is
    // missing or its call fails. Only the failing call is logged.
    EXPECT_EQ(Vibration::valid_state, Vibration::code_invalid);
    EXPECT_EQ(w.log().Contains("Vibration: com.vizirezavode.nativevibration.Vibration class not "
                               "found!"),
              c.logged);
    EXPECT_FALSE(Vibration::IsEnabled());

    std::vector<bool> told;
    Vibration::OnVibroEnabled += [&](bool on) { told.push_back(on); };
    // Storing the preference and telling listeners do not depend on the plug-in: 1 is saved and
    // true is reported, yet IsEnabled stays false because the invalid state outweighs the setting.
    Vibration::SetEnabled(true, true);
    EXPECT_EQ(platform::Prefs::GetInt("vibroEnabled", -1), 1);
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_FALSE(Vibration::IsEnabled());
    w.log().Clear();
    Vibration::Vibrate(100);  // no second report
    EXPECT_FALSE(w.log().Contains("Vibration"));
    // The listener holds a reference to this iteration's vector, so it must be gone before the
    // vector is destroyed.
    Vibration::OnVibroEnabled.Clear();
  }
}

TEST_F(VibrationTest, AFailingSettingListenerIsLogged) {
  testing_support::World w;
  // The exception must stay inside SetEnabled: the new value is kept and the message goes to the
  // log instead of the caller.
  Vibration::OnVibroEnabled += [](bool) { throw std::runtime_error("toggle broke"); };
  Vibration::SetEnabled(false);
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_TRUE(w.log().Contains("toggle broke"));
}

}  // namespace

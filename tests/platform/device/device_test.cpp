/*
 * Drives the static Device through its setters and checks what its getters, events and backend
 * report. The state is global, so the fixtures reset it around each test, and several tests reset
 * it again midway to show what a new device forgets: listeners, backend and the quit mark. Screen
 * size, safe area and orientation are tested together because a change of one recalculates the
 * others. The path tests add a scratch directory and replaced environment variables, so that
 * folders created by reading a path stay out of the real home.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/url_launcher.h"
#include "tests/common/log_capture.h"
#include "tests/platform/device/device_fixture.h"

namespace {

using device_test::DesktopDevice;
using device_test::PhoneDevice;
using platform::Device;
using platform::Rect;
using platform::ScreenOrientation;

TEST(DeviceProfile, NamesRoundTrip) {
  EXPECT_EQ(platform::ParseProfile("desktop"), platform::Profile::Desktop);
  EXPECT_EQ(platform::ParseProfile("phone"), platform::Profile::Phone);
  // Names match by exact case, and an unknown or empty name gives nullopt instead of a default
  // profile.
  EXPECT_EQ(platform::ParseProfile("Phone"), std::nullopt);
  EXPECT_EQ(platform::ParseProfile(""), std::nullopt);
  EXPECT_EQ(platform::ToString(platform::Profile::Phone), "phone");
  EXPECT_EQ(platform::ParseRuntimePlatform(platform::ToString(platform::RuntimePlatform::Android)),
            platform::RuntimePlatform::Android);
}

TEST_F(DesktopDevice, ProfilesDecidePlatformAndDefaults) {
  EXPECT_EQ(Device::platform(), platform::RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Device::isMobilePlatform());
  EXPECT_EQ(Device::internetReachability(),
            platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Device::identifier(), "com.vizirezavode.brumo");
  EXPECT_EQ(Device::productName(), "Brumo");
  EXPECT_EQ(Device::sleepTimeout(), Device::kSystemSetting);
  EXPECT_GE(Device::processorCount(), 1);
  EXPECT_EQ(Device::qualityLevel(), 2);

  // Resetting to another profile swaps platform and defaults in one go; nothing set under the
  // desktop profile is needed first.
  Device::Reset(platform::Profile::Phone);
  EXPECT_EQ(Device::platform(), platform::RuntimePlatform::Android);
  EXPECT_TRUE(Device::isMobilePlatform());
  EXPECT_EQ(Device::processorCount(), 8);  // the simulated phone, whatever the host
  EXPECT_EQ(Device::qualityLevel(), 1);
}

// The casts pin the numeric values 0, 1 and 2, so reordering the enumerators fails here even
// though comparisons by name would still pass.
TEST_F(DesktopDevice, ReachabilityIsSettableAndKeepsItsNumbers) {
  Device::SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(static_cast<int>(Device::internetReachability()), 1);
  Device::SetInternetReachability(platform::NetworkReachability::NotReachable);
  EXPECT_EQ(static_cast<int>(Device::internetReachability()), 0);
  Device::Reset(platform::Profile::Desktop);
  EXPECT_EQ(static_cast<int>(Device::internetReachability()), 2);
}

// The request is cut by its edges, not just moved inside. For {-20, -10, 300, 200} the right edge
// is 280 and the other far edge 190, so clamping the origin to 0 leaves 280 by 190. A request
// starting at 800 with width 400 keeps the 200 up to the screen's edge, and a negative width
// becomes 0.
TEST_F(DesktopDevice, SafeAreaIsClampedToTheScreen) {
  Device::SetScreenSize(1000, 500);
  EXPECT_EQ(Device::safeArea(), Rect(0, 0, 1000, 500));  // full screen by default
  struct Case {
    Rect requested;
    Rect expected;
  };
  const Case cases[] = {
      {{50, 0, 900, 500}, {50, 0, 900, 500}},       {{-20, -10, 300, 200}, {0, 0, 280, 190}},
      {{800, 400, 400, 400}, {800, 400, 200, 100}}, {{-100, 0, 2000, 800}, {0, 0, 1000, 500}},
      {{1200, 600, 10, 10}, {1000, 500, 0, 0}},  // outside: empty at the corner
      {{100, 100, -50, 20}, {100, 100, 0, 20}},
  };
  for (const Case& c : cases) {
    Device::SetSafeArea(c.requested);
    EXPECT_EQ(Device::safeArea(), c.expected) << c.requested.x << "," << c.requested.y << " "
                                              << c.requested.width << "x" << c.requested.height;
  }
}

// What is kept is the distance to each edge, not the rectangle. At 1200x600 the width is 1200 - 40
// - 60 = 1100 and the height 600 - 10 - 20 = 570. At 80x25 both differences fall below zero (-20
// and -5) and are shown as 0, while the stored insets stay as they were, so growing back restores
// the first rectangle.
TEST_F(DesktopDevice, SafeAreaKeepsItsInsetsAcrossResizes) {
  Device::SetScreenSize(1000, 500);
  Device::SetSafeArea({40, 10, 900, 470});  // insets l40 b10 r60 t20
  Device::SetScreenSize(1200, 600);
  EXPECT_EQ(Device::safeArea(), Rect(40, 10, 1100, 570));
  Device::SetScreenSize(80, 25);  // too small for the insets: clamped, never negative
  EXPECT_EQ(Device::safeArea(), Rect(40, 10, 0, 0));
  Device::SetScreenSize(1000, 500);  // and back: the insets were kept
  EXPECT_EQ(Device::safeArea(), Rect(40, 10, 900, 470));
}

// Setting the size the device already has, or a safe area equal to the full screen, counts as no
// change. The two real changes raise one event each.
TEST_F(DesktopDevice, ScreenChangedIsRaisedOncePerChange) {
  int raised = 0;
  Device::screenChanged() += [&] { ++raised; };
  Device::SetScreenSize(1280, 720);  // unchanged
  Device::SetSafeArea({0, 0, 1280, 720});
  EXPECT_EQ(raised, 0);
  Device::SetScreenSize(800, 600);
  Device::SetSafeArea({10, 0, 780, 600});
  EXPECT_EQ(raised, 2);
  // The reset itself raises nothing here, as the count stays at 2. Dropping the listeners also
  // matters because this one refers to a local variable of the test.
  Device::Reset(platform::Profile::Desktop);  // listeners go with the old device
  Device::SetScreenSize(640, 480);
  EXPECT_EQ(raised, 2);
}

// Until the game asks for an orientation, it is derived from width against height. An explicit
// request then wins over the shape: the window is still 720x1280 when LandscapeRight is reported.
TEST_F(DesktopDevice, DesktopOrientationFollowsTheWindowShape) {
  EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeLeft);
  Device::SetScreenSize(720, 1280);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Device::screenWidth(), 720);  // a window is not turned
  Device::orientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Device::requestedOrientation(), ScreenOrientation::LandscapeRight);
}

// The notch takes 90 of the 2340 pixels along the long side, leaving 2250, and must stay on the
// same physical edge as the screen turns. The rectangle's y grows upwards, so a notch at the top
// leaves y at 0 and shortens the height, while one at the bottom moves y to 90.
TEST_F(PhoneDevice, TurningToPortraitSwapsTheScreenAndTurnsTheSafeArea) {
  ASSERT_EQ(Device::orientation(), ScreenOrientation::LandscapeLeft);
  ASSERT_EQ(Device::screenWidth(), 2340);
  // A notch on the natural top edge, which landscape left shows on the left.
  Device::SetSafeArea({90, 0, 2250, 1080});
  int raised = 0;
  Device::screenChanged() += [&] { ++raised; };

  Device::orientation(ScreenOrientation::Portrait);
  // Width, height and safe area all change in this turn, but listeners hear of it once.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Device::screenWidth(), 1080);
  EXPECT_EQ(Device::screenHeight(), 2340);
  EXPECT_EQ(Device::safeArea(), Rect(0, 0, 1080, 2250));  // notch at the top

  Device::orientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Device::safeArea(), Rect(0, 0, 2250, 1080));  // notch on the right
  Device::orientation(ScreenOrientation::PortraitUpsideDown);
  EXPECT_EQ(Device::safeArea(), Rect(0, 90, 1080, 2250));  // notch at the bottom
}

TEST_F(PhoneDevice, AutoRotationFollowsTheDeviceOnlyWhereAllowed) {
  // Default: auto-rotation between the two landscapes only.
  Device::SetDeviceOrientation(platform::DeviceOrientation::Portrait);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Device::screenWidth(), 2340);
  Device::SetDeviceOrientation(platform::DeviceOrientation::LandscapeRight);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeRight);
  // Lying flat names no screen direction, so the last orientation stays.
  Device::SetDeviceOrientation(platform::DeviceOrientation::FaceUp);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::LandscapeRight);

  Device::autorotateToPortrait(true);
  // The same device turn that was ignored at the start of the test now takes effect, because
  // portrait has been allowed in between.
  Device::SetDeviceOrientation(platform::DeviceOrientation::Portrait);
  EXPECT_EQ(Device::orientation(), ScreenOrientation::Portrait);
  Device::autorotateToPortrait(false);  // no longer allowed: back to an allowed one
  // The test leaves open which of the two landscapes is chosen. The request itself stays
  // AutoRotation throughout; only the resulting orientation moves.
  EXPECT_TRUE(platform::IsLandscape(Device::orientation()));
  EXPECT_EQ(Device::requestedOrientation(), ScreenOrientation::AutoRotation);
}

// The limits come from the current list of names: three by default, so 7 becomes 2 and -1 becomes
// 0. Replacing the list clamps the current level again, which takes 3 down to 0 when one name is
// left. An empty list would leave no valid level, so the old list stays.
TEST_F(DesktopDevice, QualityLevelIsClampedToTheNames) {
  Device::SetQualityLevel(7);
  EXPECT_EQ(Device::qualityLevel(), 2);
  Device::SetQualityLevel(-1);
  EXPECT_EQ(Device::qualityLevel(), 0);
  Device::SetQualityLevelNames({"Fast", "Good", "Beautiful", "Fantastic"});
  Device::SetQualityLevel(3);
  EXPECT_EQ(Device::qualityLevel(), 3);
  Device::SetQualityLevelNames({"Only"});
  EXPECT_EQ(Device::qualityLevel(), 0);
  Device::SetQualityLevelNames({});  // refused
  EXPECT_EQ(Device::qualityLevelNames(), std::vector<std::string>{"Only"});
}

// Keeps the arguments in call order, so a test sees how often the device called as well as with
// what.
class RecordingBackend : public platform::DeviceBackend {
 public:
  void OrientationChanged(ScreenOrientation o) override { orientations.push_back(o); }
  void SleepTimeoutChanged(int t) override { timeouts.push_back(t); }
  void QualityLevelChanged(int level, bool expensive) override {
    qualities.emplace_back(level, expensive);
  }
  std::vector<ScreenOrientation> orientations;
  std::vector<int> timeouts;
  std::vector<std::pair<int, bool>> qualities;
};

TEST_F(PhoneDevice, BackendFollowsTheGamesRequests) {
  RecordingBackend backend;
  Device::SetBackend(&backend);
  Device::sleepTimeout(Device::kNeverSleep);
  // Repeats the value already set, so the backend must not hear of it a second time.
  Device::sleepTimeout(Device::kNeverSleep);
  Device::orientation(ScreenOrientation::Portrait);
  Device::SetQualityLevel(0, false);
  EXPECT_EQ(backend.timeouts, std::vector<int>{Device::kNeverSleep});
  EXPECT_EQ(backend.orientations, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
  EXPECT_EQ(backend.qualities, (std::vector<std::pair<int, bool>>{{0, false}}));
  // The device holds a pointer to a local object, so the reset has to drop it while that object
  // still exists.
  Device::Reset(platform::Profile::Phone);
  EXPECT_EQ(Device::backend(), nullptr);
}

// A new device counts as running and focused, which is why the first SetApplicationPaused(false)
// is silent and the first loss of focus is not.
TEST_F(DesktopDevice, ApplicationPauseAndFocusAreRaisedOnChangesOnly) {
  std::vector<bool> pauses;
  Device::applicationPauseChanged() += [&](bool p) { pauses.push_back(p); };
  Device::SetApplicationPaused(false);
  Device::SetApplicationPaused(true);
  Device::SetApplicationPaused(true);
  Device::SetApplicationPaused(false);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  int focus = 0;
  Device::applicationFocusChanged() += [&](bool) { ++focus; };
  Device::SetApplicationFocused(false);
  EXPECT_FALSE(Device::applicationFocused());
  EXPECT_EQ(focus, 1);
}

// Gives each test a scratch directory named after the process id, so test binaries running side by
// side do not share it.
class DevicePaths : public DesktopDevice {
 protected:
  void SetUp() override {
    root_ =
        std::filesystem::temp_directory_path() / ("brumo-device-test-" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left, since a test below
    // expects its folder to be absent.
    std::filesystem::remove_all(root_);
    DesktopDevice::SetUp();
  }
  void TearDown() override {
    // By now the ScopedEnv locals of the test body are gone, so this reset happens with the
    // original environment restored.
    DesktopDevice::TearDown();
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
};

// The getter creates the folder, not the reset: it is absent after Reset and present once the path
// has been read. The application's own folder name is added below the XDG directory.
TEST_F(DevicePaths, XdgDirectoriesAreUsedAndCreatedWhenRead) {
  device_test::ScopedEnv data("XDG_DATA_HOME", (root_ / "data").string());
  device_test::ScopedEnv cache("XDG_CACHE_HOME", (root_ / "cache").string());
  Device::Reset(platform::Profile::Desktop);
  std::filesystem::path expected = root_ / "data" / "brumo";
  EXPECT_FALSE(std::filesystem::exists(expected));
  EXPECT_EQ(Device::persistentDataPath(), expected.string());
  EXPECT_TRUE(std::filesystem::is_directory(expected));
  EXPECT_EQ(Device::temporaryCachePath(), (root_ / "cache" / "brumo").string());
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "cache" / "brumo"));
}

// The XDG rules ask for absolute paths, so a relative value is treated like an unset one. HOME
// points into the scratch directory because reading these paths creates folders.
TEST_F(DevicePaths, RelativeXdgValuesFallBackToHome) {
  device_test::ScopedEnv home("HOME", root_.string());
  device_test::ScopedEnv data("XDG_DATA_HOME", "relative/data");
  device_test::ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
  Device::Reset(platform::Profile::Desktop);
  EXPECT_EQ(Device::persistentDataPath(), (root_ / ".local/share/brumo").string());
  EXPECT_EQ(Device::temporaryCachePath(), (root_ / ".cache/brumo").string());
}

TEST_F(DevicePaths, OverridesWin) {
  Device::SetPersistentDataPath((root_ / "prefs").string());
  Device::SetStreamingAssetsPath("/nonexistent/assets");
  // An override is used as given, without the application folder that the XDG paths get.
  EXPECT_EQ(Device::persistentDataPath(), (root_ / "prefs").string());
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "prefs"));
  EXPECT_EQ(Device::streamingAssetsPath(), "/nonexistent/assets");
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/assets"));  // content is never created
}

// The scheme must be one of http, https, mailto or market, in either case of letters. A bare
// scheme, an address without one, and an address with a space or line break inside are refused.
TEST(UrlFilter, OnlyWebMailAndStoreAddressesLeave) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/policy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:parents@example.org", true},
      {"market://details?id=com.vizirezavode.brumo", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://x", false},
      {"--help", false},
      {"example.org", false},
      {"https:", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--x", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(platform::IsExternallyOpenableUrl(url), allowed) << url;
  }
}

TEST_F(DesktopDevice, OpenUrlRecordsAlwaysAndLaunchesOnlyWhenAllowed) {
  std::vector<std::string> launched;
  // The launcher is installed before external opening is switched on, so an empty list below shows
  // that the switch, not a missing launcher, held the address back.
  Device::SetUrlLauncher([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  Device::OpenURL("https://example.org/a");  // headless default: recorded only
  EXPECT_EQ(Device::lastOpenedUrl(), "https://example.org/a");
  EXPECT_TRUE(launched.empty());

  Device::SetOpenUrlExternally(true);
  // The capture has to exist before the refused address is opened, or its warning would be missed.
  testing_support::LogCapture log;
  Device::OpenURL("file:///etc/passwd");
  Device::OpenURL("market://details?id=x");
  EXPECT_EQ(launched, std::vector<std::string>{"market://details?id=x"});
  EXPECT_EQ(log.Count(platform::LogLevel::Warning, "file:///etc/passwd"), 1);
  // One address from before the switch and two after it: the refused one is recorded too.
  EXPECT_EQ(Device::openedUrls().size(), 3u);
  EXPECT_EQ(Device::lastOpenedUrl(), "market://details?id=x");
}

TEST_F(DesktopDevice, QuitCallsTheInstalledHandler) {
  Device::Quit();  // no handler: only marked
  EXPECT_TRUE(Device::quitRequested());
  Device::Reset(platform::Profile::Desktop);
  EXPECT_FALSE(Device::quitRequested());
  int calls = 0;
  Device::SetQuitHandler([&] { ++calls; });
  Device::Quit();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Device::quitRequested());
}

}  // namespace

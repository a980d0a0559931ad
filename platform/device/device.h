// The device the game runs on: screen, orientation, network, platform,
// application identity, storage paths, language, quality levels, system
// information, opening addresses and quitting.
//
// Folder face (platform/device):
// - `Device` (this header): a static class over one process-wide state.
// - `Input` (input.h): keys and pointers per frame; key codes in key_code.h.
// - `JavaBridge` (java_bridge.h): the simulated phone's Java classes, with
//   `FakeJavaClass` (fake_java_class.h) to build them.
// - `DeviceBackend` (device_backend.h): what a window back end implements.
// Depends on platform/base, platform/object (events) and platform/log only.
//
// Lifetime: the boot code calls `Device::Reset(profile)` before anything else
// touches the device; tests call it in their fixtures. Reset restores every
// default of the profile and also drops what was installed on the device: the
// screen and application event listeners, the back end, the quit handler, the
// URL launcher, all registered Java classes (re-registering the phone's when
// the profile is `Phone`) and the input state. Before the first Reset the
// device is a desktop.
//
// Properties the game may change have a setter of the same name
// (`sleepTimeout(v)`); values only the platform changes have a `Set...` for the
// back end and for tests (`SetScreenSize`, `SetInternetReachability`).
//
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/device/device_backend.h"
#include "platform/device/device_language.h"
#include "platform/device/device_profile.h"
#include "platform/device/locale_name.h"
#include "platform/device/network_reachability.h"
#include "platform/device/screen_orientation.h"
#include "platform/device/system_info.h"
#include "platform/object/event.h"

namespace platform {

class Device {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  // Desktop: 1280x720 at 96 dpi, Linux, LAN. Phone: 2340x1080 at 420 dpi,
  // Android, LAN, a simulated phone's system information and Java classes.
  // Both: full-screen safe area, auto-rotation between the two landscapes,
  // sleep timeout from the system, the language from the environment.
  static void Reset(Profile profile);
  static Profile profile();
  static RuntimePlatform platform();
  static bool isMobilePlatform();

  // Not owned; null for none. Reset clears it.
  static void SetBackend(DeviceBackend* backend);
  static DeviceBackend* backend();

  // Screen, in pixels. The safe area is the part of the screen no cut-out or
  // system bar covers, origin at the bottom left. It is kept as insets from the
  // screen edges, so it survives resizes (clamped) and, on the phone, turns
  // with the screen.
  static int screenWidth();
  static int screenHeight();
  static void SetScreenSize(int width, int height);  // negative reads as 0
  static Rect safeArea();
  // Clamped to the screen; a rectangle outside it gives an empty area at the
  // nearest edge.
  static void SetSafeArea(Rect area);
  static float dpi();
  static void SetDpi(float dpi);
  // Raised after the size, the safe area or the shown orientation changed
  // (once per change, however many of them changed together).
  static Event<>& screenChanged();

  // Orientation. `orientation()` is what the screen shows now: with
  // `AutoRotation` requested it follows the device among the allowed
  // orientations (on the desktop, the window's shape). On the phone a change
  // between portrait and landscape swaps the screen's width and height.
  static ScreenOrientation orientation();
  static void orientation(ScreenOrientation value);
  static ScreenOrientation requestedOrientation();
  static bool autorotateToPortrait();
  static void autorotateToPortrait(bool value);
  static bool autorotateToPortraitUpsideDown();
  static void autorotateToPortraitUpsideDown(bool value);
  static bool autorotateToLandscapeLeft();
  static void autorotateToLandscapeLeft(bool value);
  static bool autorotateToLandscapeRight();
  static void autorotateToLandscapeRight(bool value);
  // How the device is held (the desktop: Unknown). Setting it simulates a rotation.
  static DeviceOrientation deviceOrientation();
  static void SetDeviceOrientation(DeviceOrientation value);

  // `kNeverSleep`, `kSystemSetting` (the default) or seconds.
  static int sleepTimeout();
  static void sleepTimeout(int value);

  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability value);

  // Application identity.
  static const std::string& identifier();  // "com.vizirezavode.brumo"
  static void SetIdentifier(std::string value);
  static const std::string& version();  // BRUMO_APP_VERSION when defined, else "1.0.0"
  static void SetVersion(std::string value);
  static const std::string& productName();  // "Brumo"
  static void SetProductName(std::string value);
  static const std::string& companyName();  // "Vizirezavode"
  static void SetCompanyName(std::string value);

  // The application went to the background (paused) or came back, and its
  // focus; reported by the back end, raised only on a change.
  static bool applicationPaused();
  static void SetApplicationPaused(bool paused);
  static Event<bool>& applicationPauseChanged();
  static bool applicationFocused();
  static void SetApplicationFocused(bool focused);
  static Event<bool>& applicationFocusChanged();

  // Storage. Player data: $XDG_DATA_HOME/brumo (default ~/.local/share/brumo);
  // caches: $XDG_CACHE_HOME/brumo (default ~/.cache/brumo); both created when
  // read (a failure is one warning line). Streaming assets, read-only content:
  // "streaming_assets" beside the executable, never created. The environment
  // is read at Reset; a relative XDG variable is ignored, as the XDG rules say.
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  static std::string temporaryCachePath();
  static void SetTemporaryCachePath(std::string path);
  static std::string streamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);

  // The device language as its lower-case ISO 639 code ("ru"; two letters
  // except for the few languages that have only a three-letter code, "fil").
  // On both profiles it comes from LC_ALL, LC_MESSAGES, LANG (the first that is
  // set); "C", "POSIX" or nothing give "en".
  static const std::string& systemLanguage();
  // With script and region ("zh_TW" keeps "TW").
  static const LocaleName& systemLocale();
  // The same language as the device's number.
  static DeviceLanguage deviceLanguage();
  // Any form `ParseLocale` reads: "ru", "pt_BR", "zh-Hant".
  static void SetSystemLanguage(std::string_view locale);

  // Quality levels: "Low", "Medium", "High" unless set; the desktop starts at
  // the highest, the phone at the middle one.
  static const std::vector<std::string>& qualityLevelNames();
  // An empty list is refused (there is always one level); the level is clamped.
  static void SetQualityLevelNames(std::vector<std::string> names);
  static int qualityLevel();
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

  // System information (system_info.h).
  static const SystemInfo& systemInfo();
  static void SetSystemInfo(SystemInfo info);
  static const std::string& deviceModel() { return systemInfo().deviceModel; }
  static const std::string& deviceName() { return systemInfo().deviceName; }
  static const std::string& operatingSystem() { return systemInfo().operatingSystem; }
  static const std::string& processorType() { return systemInfo().processorType; }
  static int processorCount() { return systemInfo().processorCount; }
  static int systemMemorySize() { return systemInfo().systemMemorySize; }
  static const std::string& graphicsDeviceName() { return systemInfo().graphicsDeviceName; }
  static void SetGraphicsDeviceName(std::string name);

  // Records the address; when opening externally is on (windowed runs; off by
  // default, so headless runs and tests never start a process) and the address
  // passes `IsExternallyOpenableUrl`, hands it to the launcher: `xdg-open`
  // unless a test installed its own. A refused address is one warning line.
  static void OpenURL(std::string_view url);
  static const std::string& lastOpenedUrl();
  static const std::vector<std::string>& openedUrls();
  static bool openUrlExternally();
  static void SetOpenUrlExternally(bool value);
  // Null restores `LaunchWithXdgOpen`.
  static void SetUrlLauncher(std::function<bool(const std::string&)> launcher);

  // The clipboard: what was last copied, handed to the window back end (the
  // system clipboard) when there is one; headless it stays in memory.
  static void SetClipboardText(std::string text);
  static const std::string& clipboardText();

  // Marks the quit and calls the handler the boot code installed (which ends
  // the frame loop); without a handler only the mark is set.
  static void SetQuitHandler(std::function<void()> handler);
  static void Quit();
  static bool quitRequested();
};

}  // namespace platform

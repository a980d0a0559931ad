/*
 * Holds the simulated device: screen, orientation, safe area, paths, locale, quality and
 * application state, all in one static State behind the static Device methods. Setters store a
 * value and, where others must react, raise an event or tell the optional backend. Inputs that
 * affect orientation pass through ResolveOrientation, which picks what to show, and
 * UpdateOrientation, which applies it. Reset replaces the whole state, so anything installed by
 * the caller has to be set after it.
 */
#include "platform/device/device.h"

#include "platform/device/phone_store.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/device/input.h"
#include "platform/device/java_bridge.h"
#include "platform/device/url_launcher.h"
#include "platform/log/log.h"

#ifndef BRUMO_APP_VERSION
// Used only when the build does not define a version.
#define BRUMO_APP_VERSION "1.0.0"
#endif

namespace platform {
namespace {

// Distances of the safe area from the screen edges, in pixels.
struct Insets {
  // The order left, bottom, right, top matters, since the code below fills this struct by
  // position.
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Insets&) const = default;
};

// The phone's natural frame is portrait. Landscape left is a quarter turn
// counter-clockwise: the natural top edge ends up on the left.
Insets FromNatural(Insets n, ScreenOrientation o) {
  // A notch of 80 at the natural top becomes left = 80 in landscape left and right = 80 in
  // landscape right.
  switch (o) {
    case ScreenOrientation::LandscapeLeft:
      return {n.top, n.left, n.bottom, n.right};
    case ScreenOrientation::LandscapeRight:
      return {n.bottom, n.right, n.top, n.left};
    case ScreenOrientation::PortraitUpsideDown:
      return {n.right, n.top, n.left, n.bottom};
    default:
      return n;
  }
}

// The exact inverse of FromNatural for the same orientation. Change both together, or the safe
// area drifts with each turn.
Insets ToNatural(Insets c, ScreenOrientation o) {
  switch (o) {
    case ScreenOrientation::LandscapeLeft:
      return {c.bottom, c.right, c.top, c.left};
    case ScreenOrientation::LandscapeRight:
      return {c.top, c.left, c.bottom, c.right};
    case ScreenOrientation::PortraitUpsideDown:
      return {c.right, c.top, c.left, c.bottom};
    default:
      return c;
  }
}

std::string HomeDirectory() {
  // A relative or empty HOME is ignored; the user database comes next and the temporary directory
  // last.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return std::filesystem::temp_directory_path().string();
}

// $VAR/brumo when VAR holds an absolute path, else ~/<fallback>/brumo.
std::string XdgDirectory(const char* variable, const char* fallback) {
  // With the variable unset, HOME=/home/me and the fallback .local/share, the result is
  // /home/me/.local/share/brumo.
  const char* value = std::getenv(variable);
  std::filesystem::path base = value != nullptr && *value == '/'
                                   ? std::filesystem::path(value)
                                   : std::filesystem::path(HomeDirectory()) / fallback;
  return (base / "brumo").string();
}

std::string ExecutableDirectory() {
  // The error code keeps both lookups from throwing; if the link cannot be read, the working
  // directory stands in.
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

struct State {
  Profile profile = Profile::Desktop;
  DeviceBackend* backend = nullptr;

  int width = 1280;
  int height = 720;
  // Stored as distances from the edges rather than as a rectangle, so they keep their meaning when
  // the screen is resized.
  Insets insets;
  float dpi = 96;
  Event<> screen_changed;

  // `requested` is what the caller asked for and may be AutoRotation; `shown` is the resolved
  // result and is always a concrete orientation.
  ScreenOrientation requested = ScreenOrientation::AutoRotation;
  ScreenOrientation shown = ScreenOrientation::LandscapeLeft;
  // Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight.
  std::array<bool, 4> autorotate = {false, false, true, true};
  DeviceOrientation device_orientation = DeviceOrientation::Unknown;

  int sleep_timeout = Device::kSystemSetting;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

  std::string identifier = "com.vizirezavode.brumo";
  std::string version = BRUMO_APP_VERSION;
  std::string product_name = "Brumo";
  std::string company_name = "Vizirezavode";

  bool paused = false;
  bool focused = true;
  Event<bool> pause_changed;
  Event<bool> focus_changed;

  std::string data_path;
  std::string cache_path;
  std::string streaming_path;
  // Limits a failing directory to one warning, although the path getters try to create it on every
  // call.
  bool data_path_warned = false;
  bool cache_path_warned = false;

  LocaleName locale;

  std::vector<std::string> quality_names = {"Low", "Medium", "High"};
  // An index into quality_names; the setters clamp it so that it always names an entry.
  int quality = 2;

  SystemInfo info;

  std::vector<std::string> opened_urls;
  std::string clipboard;
  std::string last_url;
  // While false, OpenURL only records addresses and launches nothing.
  bool open_externally = false;
  std::function<bool(const std::string&)> launcher;

  std::function<void()> quit_handler;
  bool quit_requested = false;
};

State MakeState(Profile profile) {
  State s;
  s.profile = profile;
  s.data_path = XdgDirectory("XDG_DATA_HOME", ".local/share");
  s.cache_path = XdgDirectory("XDG_CACHE_HOME", ".cache");
  s.streaming_path = (std::filesystem::path(ExecutableDirectory()) / "streaming_assets").string();
  s.locale = LocaleFromEnvironment();
  if (profile == Profile::Phone) {
    // The phone starts wide, which agrees with the LandscapeLeft default of `shown`; the later
    // swap of width and height relies on the two agreeing.
    s.width = 2340;
    s.height = 1080;
    s.dpi = 420;
    s.device_orientation = DeviceOrientation::LandscapeLeft;
    s.quality = 1;
    s.info = SimulatedPhoneSystemInfo();
  } else {
    s.info = HostSystemInfo();
  }
  return s;
}

State& state() {
  // Built on first use. Reset assigns into this same object, so references to the State itself
  // stay valid.
  static State s = MakeState(Profile::Desktop);
  return s;
}

bool Rotates() {
  // Only the phone turns its screen; on the desktop the size belongs to the window.
  return state().profile == Profile::Phone;
}

// The insets as far as the screen has room for them. The stored insets stay
// as set, so a screen that shrinks and grows again gets its safe area back.
Insets ClampedInsets(const State& s) {
  float w = static_cast<float>(s.width);
  float h = static_cast<float>(s.height);
  Insets i;
  i.left = std::clamp(s.insets.left, 0.0f, w);
  // The left and bottom insets take their room first. On a width of 100, left 80 and right 50 give
  // 80 and 20, so the safe area never gets a negative size.
  i.right = std::clamp(s.insets.right, 0.0f, w - i.left);
  i.bottom = std::clamp(s.insets.bottom, 0.0f, h);
  i.top = std::clamp(s.insets.top, 0.0f, h - i.bottom);
  return i;
}

int Slot(ScreenOrientation o) {
  // The enum value doubles as the index into `autorotate`, so the enum and the array must keep the
  // same order.
  return static_cast<int>(o);
}

bool Allowed(const State& s, ScreenOrientation o) {
  // AutoRotation is ruled out first because it has no entry in the array.
  return o != ScreenOrientation::AutoRotation && s.autorotate[static_cast<size_t>(Slot(o))];
}

// What the screen should show for the current request, device pose and flags.
ScreenOrientation ResolveOrientation(const State& s) {
  // An explicit request wins outright, even over a cleared autorotate flag.
  if (s.requested != ScreenOrientation::AutoRotation) return s.requested;
  if (!Rotates()) {
    // A desktop window goes by its shape alone; a square one counts as landscape.
    return s.width >= s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  }
  ScreenOrientation held = ScreenOrientation::AutoRotation;
  switch (s.device_orientation) {
    case DeviceOrientation::Portrait:
      held = ScreenOrientation::Portrait;
      break;
    case DeviceOrientation::PortraitUpsideDown:
      held = ScreenOrientation::PortraitUpsideDown;
      break;
    case DeviceOrientation::LandscapeLeft:
      held = ScreenOrientation::LandscapeLeft;
      break;
    case DeviceOrientation::LandscapeRight:
      held = ScreenOrientation::LandscapeRight;
      break;
    // Any other pose leaves `held` at AutoRotation, which Allowed rejects, so the screen stays as
    // it is if its flag permits.
    default:
      break;
  }
  // The held pose comes first, then the current one, then the first allowed in the list. Held in
  // portrait with only the landscape flags set, a screen in landscape right stays there. With
  // every flag off nothing turns.
  if (Allowed(s, held)) return held;
  if (Allowed(s, s.shown)) return s.shown;
  for (ScreenOrientation o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight,
                              ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown}) {
    if (Allowed(s, o)) return o;
  }
  return s.shown;
}

// Re-resolves the shown orientation; on the phone the screen turns with it.
// True when it changed (the caller raises the screen event).
bool UpdateOrientation(State& s) {
  ScreenOrientation target = ResolveOrientation(s);
  if (target == s.shown) return false;
  if (Rotates()) {
    // Only a change between portrait and landscape swaps the sides: 2340x1080 becomes 1080x2340,
    // while landscape left to right keeps its size.
    if (IsLandscape(target) != IsLandscape(s.shown)) std::swap(s.width, s.height);
    // Goes through the natural frame using the old orientation, so it has to run before `shown` is
    // overwritten.
    s.insets = FromNatural(ToNatural(s.insets, s.shown), target);
  }
  s.shown = target;
  // The backend is told last, when size, insets and orientation already agree.
  if (s.backend != nullptr) s.backend->OrientationChanged(target);
  return true;
}

// Shared by the setters that can turn the screen; listeners hear of it only when the shown
// orientation really changed.
void ChangeOrientationInputs(State& s) {
  if (UpdateOrientation(s)) s.screen_changed.Invoke();
}

std::string EnsureDirectory(const std::string& path, bool& warned) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec && !warned) {
    warned = true;
    Log::Warning("Device: cannot create " + path + ": " + ec.message());
  }
  // The path is returned even when creation failed, so callers still have to handle errors when
  // opening files.
  return path;
}

}  // namespace

void Device::Reset(Profile profile) {
  // This also drops the backend, URL launcher and quit handler.
  state() = MakeState(profile);
  State& s = state();
  // Assigned directly, so a reset tells no backend and raises no screen event.
  s.shown = ResolveOrientation(s);
  Input::Reset();
  JavaBridge::Clear();
  PhoneStore::Reset();
  // Has to come after Clear, which would otherwise remove the fakes again.
  if (profile == Profile::Phone) JavaBridge::RegisterPhoneFakes();
}

Profile Device::profile() {
  return state().profile;
}
RuntimePlatform Device::platform() {
  return PlatformOf(state().profile);
}
bool Device::isMobilePlatform() {
  return platform() == RuntimePlatform::Android;
}

void Device::SetBackend(DeviceBackend* backend) {
  // A raw pointer that is never deleted here; the owner must clear it before the backend dies.
  state().backend = backend;
}
DeviceBackend* Device::backend() {
  return state().backend;
}

int Device::screenWidth() {
  return state().width;
}
int Device::screenHeight() {
  return state().height;
}

void Device::SetScreenSize(int width, int height) {
  State& s = state();
  // Negative sizes become 0, which keeps the clamps of the safe area valid.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == s.width && height == s.height) return;
  s.width = width;
  s.height = height;
  // The result is ignored because the size has changed anyway, and one event covers both.
  UpdateOrientation(s);
  s.screen_changed.Invoke();
}

Rect Device::safeArea() {
  const State& s = state();
  Insets i = ClampedInsets(s);
  // The origin is the bottom left corner. On 2340x1080 a left inset of 80 gives x = 80, y = 0,
  // width 2260, height 1080.
  return {i.left, i.bottom, static_cast<float>(s.width) - i.left - i.right,
          static_cast<float>(s.height) - i.bottom - i.top};
}

void Device::SetSafeArea(Rect area) {
  State& s = state();
  float w = static_cast<float>(s.width);
  float h = static_cast<float>(s.height);
  float x0 = std::clamp(area.xMin(), 0.0f, w);
  // The far edge is held at or beyond the near one, so a rectangle of negative size collapses to
  // an empty one.
  float x1 = std::clamp(area.xMax(), x0, w);
  float y0 = std::clamp(area.yMin(), 0.0f, h);
  float y1 = std::clamp(area.yMax(), y0, h);
  Insets insets{x0, y0, w - x1, h - y1};
  // Compared with the clamped insets, which are what safeArea shows, so the event fires only when
  // the visible area differs.
  bool changed = !(insets == ClampedInsets(s));
  s.insets = insets;
  if (changed) s.screen_changed.Invoke();
}

float Device::dpi() {
  return state().dpi;
}
void Device::SetDpi(float dpi) {
  state().dpi = dpi;
}
Event<>& Device::screenChanged() {
  return state().screen_changed;
}

// Reads what is on screen, while the setter stores a request. After asking for AutoRotation this
// still returns a concrete orientation; requestedOrientation gives the request back.
ScreenOrientation Device::orientation() {
  return state().shown;
}
void Device::orientation(ScreenOrientation value) {
  state().requested = value;
  ChangeOrientationInputs(state());
}
ScreenOrientation Device::requestedOrientation() {
  return state().requested;
}

bool Device::autorotateToPortrait() {
  return state().autorotate[0];
}
void Device::autorotateToPortrait(bool value) {
  // The literal indices 0 to 3 in these accessors follow the order of the `autorotate` array. A
  // flag takes effect at once: clearing the one for the current orientation can turn the screen.
  state().autorotate[0] = value;
  ChangeOrientationInputs(state());
}
bool Device::autorotateToPortraitUpsideDown() {
  return state().autorotate[1];
}
void Device::autorotateToPortraitUpsideDown(bool value) {
  state().autorotate[1] = value;
  ChangeOrientationInputs(state());
}
bool Device::autorotateToLandscapeLeft() {
  return state().autorotate[2];
}
void Device::autorotateToLandscapeLeft(bool value) {
  state().autorotate[2] = value;
  ChangeOrientationInputs(state());
}
bool Device::autorotateToLandscapeRight() {
  return state().autorotate[3];
}
void Device::autorotateToLandscapeRight(bool value) {
  state().autorotate[3] = value;
  ChangeOrientationInputs(state());
}

DeviceOrientation Device::deviceOrientation() {
  return state().device_orientation;
}
void Device::SetDeviceOrientation(DeviceOrientation value) {
  // The pose is stored in either profile, but only the phone's orientation follows it.
  state().device_orientation = value;
  ChangeOrientationInputs(state());
}

int Device::sleepTimeout() {
  return state().sleep_timeout;
}
void Device::sleepTimeout(int value) {
  State& s = state();
  // The backend hears only of real changes.
  if (s.sleep_timeout == value) return;
  s.sleep_timeout = value;
  if (s.backend != nullptr) s.backend->SleepTimeoutChanged(value);
}

NetworkReachability Device::internetReachability() {
  return state().reachability;
}
void Device::SetInternetReachability(NetworkReachability value) {
  state().reachability = value;
}

const std::string& Device::identifier() {
  // This and the other getters that return a reference point into the shared state, so a later
  // setter changes what the caller sees. Copy the value to keep it.
  return state().identifier;
}
void Device::SetIdentifier(std::string value) {
  state().identifier = std::move(value);
}
const std::string& Device::version() {
  return state().version;
}
void Device::SetVersion(std::string value) {
  state().version = std::move(value);
}
const std::string& Device::productName() {
  return state().product_name;
}
void Device::SetProductName(std::string value) {
  state().product_name = std::move(value);
}
const std::string& Device::companyName() {
  return state().company_name;
}
void Device::SetCompanyName(std::string value) {
  state().company_name = std::move(value);
}

bool Device::applicationPaused() {
  return state().paused;
}
void Device::SetApplicationPaused(bool paused) {
  State& s = state();
  // Repeating the current value raises nothing, so listeners see only transitions.
  if (s.paused == paused) return;
  s.paused = paused;
  s.pause_changed.Invoke(paused);
}
Event<bool>& Device::applicationPauseChanged() {
  return state().pause_changed;
}
bool Device::applicationFocused() {
  return state().focused;
}
void Device::SetApplicationFocused(bool focused) {
  State& s = state();
  if (s.focused == focused) return;
  // Stored before the event, so a listener that asks applicationFocused gets the new value.
  s.focused = focused;
  s.focus_changed.Invoke(focused);
}
Event<bool>& Device::applicationFocusChanged() {
  return state().focus_changed;
}

std::string Device::persistentDataPath() {
  State& s = state();
  return EnsureDirectory(s.data_path, s.data_path_warned);
}
void Device::SetPersistentDataPath(std::string path) {
  state().data_path = std::move(path);
  // A new path may give its own warning.
  state().data_path_warned = false;
}
std::string Device::temporaryCachePath() {
  State& s = state();
  return EnsureDirectory(s.cache_path, s.cache_path_warned);
}
void Device::SetTemporaryCachePath(std::string path) {
  state().cache_path = std::move(path);
  state().cache_path_warned = false;
}
std::string Device::streamingAssetsPath() {
  // Unlike the data and cache paths, this directory is not created on access.
  return state().streaming_path;
}
void Device::SetStreamingAssetsPath(std::string path) {
  state().streaming_path = std::move(path);
}

const std::string& Device::systemLanguage() {
  return state().locale.language;
}
const LocaleName& Device::systemLocale() {
  return state().locale;
}
DeviceLanguage Device::deviceLanguage() {
  return DeviceLanguageOf(state().locale);
}
void Device::SetSystemLanguage(std::string_view locale) {
  state().locale = ParseLocale(locale);
}

const std::vector<std::string>& Device::qualityLevelNames() {
  return state().quality_names;
}
void Device::SetQualityLevelNames(std::vector<std::string> names) {
  // An empty list would leave no valid index, and the clamp below would get an upper bound of -1,
  // under its lower bound.
  if (names.empty()) {
    Log::Warning("Device: an empty list of quality levels is ignored");
    return;
  }
  State& s = state();
  s.quality_names = std::move(names);
  // The index is kept, not the name: going from three levels to two moves level 2 to 1. The
  // backend is not told here.
  s.quality = std::clamp(s.quality, 0, static_cast<int>(s.quality_names.size()) - 1);
}
int Device::qualityLevel() {
  return state().quality;
}
void Device::SetQualityLevel(int level, bool applyExpensiveChanges) {
  State& s = state();
  s.quality = std::clamp(level, 0, static_cast<int>(s.quality_names.size()) - 1);
  // Sent even when the level is unchanged, and with the clamped value: asking for 9 of three
  // levels reports 2.
  if (s.backend != nullptr) s.backend->QualityLevelChanged(s.quality, applyExpensiveChanges);
}

const SystemInfo& Device::systemInfo() {
  return state().info;
}
void Device::SetSystemInfo(SystemInfo info) {
  state().info = std::move(info);
}
void Device::SetGraphicsDeviceName(std::string name) {
  state().info.graphicsDeviceName = std::move(name);
}

void Device::OpenURL(std::string_view url) {
  State& s = state();
  s.last_url = std::string(url);
  // Recorded before any check, so openedUrls also lists addresses that are refused or never
  // launched.
  s.opened_urls.push_back(s.last_url);
  if (!s.open_externally) return;
  // Checked ahead of both ways of launching, so an installed launcher receives only accepted
  // addresses as well.
  if (!IsExternallyOpenableUrl(url)) {
    Log::Warning("Open URL: refused \"" + s.last_url +
                 "\" (only http, https, mailto and market addresses open)");
    return;
  }
  // Copy: the launcher may be a test's and may reset the device.
  auto launcher = s.launcher;
  // Copied for the same reason: a reset during the call would replace last_url.
  std::string target = s.last_url;
  if (launcher) {
    launcher(target);
  } else {
    LaunchWithXdgOpen(target);
  }
}
void Device::SetClipboardText(std::string text) {
  State& s = state();
  s.clipboard = std::move(text);
  if (s.backend) s.backend->ClipboardChanged(s.clipboard);
}
const std::string& Device::clipboardText() {
  return state().clipboard;
}

const std::string& Device::lastOpenedUrl() {
  return state().last_url;
}
const std::vector<std::string>& Device::openedUrls() {
  return state().opened_urls;
}
bool Device::openUrlExternally() {
  return state().open_externally;
}
void Device::SetOpenUrlExternally(bool value) {
  state().open_externally = value;
}
void Device::SetUrlLauncher(std::function<bool(const std::string&)> launcher) {
  state().launcher = std::move(launcher);
}

void Device::SetQuitHandler(std::function<void()> handler) {
  // Replaces any earlier handler; nullptr removes it.
  state().quit_handler = std::move(handler);
}
void Device::Quit() {
  State& s = state();
  // Set before the handler runs and even without one. It stays set until the next Reset.
  s.quit_requested = true;
  // Run from a copy, so the handler may replace or clear itself while it is running.
  auto handler = s.quit_handler;
  if (handler) handler();
}
bool Device::quitRequested() {
  return state().quit_requested;
}

}  // namespace platform

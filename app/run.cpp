#include "app/run.h"

#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/autoplay.h"
#include "content/build_scenes.h"
#include "content/startup.h"
#include "core/kelto_debug.h"
#include "core/language.h"
#include "game/hidden_objects/ho_manager.h"
#include "localization/languages.h"
#include "platform/boot/platform.h"
#include "platform/device/device.h"
#include "platform/device/device_profile.h"
#include "platform/device/input.h"
#include "platform/device/phone_store.h"
#include "platform/device/sdl_window_events.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/ref.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sdl_sprite_loader.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"

namespace app {
namespace {

// The simulated store's answers from the command line. In a window the
// answers take as long as a phone's (a player sees the check happen);
// headless runs race ahead of the wall clock, so the plain answers come at
// once there and only a download asked for runs on the wall clock.
void ApplyPhoneStore(const Options& options, bool windowed) {
  platform::PhoneStore& store = platform::PhoneStore::Get();
  if (windowed) store.answer_delay_ms = 400;
  if (options.phone_update) {
    using Kind = Options::PhoneUpdate::Kind;
    const auto& u = *options.phone_update;
    store.update_check_throws = u.kind == Kind::Fail;
    store.update_check_answers = u.kind != Kind::Silent;
    store.update_available = u.kind == Kind::Download;
    constexpr double kMegabyte = 1024.0 * 1024.0;
    store.update_bytes = static_cast<int64_t>(u.megabytes * kMegabyte);
    store.update_bytes_per_second = static_cast<int64_t>(u.megabytes_per_second * kMegabyte);
  }
  if (auto review = platform::ParseReview(options.phone_review)) store.review = *review;
}

// An autoplay run without --frames or --seconds stops at the end of the story
// or after this much game time, whichever comes first.
constexpr double kAutoplaySeconds = 1800.0;
// A headless run without --frames or --seconds stops after this much game time.
constexpr double kDefaultHeadlessSeconds = 10.0;

// Headless runs are repeatable: the same flags give the same run.
constexpr uint64_t kHeadlessSeed = 1;

constexpr int kDefaultWindowWidth = 1280;
constexpr int kDefaultWindowHeight = 720;
constexpr auto kSoftwareFrame = std::chrono::microseconds(16667);

// The game's content sits at ../share/brumo from the folder of the binary,
// in an installed prefix (bin/brumo) as in a build tree (app/brumo), so the
// game runs from wherever it was put and whatever the working folder.
std::filesystem::path ContentFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return (self.parent_path() / ".." / "share" / "brumo").lexically_normal();
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// Draws the current state once more and writes it; headless runs draw it on
// an offscreen surface of the screen's size, which needs no display.
bool TakeScreenshot(platform::SdlRenderer* window, const std::string& file) {
  platform::RenderSystem& render = platform::RenderSystem::Get();
  std::unique_ptr<platform::SdlRenderer> offscreen;
  platform::SdlRenderer* target = window;
  if (!target) {
    platform::SdlRendererOptions ro;
    ro.target = platform::SdlRendererOptions::Target::Offscreen;
    ro.width = platform::Device::screenWidth();
    ro.height = platform::Device::screenHeight();
    std::string why;
    offscreen = platform::SdlRenderer::Create(ro, &why);
    if (!offscreen) {
      std::fprintf(stderr, "brumo: no screenshot: %s\n", why.c_str());
      return false;
    }
    target = offscreen.get();
    render.renderer(target);
  }
  target->RequestScreenshot(file);
  render.RenderNow();
  if (offscreen) render.renderer(nullptr);
  if (!target->lastScreenshotOk()) {
    std::fprintf(stderr, "brumo: cannot write the screenshot %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

uint64_t RunSeed(const Options& options, bool headless) {
  if (options.seed) return *options.seed;
  if (headless) return kHeadlessSeed;
  uint64_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed))
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return seed;
}

int Run(const Options& options) {
  const std::filesystem::path content = ContentFolder();
  std::error_code ec;
  if (content.empty() || !std::filesystem::is_directory(content / "resources", ec)) {
    std::fprintf(stderr, "brumo: cannot find the game's content at %s\n",
                 (content / "resources").c_str());
    return 1;
  }
  bool headless = options.headless;
  std::unique_ptr<platform::SdlRenderer> window;
  if (!headless) {
    platform::SdlRendererOptions ro;
    ro.width = options.window_width.value_or(kDefaultWindowWidth);
    ro.height = options.window_height.value_or(kDefaultWindowHeight);
    ro.fullscreen = options.fullscreen;
    std::string why;
    window = platform::SdlRenderer::Create(ro, &why);
    if (window) window->TakeSpritePixels();
    if (!window) {
      std::fprintf(stderr, "brumo: %s; running headless\n",
                   HasDisplay() ? why.c_str() : "no display");
      headless = true;
    }
  }

  platform::PlatformOptions po;
  po.seed = RunSeed(options, headless);
  // With --log the seed is printed, so that any run can be played again.
  if (!options.log_channels.empty())
    std::printf("brumo: seed %llu\n", static_cast<unsigned long long>(po.seed));
  po.profile = options.profile == "phone" ? platform::Profile::Phone : platform::Profile::Desktop;
  po.prefs_path = options.prefs;
  // Nobody's progress is played away: autoplay keeps its preferences in memory
  // unless a file is named.
  po.open_prefs = !(options.autoplay && options.prefs.empty());
  po.resources_dir = (content / "resources").string();
  po.renderer = window.get();
  // Sound through the audio device in a window; it falls back to silence by itself.
  po.audio_device = window != nullptr;
  if (window) {
    po.screen_width = window->outputWidth();
    po.screen_height = window->outputHeight();
  } else if (options.window_width) {
    po.screen_width = *options.window_width;
    po.screen_height = *options.window_height;
  }
  // A headless run reads no sprite's pixels unless it ends in a screenshot;
  // the setting goes back to keeping them when the run is over.
  struct KeepPixels {
    explicit KeepPixels(bool keep) { platform::Sprite::keepPixels(keep); }
    ~KeepPixels() { platform::Sprite::keepPixels(true); }
  } keep_pixels(!headless || !options.screenshot.empty());
  platform::Platform boot(po);
  ApplyPhoneStore(options, window != nullptr);
  // Voices, effects and music the build generated (content/sounds).
  platform::Resources::Mount((content / "generated").string());
  if (!options.lang.empty()) {
    // The run's language wins detection; the stored choice is left as it is.
    auto lang = Kelto::ParseLanguage(options.lang);
    if (!lang || *lang == Kelto::Language::None) {
      std::fprintf(stderr, "brumo: unknown language '%s'\n", options.lang.c_str());
      return 2;
    }
    Kelto::Localization::Languages::run_language = *lang;
  }
  platform::RegisterSdlSpriteLoader();
  std::unique_ptr<platform::SdlWindowEvents> events;
  if (window) events = std::make_unique<platform::SdlWindowEvents>(window->window());
  if (options.safe_area) {
    // Insets from the edges; the device keeps them across resizes.
    const auto [left, top, right, bottom] = *options.safe_area;
    const float w = static_cast<float>(platform::Device::screenWidth());
    const float h = static_cast<float>(platform::Device::screenHeight());
    platform::Device::SetSafeArea(platform::Rect(
        static_cast<float>(left), static_cast<float>(bottom), w - left - right, h - top - bottom));
  }

  platform::SceneManager& scenes = boot.engine().scenes();
  content::RegisterBuildScenes(scenes);
  // After the picture cache has let go of the old scene's pictures (it
  // listens first): their textures go before the next scene is built.
  if (window)
    scenes.sceneUnloaded += [w = window.get()](platform::Scene&) { w->ReleaseUnusedTextures(); };
  const std::string first =
      options.scene.empty() ? scenes.GetSceneNameByBuildIndex(0) : options.scene;
  if (scenes.GetBuildIndexByName(first) < 0) {
    std::fprintf(stderr, "brumo: scene '%s' is not in the build\n", first.c_str());
    return 2;
  }
  for (const std::string& name : options.log_channels) {
    if (auto channel = Kelto::ParseKeltoDebug(name)) {
      Kelto::KeltoDebugExtensions::SetEnabled(*channel, true);
    } else {
      std::fprintf(stderr, "brumo: unknown log channel '%s'\n", name.c_str());
    }
  }
  // The map's panel chooses the hidden-object level; started directly, the
  // scene plays the one asked for, else the first scrolling wall.
  const Options::HOLevel hoLevel = options.ho_level.value_or(Options::HOLevel{true, 1});
  Game::HOManager::takeFromScroll = hoLevel.scroll;
  Game::HOManager::levelId = hoLevel.id;
  content::RegisterStartup();
  boot.StartFirstScene(first);

  platform::Engine& engine = boot.engine();
  std::unique_ptr<Autoplay> autoplay;
  if (options.autoplay) autoplay = std::make_unique<Autoplay>(engine);
  const double limit = options.seconds  ? *options.seconds
                       : options.frames ? 0.0
                       : autoplay       ? kAutoplaySeconds
                       : headless       ? kDefaultHeadlessSeconds
                                        : 0.0;
  auto last = std::chrono::steady_clock::now();
  // Scripted taps: down when their time comes, up on the next frame.
  std::vector<Options::Tap> taps = options.taps;
  std::stable_sort(taps.begin(), taps.end(), [](const Options::Tap& a, const Options::Tap& b) {
    return a.seconds < b.seconds;
  });
  size_t next_tap = 0;
  std::optional<platform::Vec2> held;
  while (!engine.quitRequested()) {
    if (options.frames && platform::Time::frameCount() >= *options.frames) break;
    if (limit > 0 && platform::Time::unscaledTimeAsDouble() >= limit - 1e-9) break;
    if (held) {
      platform::Input::InjectPointerUp(0, *held);
      held.reset();
    } else if (next_tap < taps.size() &&
               platform::Time::unscaledTimeAsDouble() >= taps[next_tap].seconds) {
      const Options::Tap& t = taps[next_tap++];
      held = platform::Vec2{static_cast<float>(t.x),
                            static_cast<float>(platform::Device::screenHeight() - t.y)};
      platform::Input::InjectPointerDown(0, *held);
    }
    if (!events) {
      engine.Step();
      continue;
    }
    // Windowed: wall-clock frames; the engine caps a long one (a dragged
    // window, a breakpoint) at its max delta.
    events->Pump();
    if (engine.quitRequested()) break;
    const auto now = std::chrono::steady_clock::now();
    const float measured = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(measured);
    if (window->software()) {
      // No vsync to wait for: pace the loop instead of spinning a core.
      const auto spent = std::chrono::steady_clock::now() - now;
      if (spent < kSoftwareFrame) std::this_thread::sleep_for(kSoftwareFrame - spent);
    }
  }

  if (!options.screenshot.empty() && !TakeScreenshot(window.get(), options.screenshot)) return 1;

  if (autoplay) std::printf("brumo: %s\n", autoplay->Summary().c_str());
  if (options.autoplay || headless) {
    platform::Scene* active = scenes.activeScene();
    std::printf("brumo: %lld frames, %.2f s, scene %s, %zu objects\n",
                static_cast<long long>(platform::Time::frameCount()),
                platform::Time::unscaledTimeAsDouble(), active ? active->name().c_str() : "none",
                platform::HandleTable::LiveCount());
  }
  return 0;
}

}  // namespace app

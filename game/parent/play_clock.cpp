/*
 * Measures play time frame by frame and decides when it is written to disk. Update drops frames
 * that do not count, then feeds the same seconds to the stored records, to the in-memory session
 * and to the unsaved counter. Save runs when that counter reaches its limit, on a pause and on
 * quitting, and sets it back to 0.
 */
#include "game/parent/play_clock.h"

#include <optional>

#include "core/pause_manager.h"
#include "game/parent/parent_records.h"
#include "game/scenes.h"
#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "scenes/scene_loader_base.h"

namespace Game::Parent {
namespace {

using platform::Bind;
using platform::Device;

platform::Ref<PlayClock> g_clock;
platform::Engine* g_clock_engine = nullptr;

}  // namespace

PlayClock* PlayClock::Install() {
  platform::Engine* engine = platform::Engine::Current();
  if (!engine) return nullptr;
  // The engine is compared as well, so a clock made under an earlier engine is not handed out for
  // a new one.
  if (g_clock && g_clock_engine == engine) return g_clock.get();
  platform::GameObject& o = platform::GameObject::Create("Play Clock");
  platform::DontDestroyOnLoad(o);
  g_clock = &o.AddComponent<PlayClock>();
  g_clock_engine = engine;
  return g_clock.get();
}

bool PlayClock::IsPlayScene(std::string_view name) {
  const std::optional<Scenes> scene = ParseScenes(name);
  if (!scene) return false;
  switch (*scene) {
    case Scenes::Map:
    case Scenes::LivingRoom:
    case Scenes::LivingRoomEnd:
    case Scenes::HOGame:
      return true;
    default:
      // Relies on Game1 to Game13 standing next to each other in the enum; a member placed between
      // them would count as play.
      return *scene >= Scenes::Game1 && *scene <= Scenes::Game13;
  }
}

void PlayClock::Awake() {
  Device::applicationPauseChanged() += Bind<void(bool)>(this, &PlayClock::OnApplicationPause);
  if (platform::Engine* engine = platform::Engine::Current())
    engine->quitting += Bind<void()>(this, &PlayClock::OnQuit);
}

void PlayClock::OnDestroy() {
  Device::applicationPauseChanged() -= Bind<void(bool)>(this, &PlayClock::OnApplicationPause);
  if (platform::Engine* engine = platform::Engine::Current())
    engine->quitting -= Bind<void()>(this, &PlayClock::OnQuit);
  // Only clears the reference if it still points here, so a newer clock stays registered.
  if (g_clock.get() == this) g_clock = nullptr;
}

void PlayClock::Update() {
  if (Device::applicationPaused() || !Device::applicationFocused()) return;
  if (Kelto::PauseManager::IsPaused()) return;
  if (Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  const platform::Scene* active = platform::SceneManager::Get().activeScene();
  if (!active || !IsPlayScene(active->name())) return;
  const float seconds = platform::Time::unscaledDeltaTime();
  // Written as a negated test so that NaN is turned away along with 0 and negative values.
  if (!(seconds > 0)) return;
  // The date is read on each counted frame, so play across midnight moves to the new day's figure.
  ParentRecords::AddPlaySeconds(seconds, ParentRecords::Today());
  Session::AddSeconds(seconds);
  unsaved_ += seconds;
  if (unsaved_ >= kSaveSeconds) Save();
}

void PlayClock::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void PlayClock::OnQuit() {
  Save();
}

void PlayClock::Save() {
  platform::Prefs::Save();
  unsaved_ = 0;
}

}  // namespace Game::Parent

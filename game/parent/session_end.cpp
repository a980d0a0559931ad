/*
 * Brings the goodbye scene once the session's play time is used up, by two routes. SessionEndOffer
 * acts during a scene change and swaps a play scene for the goodbye; SessionEnd acts when no
 * change is under way and the child rests on the map or on a room's result. Both read
 * Session::Reached and save the preferences before they redirect. RegisterSessionEnd sets up both,
 * together with the play clock that advances the session.
 */
#include "game/parent/session_end.h"

#include <algorithm>

#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "core/kelto_debug.h"
#include "core/pause_manager.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/parent/parent_records.h"
#include "game/parent/play_clock.h"
#include "game/scene_loader.h"
#include "game/scenes.h"
#include "platform/boot/startup_hooks.h"
#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/prefs.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/scene_loader_base.h"

namespace Game::Parent {
namespace {

using Kelto::KeltoDebug;
using Kelto::KeltoDebugExtensions;
using Kelto::Audio::PlayingSound;
using Kelto::SceneManagement::OfferReply;
using Kelto::SceneManagement::SceneLoaderBase;

platform::Ref<SessionEnd> g_watcher;
platform::Engine* g_watcher_engine = nullptr;

std::string GoodbyeName() {
  return std::string(ToString(Scenes::Goodbye));
}

}  // namespace

OfferReply SessionEndOffer::TryShow(const std::string& current_scene,
                                    const std::string& target_scene) {
  // A target outside play is skipped, which leaves the way to the menu open even after the time is
  // up.
  if (!Session::Reached() || !PlayClock::IsPlayScene(target_scene)) return OfferReply::Skipped;
  platform::Prefs::Save();
  KeltoDebugExtensions::Log(KeltoDebug::Game, "Session length reached: goodbye instead of " +
                                                  target_scene + " (from " + current_scene + ")");
  // Replaces the target of the change already in progress instead of starting a second one.
  SceneLoaderBase::SetTargetScene(GoodbyeName());
  return OfferReply::ShownNoAds;
}

std::string SessionEndOffer::OfferScene() {
  return GoodbyeName();
}

SessionEnd* SessionEnd::Install() {
  platform::Engine* engine = platform::Engine::Current();
  if (!engine) return nullptr;
  if (g_watcher && g_watcher_engine == engine) return g_watcher.get();
  platform::GameObject& o = platform::GameObject::Create("Session End");
  platform::DontDestroyOnLoad(o);
  g_watcher = &o.AddComponent<SessionEnd>();
  g_watcher_engine = engine;
  return g_watcher.get();
}

void SessionEnd::Awake() {
  Kelto::Audio::AudioControllerBase::OnSoundStarted +=
      platform::Bind<void(int, PlayingSound)>(this, &SessionEnd::Heard);
}

void SessionEnd::OnDestroy() {
  Kelto::Audio::AudioControllerBase::OnSoundStarted -=
      platform::Bind<void(int, PlayingSound)>(this, &SessionEnd::Heard);
  if (g_watcher.get() == this) g_watcher = nullptr;
}

void SessionEnd::Heard(int group, PlayingSound sound) {
  if (group == static_cast<int>(Kelto::Audio::StreamGroup::VOICE)) voices_.push_back(sound);
}

bool SessionEnd::VoicePlaying() {
  // A paused line has yet to finish, so it still counts as playing; only sounds neither playing
  // nor paused leave the list.
  std::erase_if(voices_, [](const PlayingSound& s) { return !s.IsPlaying() && !s.IsPaused(); });
  return !voices_.empty();
}

bool SessionEnd::AtRest() {
  switch (SceneLoader::GetCurrentScene()) {
    case Scenes::Map:
      return true;
    case Scenes::HOGame: {
      const HOManager* room = HOManager::Instance.get();
      // No room, or a room without a result yet, resets the timer, so the next result gets its
      // full waiting time.
      if (!room || !room->ResultShown()) {
        result_since_ = -1;
        return false;
      }
      const double now = platform::Time::unscaledTimeAsDouble();
      // Taken once, on the first frame the result is seen. If that is at 100.0 s, the room counts
      // as at rest from 105.0 s.
      if (result_since_ < 0) result_since_ = now;
      return now - result_since_ >= kResultSeconds;
    }
    default:
      return false;
  }
}

void SessionEnd::Update() {
  // Both calls come before the early returns because they also keep state: one drops finished
  // voices from a list that Heard keeps adding to, the other starts the result timer when the
  // result appears, even if the session length is reached later.
  const bool speaking = VoicePlaying();
  const bool rest = AtRest();
  if (!Session::Reached() || SceneLoaderBase::IsLoadingLevel()) return;
  if (!rest || Kelto::PauseManager::IsPaused()) return;
  // Whatever is being said is said to its end.
  if (speaking) return;
  platform::Prefs::Save();
  KeltoDebugExtensions::Log(
      KeltoDebug::Game, "Session length reached in " +
                            std::string(ToString(SceneLoader::GetCurrentScene())) + ": goodbye");
  SceneLoader::SwitchToScene(Scenes::Goodbye);
}

void RegisterSessionEnd() {
  Kelto::SceneManagement::InitializeSceneOfferAttribute::Register<SessionEndOffer>();
  platform::StartupHooks::AddAfterFirstScene("Play Clock", [] {
    PlayClock::Install();
    SessionEnd::Install();
  });
}

}  // namespace Game::Parent

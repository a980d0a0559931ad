#include "core/pause_manager.h"

#include "core/application_event_agent.h"
#include "core/awake_static.h"
#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "platform/routine/routine.h"
#include "scenes/ads_link.h"

namespace Kelto {

namespace {

// One identity for the application-pause subscription, so a second start-up
// call does not subscribe twice.
const ActionOf<bool>& AppPauseHandler() {
  static const ActionOf<bool> handler = [](bool pause) { PauseManager::OnApplicationPause(pause); };
  return handler;
}

// Keeps game time stopped while paused: whatever restarts it during a frame
// is undone in the routines phase of that frame.
platform::Routine HoldTimeScale() {
  while (PauseManager::pauseState) {
    platform::Time::timeScale(0);
    co_yield nullptr;
  }
}

}  // namespace

void PauseManager::StaticAwake() {
  AwakeStatic::Done("PauseManager");
  ApplicationEventAgent::OnPause() += AppPauseHandler();
}

void PauseManager::OnApplicationPause(bool appPause) {
  if (!allowAppPause || SceneManagement::AdsLink::IsFullscreenVisible()) return;
  KeltoDebugExtensions::Log(KeltoDebug::SceneLoader, std::string("Application pause changed: ") +
                                                         (appPause ? "true" : "false"));
  Apply(appPause);
}

void PauseManager::SetPause(bool pause) {
  const bool allow = !pause;
  if (allow != allowAppPause) {
    allowAppPause = allow;
    KeltoDebugExtensions::Log(KeltoDebug::SceneLoader,
                              std::string("App pause ") + (allow ? "unlocked" : "locked"));
  }
  Apply(pause);
}

void PauseManager::Apply(bool pause) {
  if (pause == pauseState) return;
  pauseState = pause;
  platform::Time::timeScale(pause ? 0.0f : 1.0f);
  if (audio_pause_) audio_pause_(pause);
  if (pause && !CoroutineHandler::IsRunning(hold_)) {
    hold_ = CoroutineHandler::Start(HoldTimeScale(), false);
  }
  pauseEvent.Invoke(pause);
}

void PauseManager::Reset() {
  if (pauseState) platform::Time::timeScale(1);
  pauseState = false;
  allowAppPause = true;
  pauseEvent.Clear();
  ApplicationEventAgent::applicationPause -= AppPauseHandler();
  hold_ = {};
}

}  // namespace Kelto

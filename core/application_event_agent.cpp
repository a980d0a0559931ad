/*
 * Relays the device's pause and focus notifications and the engine's quit notification to static
 * events. The accessors ensure the agent before handing out an event, since without a live agent
 * nothing feeds it. The agent subscribes when it registers and unsubscribes when destroyed; the
 * events themselves are static and outlast it.
 */
#include "core/application_event_agent.h"

#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/prefs/prefs.h"

namespace Kelto {

using platform::Device;

SafeEvent<void(bool)>& ApplicationEventAgent::OnPause() {
  CheckAgent();
  return applicationPause;
}

SafeEvent<void(bool)>& ApplicationEventAgent::OnFocus() {
  CheckAgent();
  return applicationFocus;
}

SafeEvent<void()>& ApplicationEventAgent::OnQuit() {
  CheckAgent();
  return applicationQuit;
}

void ApplicationEventAgent::OnAgentAwake() {
  Device::applicationPauseChanged() +=
      platform::Bind<void(bool)>(this, &ApplicationEventAgent::OnApplicationPause);
  Device::applicationFocusChanged() +=
      platform::Bind<void(bool)>(this, &ApplicationEventAgent::OnApplicationFocus);
  // Without a current engine the quit subscription is skipped, while pause and focus still work.
  if (auto* engine = platform::Engine::Current()) {
    engine->quitting += platform::Bind<void()>(this, &ApplicationEventAgent::OnApplicationQuit);
  }
}

void ApplicationEventAgent::OnAgentDestroy() {
  // A freshly bound delegate removes the earlier one because delegates compare by target and
  // method.
  Device::applicationPauseChanged() -=
      platform::Bind<void(bool)>(this, &ApplicationEventAgent::OnApplicationPause);
  Device::applicationFocusChanged() -=
      platform::Bind<void(bool)>(this, &ApplicationEventAgent::OnApplicationFocus);
  if (auto* engine = platform::Engine::Current()) {
    engine->quitting -= platform::Bind<void()>(this, &ApplicationEventAgent::OnApplicationQuit);
  }
}

void ApplicationEventAgent::OnApplicationPause(bool pause) {
  applicationPause.Invoke(pause);
}

void ApplicationEventAgent::OnApplicationFocus(bool focus) {
  applicationFocus.Invoke(focus);
}

void ApplicationEventAgent::OnApplicationQuit() {
  if (quit_seen_) return;
  // Set before the handlers run, so a quit raised from inside one of them returns at once.
  quit_seen_ = true;
  applicationQuit.Invoke();
  // Saved after the handlers, so preferences they write are included.
  platform::Prefs::Save();
}

}  // namespace Kelto

// The application's lifecycle as framework events: paused or resumed by the
// system (sent to the background and back), focus changes, and quitting.
//
// Subscribing through `OnPause()`, `OnFocus()` or `OnQuit()` creates the agent
// on the service container when needed; the agent forwards the device's and
// the engine's notifications to the static events. After `OnQuit` the
// preferences store is saved.
#pragma once

#include "core/action.h"
#include "core/agent_object.h"
#include "core/safe_event.h"

namespace Kelto {

class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static inline SafeEvent<void(bool)> applicationPause;
  static inline SafeEvent<void(bool)> applicationFocus;
  static inline SafeEvent<void()> applicationQuit;

  // The events, with the agent ensured: `ApplicationEventAgent::OnPause() += cb`.
  static SafeEvent<void(bool)>& OnPause();
  static SafeEvent<void(bool)>& OnFocus();
  static SafeEvent<void()>& OnQuit();

  // The handlers the platform's notifications reach.
  void OnApplicationPause(bool pause);
  void OnApplicationFocus(bool focus);
  void OnApplicationQuit();

 protected:
  void OnAgentAwake() override;
  void OnAgentDestroy() override;

 private:
  bool quit_seen_ = false;
};

}  // namespace Kelto

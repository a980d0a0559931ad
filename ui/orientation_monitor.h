// Watches whether the screen shows landscape or portrait, for scenes that lay
// out differently. Only meaningful when the screen may turn to at least one
// landscape and one portrait orientation: otherwise subscribing is ignored
// and the event never fires.
//
//   OrientationMonitor::OnOrientationChanged() += Bind<void()>(this, &Map::Relayout);
#pragma once

#include "core/action.h"
#include "core/agent_object.h"
#include "core/safe_event.h"

namespace Kelto {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  using Callback = ActionOf<>;

  static inline SafeEvent<void()> changed;
  bool landscape = false;

  class Subscription {
   public:
    Subscription& operator+=(Callback callback);
    Subscription& operator-=(const Callback& callback);
  };
  static Subscription OnOrientationChanged() { return {}; }

  // The recorded state (the agent ensured).
  static bool IsLandscape();
  // The current orientation, read directly.
  static bool CheckLandscapeOrientation();
  // The screen may auto-rotate between landscape and portrait.
  static bool CanRotate();

  static void Reset() { changed.Clear(); }

  void Update() override;

 protected:
  void OnAgentAwake() override;
};

}  // namespace Kelto

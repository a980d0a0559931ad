/*
 * Compares the device's orientation with the recorded `landscape` on each Update and raises
 * `changed` when they differ. Subscribing enables the agent, and removing the last callback
 * disables it. Nothing is polled while nobody listens.
 */
#include "ui/orientation_monitor.h"

#include "platform/device/device.h"

namespace Kelto {

using platform::Device;

bool OrientationMonitor::CanRotate() {
  const bool landscape =
      Device::autorotateToLandscapeLeft() || Device::autorotateToLandscapeRight();
  const bool portrait = Device::autorotateToPortrait() || Device::autorotateToPortraitUpsideDown();
  return landscape && portrait;
}

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator+=(Callback callback) {
  if (!CanRotate()) return *this;
  CheckAgent();
  // An agent that wakes inside CheckAgent may find no callback yet and turn itself off, so it is
  // turned on here.
  if (OrientationMonitor* agent = Instance()) agent->enabled(true);
  changed += std::move(callback);
  return *this;
}

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator-=(
    const Callback& callback) {
  changed -= callback;
  if (changed.Count() == 0) {
    if (OrientationMonitor* agent = Instance()) agent->enabled(false);
  }
  return *this;
}

bool OrientationMonitor::IsLandscape() {
  CheckAgent();
  OrientationMonitor* agent = Instance();
  return agent ? agent->landscape : CheckLandscapeOrientation();
}

bool OrientationMonitor::CheckLandscapeOrientation() {
  return platform::IsLandscape(Device::orientation());
}

void OrientationMonitor::OnAgentAwake() {
  landscape = CheckLandscapeOrientation();
  enabled(changed.Count() > 0);
}

void OrientationMonitor::Update() {
  if (changed.Count() == 0) return;
  if (CheckLandscapeOrientation() == landscape) return;
  // Recorded before the event, so callbacks that read IsLandscape see the new state.
  landscape = !landscape;
  changed.Invoke();
}

}  // namespace Kelto

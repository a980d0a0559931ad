/*
 * Turns the scene list into a sleep timeout: TryShow looks the target up through IsNotSleep and
 * passes the answer to SetSleepTimeout, while IsEmpty and IsValid may write the timeout
 * themselves.
 */
#include "scenes/sleepless_scene_base_offer.h"

#include <algorithm>

#include "platform/device/device.h"

namespace Kelto::SceneManagement {

bool SleeplessSceneBaseOffer::IsEmpty() {
  if (IsNeverSleepScreen()) {
    SetSleepTimeout(true);
    return true;
  }
  return ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
  if (!ScenesList().empty()) return true;
  SetSleepTimeout(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene,
                                            const std::string& target_scene) {
  // Entering the scene already shown leaves the timeout as it was.
  if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
  // ScenesList() returns by value, so one copy is kept: begin() and end() from two calls would
  // belong to different vectors.
  const std::vector<std::string> scenes = ScenesList();
  return std::find(scenes.begin(), scenes.end(), target_scene) != scenes.end();
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
  platform::Device::sleepTimeout(neverSleep ? platform::Device::kNeverSleep : kSleepSeconds);
}

}  // namespace Kelto::SceneManagement

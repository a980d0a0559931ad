// Keeps the screen awake in the scenes of its list: not an offer that shows
// anything, but one the loader asks at every scene change, which sets the
// screen's sleep timeout for the scene being entered (never in a listed
// scene, 60 seconds elsewhere) and always skips.
//
// An offer that answers IsNeverSleepScreen() with true sets the screen never
// to sleep when the registry asks whether it is empty, and reports empty, so
// it is never registered and the setting holds for the run.
#pragma once

#include <string>
#include <vector>

#include "scenes/scene_offer.h"

namespace Kelto::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static constexpr int32_t kPriority = 80;
  static constexpr int kSleepSeconds = 60;

  bool IsEmpty() override;
  bool IsValid() override;
  int32_t priority() override { return kPriority; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::vector<std::string> ScenesList() override { return {}; }
  std::string OfferScene() override { return {}; }

  virtual bool IsNeverSleepScreen() { return false; }
  virtual bool IsNotSleep(const std::string& target_scene);

  // Never (-1) or 60 seconds.
  static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }
  static void SetSleepTimeout(bool neverSleep);
};

}  // namespace Kelto::SceneManagement

// The game keeps the screen awake for the whole run: the offer sets the
// screen never to sleep when the offer registry is first built and is never
// registered itself.
#pragma once

#include <string>
#include <vector>

#include "scenes/sleepless_scene_base_offer.h"

namespace Game {

class SleeplessSceneOffer : public Kelto::SceneManagement::SleeplessSceneBaseOffer {
 public:
  static const std::vector<std::string>& slepless_scenes();

  bool IsNeverSleepScreen() override { return true; }
  std::vector<std::string> ScenesList() override { return slepless_scenes(); }
};

}  // namespace Game

// A framework world with the lifecycle statics (pause, keys, advertising,
// waiting for a network) reset before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "ads/kelto_ads.h"
#include "core/key_listener.h"
#include "core/pause_manager.h"
#include "core/wait_allow_internet.h"
#include "scenes/ads_link.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

inline void ResetLifecycleState() {
  Kelto::PauseManager::Reset();
  Kelto::KeyListener::Reset();
  Kelto::KeltoAds::Reset();
  Kelto::SceneManagement::AdsLink::Reset();
  Kelto::SceneManagement::SceneLoaderBase::Reset();
  Kelto::WaitAllowInternet::isUseWiFiOnly = false;
}

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() { ResetLifecycleState(); }
  ~LifecycleTest() override { ResetLifecycleState(); }

  FrameworkWorld world;
};

}  // namespace testing_support

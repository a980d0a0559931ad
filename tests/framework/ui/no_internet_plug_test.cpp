/*
 * Drives the simulated network and checks when the offline plug, a child of the component's
 * object, is switched on or off. The component looks at the network as soon as it is enabled and
 * then about once a second, so a later change shows only after time has been stepped. A press
 * takes another path: it depends on the network at the moment of the click and, when offline,
 * selects the overlay's root object.
 */
#include "ui/no_internet_plug.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::NoInternetPlug;
using platform::GameObject;
using platform::NetworkReachability;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;
using testing_support::Settled;

// An overlay in the scene with its plug as a child, its fields set before
// it wakes (as a scene builder sets them).
struct Overlay {
  // `shown_at_start` sets the plug's own state before the component wakes, so a test can tell a
  // plug that was left alone from one that was switched.
  NoInternetPlug& Add(bool for_bundles_only, bool shown_at_start = true) {
    GameObject& made = GameObject::Instantiate("Overlay", nullptr, [&](GameObject& o) {
      platform::RectTransform::Of(o);
      GameObject& p = GameObject::Create("Plug", &o.transform());
      platform::RectTransform::Of(p);
      p.AddComponent<platform::Image>();
      p.SetActive(shown_at_start);
      auto& component = o.AddComponent<NoInternetPlug>();
      component.forAssetBundlesOnly = for_bundles_only;
      component.plug = p;
    });
    root = &made;
    shown = made.GetComponent<NoInternetPlug>()->plug.get();
    return *made.GetComponent<NoInternetPlug>();
  }
  GameObject* root = nullptr;
  GameObject* shown = nullptr;
};

TEST(NoInternetPlugTest, ThePlugFollowsTheNetworkWithinASecondWhileEnabled) {
  FrameworkWorld w(Settled());
  w.SetReachability(NetworkReachability::NotReachable);
  Overlay overlay;
  NoInternetPlug& plug = overlay.Add(false);
  EXPECT_TRUE(overlay.shown->activeSelf());  // checked at once

  // The plug starts on and each entry flips the expected state (off, on, off), so a check that
  // never ran cannot pass by accident.
  const NetworkReachability steps[] = {NetworkReachability::ReachableViaCarrierDataNetwork,
                                       NetworkReachability::NotReachable,
                                       NetworkReachability::ReachableViaLocalAreaNetwork};
  for (NetworkReachability r : steps) {
    w.SetReachability(r);
    // Just over the one-second interval, so at least one check falls between the change and the
    // expectation.
    w.StepSeconds(1.1f);
    EXPECT_EQ(overlay.shown->activeSelf(), r == NetworkReachability::NotReachable)
        << static_cast<int>(r);
  }

  // The last step left the plug off. With the component disabled it stays off through two seconds
  // without a network, and enabling it checks at once, without another step.
  plug.enabled(false);  // no more checks
  w.SetReachability(NetworkReachability::NotReachable);
  w.StepSeconds(2);
  EXPECT_FALSE(overlay.shown->activeSelf());
  plug.enabled(true);
  EXPECT_TRUE(overlay.shown->activeSelf());
}

TEST(NoInternetPlugTest, ForDownloadsOnlyItStaysOutWhileTheStorageIsOff) {
  FrameworkWorld w(Settled());
  w.SetReachability(NetworkReachability::NotReachable);
  Overlay overlay;
  overlay.Add(true, false);
  // Long enough for a regular check to run while offline. An overlay not limited to downloads
  // would have switched its plug on by now.
  w.StepSeconds(1.5f);
  EXPECT_FALSE(overlay.shown->activeSelf());
}

TEST(NoInternetPlugTest, APressWhileOfflineSelectsIt) {
  FrameworkWorld w(Settled());
  Overlay overlay;
  overlay.Add(false);
  platform::EventSystem& events = platform::EventSystem::Get();
  events.Click(*overlay.shown);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);  // online: nothing
  // No time is stepped between the change and the click, so the press cannot rely on the result of
  // an earlier timed check.
  w.SetReachability(NetworkReachability::NotReachable);
  events.Click(*overlay.shown);
  EXPECT_EQ(events.currentSelectedGameObject(), overlay.root);
}

}  // namespace

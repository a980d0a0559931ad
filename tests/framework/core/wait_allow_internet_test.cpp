/*
 * Runs the wait for a usable network as a coroutine and checks when it ends and which warning
 * window it shows meanwhile. Its inputs are the simulated reachability, the WiFi-only setting and
 * two optional callbacks: whether loading is still wanted, and whether the dialog may be shown.
 * The window does not appear on the first step of a new state, so the tests step the world before
 * looking for it. A registered template supplies the window with real widgets.
 */
#include "core/wait_allow_internet.h"

#include <gtest/gtest.h>

#include "core/coroutine_handler.h"
#include "core/network_reachability_handler.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/core/lifecycle_fixture.h"
#include "ui/warning_panel.h"

namespace {

using Kelto::NetworkReachabilityHandler;
using Kelto::WaitAllowInternet;
using Kelto::WarningPanel;
using platform::NetworkReachability;

class WaitAllowInternetTest : public testing_support::LifecycleTest {
 protected:
  platform::RoutineHandle Run(std::unique_ptr<WaitAllowInternet> wait) {
    // The pointer is taken before ownership moves to the coroutine handler, and it may be used
    // only while the routine is still alive.
    waiting = wait.get();
    return Kelto::CoroutineHandler::Start(std::move(wait));
  }
  static void RegisterWindowTemplate() {
    platform::Resources::RegisterTemplate("WarningPanel", [](platform::GameObject& root) {
      platform::RectTransform::Of(root);
      auto& panel = root.AddComponent<WarningPanel>();
      // Each child is parented to the root and given its RectTransform before its UI component is
      // added. The panel keeps plain pointers to these components, so they must live as long as
      // the panel does.
      auto child = [&](const char* name) -> platform::GameObject& {
        auto& o = platform::GameObject::Create(name, &root.transform());
        platform::RectTransform::Of(o);
        return o;
      };
      panel.warning_text = &child("Text").AddComponent<platform::Text>();
      panel.toggle = &child("Toggle").AddComponent<platform::Toggle>();
      panel.accept_button = &child("Accept").AddComponent<platform::Button>();
      panel.cancel_button = &child("Cancel").AddComponent<platform::Button>();
      panel.process_indicator = &child("Progress").AddComponent<platform::Image>();
    });
  }
  WaitAllowInternet* waiting = nullptr;
};

struct EndCase {
  const char* name;
  NetworkReachability reachability;
  bool wifi_only;
  bool still_wanted;
  bool ends;
};

TEST_F(WaitAllowInternetTest, EndsOnlyWithASuitableNetworkOrWhenNoLongerWanted) {
  const EndCase cases[] = {
      {"wifi", NetworkReachability::ReachableViaLocalAreaNetwork, true, true, true},
      {"mobile data", NetworkReachability::ReachableViaCarrierDataNetwork, false, true, true},
      {"mobile data, wifi only", NetworkReachability::ReachableViaCarrierDataNetwork, true, true,
       false},
      {"offline", NetworkReachability::NotReachable, false, true, false},
      {"offline, not wanted", NetworkReachability::NotReachable, false, false, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    world.SetReachability(c.reachability);
    WaitAllowInternet::isUseWiFiOnly = c.wifi_only;
    // A local copy lets the callback capture the value itself and not depend on the loop's case.
    const bool wanted = c.still_wanted;
    auto handle =
        Run(NetworkReachabilityHandler::WaitAllowLoading([wanted] { return wanted; }, nullptr));
    world.Step(3);
    EXPECT_EQ(!Kelto::CoroutineHandler::IsRunning(handle), c.ends);
    // The cases that do not end leave their routine running. Stopping it and stepping once closes
    // its window, so that the next case starts without one.
    Kelto::CoroutineHandler::Stop(handle);
    world.Step();
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

TEST_F(WaitAllowInternetTest, TheWiFiWindowAppearsOnTheSecondFrameAndCancelEndsTheWait) {
  RegisterWindowTemplate();
  world.SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  NetworkReachabilityHandler::isUseWiFiOnly(true);
  auto handle = Run(NetworkReachabilityHandler::WaitAllowLoading());
  EXPECT_FALSE(WarningPanel::IsShown());  // first step: the state is new
  world.Step();
  ASSERT_TRUE(WarningPanel::IsShown());
  WarningPanel* window = WarningPanel::Current();
  EXPECT_FALSE(window->is_empty_template);
  EXPECT_EQ(window->warning_text->text(), "Recommended to use WiFi only");
  EXPECT_TRUE(window->toggle->isOn());

  // Cancel switches the WiFi-only setting off. Mobile data then counts as suitable, as in the
  // table above, so the next step ends the wait and closes the window.
  window->cancel_button->onClick.Invoke();
  EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
  world.Step();
  EXPECT_FALSE(Kelto::CoroutineHandler::IsRunning(handle));
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WaitAllowInternetTest, OfflineShowsTheWaitingTextAndClosesWhenTheNetworkReturns) {
  RegisterWindowTemplate();
  world.SetReachability(NetworkReachability::NotReachable);
  auto handle = Run(NetworkReachabilityHandler::WaitAllowLoading());
  // The first step of the offline state shows nothing yet, hence more than one step before the
  // window is expected.
  world.Step(2);
  ASSERT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(WarningPanel::Current()->warning_text->text(), "Waiting for network connection");
  EXPECT_TRUE(WarningPanel::Current()->endless_process_enabled);
  world.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  world.Step();
  EXPECT_FALSE(Kelto::CoroutineHandler::IsRunning(handle));
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WaitAllowInternetTest, AHiddenDialogIsClosedWhileTheWaitGoesOn) {
  bool display = true;
  world.SetReachability(NetworkReachability::NotReachable);
  auto handle = Run(NetworkReachabilityHandler::WaitAllowLoading(nullptr, [&] { return display; }));
  world.Step(2);
  // Reading the wait through the saved pointer is valid here because the network is still missing
  // and the routine has not ended.
  ASSERT_TRUE(waiting->dialogVisible);
  EXPECT_TRUE(WarningPanel::Current()->is_empty_template);  // no template: a bare stand-in
  // The callback reads this variable by reference, so the next step sees the change. Only the
  // dialog closes; with no network the wait itself has to continue.
  display = false;
  world.Step();
  EXPECT_FALSE(waiting->dialogVisible);
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_TRUE(Kelto::CoroutineHandler::IsRunning(handle));
  // The routine's callback refers to the local flag, so it is stopped before the test returns.
  Kelto::CoroutineHandler::Stop(handle);
}

}  // namespace

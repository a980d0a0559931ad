// In-app review and update through the simulated phone's store plug-ins,
// which call back from their own threads, and the link components.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/device/phone_store.h"
#include "platform/object/game_object.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "services/external_links.h"
#include "services/in_app_review.h"
#include "services/in_app_update.h"
#include "tests/framework/common/framework_world.h"
#include "ui/ordered_views_manager.h"
#include "ui/parent_gate.h"

namespace {

using Kelto::InAppReview;
using Kelto::InAppUpdateLoadable;
using Kelto::SceneManagement::SceneLoaderBase;
using platform::PhoneStore;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// With start false the world is built but not started, which leaves room to set up the store
// before the first scene begins to load.
FrameworkWorldOptions Phone(bool start = true) {
  FrameworkWorldOptions o;
  o.world.profile = platform::Profile::Phone;
  o.start = start;
  return o;
}

// Steps frames while the plug-ins' threads work: the threads run on the
// wall clock, so each frame leaves them a moment. Gives up after `frames`.
// A grown-up who answers the parent gate right every time.
void AParentAnswers() {
  // The gate passes inside the very call that asks, so no extra frame is needed for an answer. The
  // second action is ignored.
  Kelto::ParentGate::SetPresenter([](Kelto::Action passed, Kelto::Action) { passed(); });
}

// The condition is tested before each frame and once more after the last. With the default of 3000
// frames and at least 1 ms of sleep in each, a condition that never comes true costs three seconds
// or more.
template <class Pred>
bool StepWhileThreadsWork(FrameworkWorld& w, Pred done, int frames = 3000) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    w.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST(InAppReviewTest, CompletedFlowRunsTheCallbackOnceWithoutTheStorePage) {
  FrameworkWorld w(Phone());
  int called = 0;
  InAppReview::Launch([&] { ++called; });
  ASSERT_TRUE(StepWhileThreadsWork(w, [&] { return called > 0; }));
  // A few more frames give a second callback the chance to show itself before the count is
  // checked.
  w.Step(5);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(platform::Device::openedUrls().empty());
}

TEST(InAppReviewTest, AFailureOrThrowOrSilenceOpensTheStorePage) {
  struct Case {
    const char* name;
    PhoneStore::Review review;
    bool unregister;
    const char* log;
  };
  // A null log means that no message is required for the case. The plug-in is removed only in the
  // second case, where its review setting plays no part.
  const Case cases[] = {
      {"failed", PhoneStore::Review::Fail, false, nullptr},
      {"no plug-in", PhoneStore::Review::Complete, true, "Launch In-App review failed"},
      {"silent", PhoneStore::Review::Silent, false, "In-App review gave no answer"},
  };
  for (const Case& c : cases) {
    // A new world for every case, so the opened addresses and the log hold only what that case
    // produced.
    FrameworkWorld w(Phone());
    AParentAnswers();
    PhoneStore::Get().review = c.review;
    if (c.unregister) platform::JavaBridge::UnregisterClass(InAppReview::bridge_class_name);
    const float timeout = InAppReview::answer_timeout;
    // The timeout is shared by the whole process. It is shortened so that the silent case ends
    // quickly, and restored before the first ASSERT that could leave the test.
    InAppReview::answer_timeout = 0.05f;
    int called = 0;
    InAppReview::Launch([&] { ++called; });
    EXPECT_TRUE(StepWhileThreadsWork(w, [&] { return called > 0; })) << c.name;
    InAppReview::answer_timeout = timeout;
    w.Step(3);
    // The callback runs once whichever way the review failed, so the caller can go on without
    // knowing about the store page.
    EXPECT_EQ(called, 1) << c.name;
    ASSERT_EQ(platform::Device::openedUrls().size(), 1u) << c.name;
    // rfind with position 0 compares only the beginning, so anything may follow the package name.
    EXPECT_EQ(
        platform::Device::lastOpenedUrl().rfind("market://details?id=com.vizirezavode.brumo", 0),
        0u)
        << c.name;
    if (c.log) {
      EXPECT_TRUE(w.log().Contains(c.log)) << c.name;
    }
  }
}

// The start-up check: the first scene waits for the loadable.
class InAppUpdateTest : public ::testing::Test {
 protected:
  std::shared_ptr<InAppUpdateLoadable> Loadable() {
    return SceneLoaderBase::FindLoadable<InAppUpdateLoadable>();
  }
  // Needs a world made with Phone(false): the message hooks and the store's timing must be in
  // place before Start, which sets off the update check.
  void StartWith(FrameworkWorld& w) {
    auto& store = PhoneStore::Get();
    store.answer_delay_ms = 1;
    store.progress_interval_ms = 2;
    // The loading message: what the service message would show.
    Kelto::SceneManagement::SceneLinks::Get().show_service_message = [this](const std::string& t) {
      messages.push_back(t);
      return true;
    };
    // First showing and later text changes go into the same list, so messages holds all the
    // loading texts in the order they came.
    Kelto::SceneManagement::SceneLinks::Get().set_service_message_text =
        [this](const std::string& t) { messages.push_back(t); };
    w.Start();
  }
  // A member of the fixture because the hooks capture this; it has to last as long as the world in
  // the test body uses them.
  std::vector<std::string> messages;
};

TEST_F(InAppUpdateTest, ADownloadHoldsTheFirstSceneWithRisingBytesThenLetsGo) {
  FrameworkWorld w(Phone(false));
  auto& store = PhoneStore::Get();
  store.update_available = true;
  store.update_bytes = 3 * 1024 * 1024;
  // At 100 Mb a second and 2 ms between reports, the 3 Mb take about 15 steps, enough for the
  // three different texts demanded below.
  store.update_bytes_per_second = 100 * 1024 * 1024;  // 200 Kb a step
  StartWith(w);
  auto loadable = Loadable();
  ASSERT_TRUE(loadable);
  // Waits until the download has reported its size, so that the scene check below looks at a
  // download under way and not at the time before it.
  ASSERT_TRUE(StepWhileThreadsWork(w, [&] { return loadable->totalBytes.load() > 0; }));
  EXPECT_NE(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  ASSERT_TRUE(StepWhileThreadsWork(w, [&] { return loadable->isDone(); }));
  ASSERT_TRUE(w.StepUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, 5));
  // The byte text rose through the download.
  std::vector<std::string> bytes;
  // Keeps only the texts with the byte count and drops repeats in a row, since the same text may
  // be set again in several frames.
  for (const auto& m : messages) {
    if (m.find("/3 Mb") != std::string::npos && (bytes.empty() || bytes.back() != m))
      bytes.push_back(m);
  }
  ASSERT_GE(bytes.size(), 3u);
  // This compares strings, not numbers. It holds because the amounts run from 0 to 3 with one
  // digit before the point; with larger sizes "10" would sort before "9".
  EXPECT_LT(bytes.front(), bytes.back());
  EXPECT_EQ(bytes.back().rfind("3/3 Mb", 0), 0u);
  EXPECT_FALSE(loadable->platform);  // the checker is dropped
}

TEST_F(InAppUpdateTest, EveryOtherAnswerLetsTheFirstSceneGo) {
  struct Case {
    const char* name;
    void (*set)(PhoneStore&);
    const char* log;
  };
  // Each setup is a lambda without captures, which is what lets it be stored as a plain function
  // pointer. The failing download breaks off at 512 Kb of 1 Mb, so it has already begun when it
  // fails.
  const Case cases[] = {
      {"no update", [](PhoneStore&) {}, nullptr},
      {"download fails",
       [](PhoneStore& s) {
         s.update_available = true;
         s.update_bytes = 1024 * 1024;
         s.update_bytes_per_second = 50 * 1024 * 1024;
         s.update_fails_after_bytes = 512 * 1024;
       },
       nullptr},
      {"check throws", [](PhoneStore& s) { s.update_check_throws = true; }, "Check app version"},
      {"never answers", [](PhoneStore& s) { s.update_check_answers = false; },
       "no answer from the store"},
  };
  for (const Case& c : cases) {
    messages.clear();
    FrameworkWorld w(Phone(false));
    // The store is set after the world is built and before it starts, so the check meets the
    // answer of this case.
    c.set(PhoneStore::Get());
    const float timeout = InAppUpdateLoadable::answer_timeout;
    // Short enough for the case without an answer to give up soon; the main menu can be reached
    // there only through this timeout.
    InAppUpdateLoadable::answer_timeout = 0.05f;
    StartWith(w);
    const bool reached = StepWhileThreadsWork(
        w, [] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; });
    // Restored before any check, as the value is static and would otherwise carry over to the next
    // case.
    InAppUpdateLoadable::answer_timeout = timeout;
    EXPECT_TRUE(reached) << c.name;
    if (c.log) {
      EXPECT_TRUE(w.log().Contains(c.log)) << c.name;
    }
    EXPECT_FALSE(w.log().Contains("CatchedException")) << c.name;
  }
}

TEST_F(InAppUpdateTest, ALateCallbackAfterTheLoadableWentIsDropped) {
  auto loadable = InAppUpdateLoadable::Create();
  // Holds the checker on its own, as a plug-in thread might, so that it can be called after the
  // loadable is gone.
  auto checker = loadable->platform;
  // Disposing also marks the loadable as done, so a scene waiting for it is released.
  loadable->Dispose();
  EXPECT_TRUE(loadable->isDone());
  loadable.reset();
  // Known callbacks are quietly ignored once the loadable has gone, but an unknown method name is
  // still an error, as the last check shows.
  EXPECT_NO_THROW(checker->Invoke("onLoadProgressAppUpdated", {int64_t{10}}));
  EXPECT_NO_THROW(checker->Invoke("onSkippedAppUpdate", {}));
  EXPECT_THROW(checker->Invoke("onSomethingElse", {}), platform::JavaException);
}

TEST(InAppUpdateDesktopTest, TheDesktopRegistersNoCheck) {
  FrameworkWorld w;
  EXPECT_FALSE(SceneLoaderBase::FindLoadable<InAppUpdateLoadable>());
}

TEST(ExternalLinksTest, OnlyWellFormedAddressesAreOpened) {
  FrameworkWorld w;
  AParentAnswers();
  std::vector<std::string> launched;
  // Sends opened addresses to the launcher below, which records them and reports success, so
  // nothing outside the test is started.
  platform::Device::SetOpenUrlExternally(true);
  platform::Device::SetUrlLauncher([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  auto& o = platform::GameObject::Create("Link");
  auto& link = o.AddComponent<Kelto::OpenURL>();
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://vizirezavode.com/games", true},
      {"market://details?id=com.vizirezavode.brumo", true},
      {"file:///etc/passwd", false},
      {"https://x.org/a b", false},
      {"--help", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const auto& c : cases) {
    launched.clear();
    // The device's list grows through all the rounds, so each round compares with the count taken
    // before its click.
    const size_t recorded = platform::Device::openedUrls().size();
    link.URL = c.url;
    link.Click({});
    EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
    // A refused address does not even reach the device.
    EXPECT_EQ(platform::Device::openedUrls().size(), recorded + (c.opened ? 1 : 0)) << c.url;
  }
  // Five of the seven addresses above are refused, the empty one included, and each leaves one
  // line in the log.
  EXPECT_EQ(w.log().Count("Refused to open the address"), 5);
}

TEST(ExternalLinksTest, ALinkViewTakesPartInTheOrderedViewsWhileEnabled) {
  FrameworkWorld w;
  auto& o = platform::GameObject::Create("Banner link");
  auto& link = o.AddComponent<Kelto::ExternalLinkComponent>();
  std::vector<std::string> told;
  link.OnExternalLinkShow += [&] { told.push_back("show"); };
  link.OnExternalLinkHide += [&] { told.push_back("hide"); };
  // Taken while the object is active, and used again below to ask about the same view after it has
  // been switched off.
  const platform::Ref<Kelto::IOrderedView> view(&link);
  EXPECT_TRUE(Kelto::OrderedViewsManager::Contains(view));
  // Show(false) raises the hide event, and the visibility call then raises show, hence the
  // expected order.
  link.Show(false);
  link.OnVisibilityChanged(true);
  EXPECT_EQ(told, (std::vector<std::string>{"hide", "show"}));
  // Switching the object off is enough to take the view out of the list; it need not be destroyed.
  o.SetActive(false);
  EXPECT_FALSE(Kelto::OrderedViewsManager::Contains(view));
}

TEST(ExternalLinksTest, PolicyLinkReadsTheSettingsAndHidesWithoutAnAddress) {
  // Only the address of the terms is emptied. The privacy policy is not mentioned in these
  // settings and still opens its default address.
  FrameworkWorld w({.settings_json = R"({"android_terms_url": ""})"});
  AParentAnswers();
  auto& policy = platform::GameObject::Create("Policy").AddComponent<Kelto::OpenPolicyURL>();
  auto& terms = platform::GameObject::Create("Terms").AddComponent<Kelto::OpenPolicyURL>();
  // Set before the first frame is stepped, so the component already stands for the terms when its
  // visibility is checked.
  terms.openTermsOfUse = true;
  auto& update = platform::GameObject::Create("Update").AddComponent<Kelto::UpdateAppButton>();
  w.Step(2);
  EXPECT_TRUE(policy.gameObject().activeSelf());
  EXPECT_FALSE(terms.gameObject().activeSelf());
  EXPECT_FALSE(update.gameObject().activeSelf());
  policy.Click({});
  EXPECT_EQ(platform::Device::lastOpenedUrl(), "https://vizirezavode.com/privacy-policy");
}

// Every way out of the game waits for the parent gate: without a gate, or
// with one closed unanswered, nothing opens; the gate's pass opens it once.
TEST(ExternalLinksTest, EveryWayOutWaitsForTheParentGate) {
  // None means that no presenter is set, Closed that one was asked and never answers, and Passed
  // that it answers later.
  enum class Gate { None, Closed, Passed };
  struct Way {
    const char* name;
    std::function<void()> go;
  };
  const Way ways[] = {
      {"link", [] { platform::GameObject::Create("L").AddComponent<Kelto::OpenURL>().Click({}); }},
      {"policy",
       [] { platform::GameObject::Create("P").AddComponent<Kelto::OpenPolicyURL>().Click({}); }},
      {"store page", [] { InAppReview::OpenBrowser(); }},
  };
  for (const Way& way : ways) {
    for (Gate gate : {Gate::None, Gate::Closed, Gate::Passed}) {
      SCOPED_TRACE(std::string(way.name) + " gate " + std::to_string(static_cast<int>(gate)));
      // Built anew for each of the nine combinations, so the empty list of opened addresses and
      // the log belong to this one alone.
      FrameworkWorld w(Phone());
      // The gate keeps its pass until the grown-up answers (or never).
      Kelto::Action pass;
      int asked = 0;
      if (gate != Gate::None) {
        // The presenter keeps the action instead of running it, so the test can see that nothing
        // opens between the question and the answer.
        Kelto::ParentGate::SetPresenter([&](Kelto::Action passed, Kelto::Action) {
          ++asked;
          pass = passed;
        });
      }
      way.go();
      w.Step(2);
      EXPECT_TRUE(platform::Device::openedUrls().empty());
      if (gate == Gate::None) {
        EXPECT_TRUE(w.log().Contains("No parent gate: an action for grown-ups was refused"));
        continue;
      }
      // One click puts the question once, even though two frames have passed.
      EXPECT_EQ(asked, 1);
      if (gate == Gate::Passed) {
        // The address opens inside this call, with no frame stepped in between.
        pass();
        EXPECT_EQ(platform::Device::openedUrls().size(), 1u);
      }
    }
  }
}

}  // namespace

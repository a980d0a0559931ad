// The loader: start-up, accepting transitions, offers and loadables.
#include "scenes/scene_loader_base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/routine/routine.h"
#include "scenes/ads_link.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/load_resources.h"
#include "scenes/scene_links.h"
#include "scenes/service_fade.h"
#include "scenes/transition_handler.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using platform::LogLevel;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Gives a world that is built but not booted, so a test can add loadables, links or subscribers
// before the start-up transition runs. The test must then call Boot() itself.
SceneWorldOptions Unstarted() {
  SceneWorldOptions o;
  o.start = false;
  return o;
}

// An offer that records what it is asked and answers as told.
class TestOffer : public ISceneOffer {
 public:
  // The scene is both the redirect target and the scene the offer refuses to be asked from. Tests
  // that only want the ads reply pass "", which matches no named current scene.
  TestOffer(int32_t priority, OfferReply reply, std::string scene = "RateMeScene")
      : priority_(priority), reply_(reply), scene_(std::move(scene)) {}

  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int32_t priority() override { return priority_; }
  // The pair is recorded before any decision, so asked also holds calls that were skipped or
  // threw. A ShownNoAds reply has to set the target scene itself, and the loader accepts that only
  // during a transition.
  OfferReply TryShow(const std::string& current, const std::string& target) override {
    asked.push_back(current + "->" + target);
    // Without this check, leaving the offer scene would redirect straight back to it.
    if (current == scene_) return OfferReply::Skipped;
    if (throws) throw std::runtime_error("broken offer");
    if (reply_ == OfferReply::ShownNoAds) SceneLoaderBase::SetTargetScene(scene_);
    return reply_;
  }
  std::vector<std::string> ScenesList() override { return {"Game1"}; }
  std::string OfferScene() override { return scene_; }

  bool valid = true;
  bool throws = false;
  std::vector<std::string> asked;

 private:
  int32_t priority_;
  OfferReply reply_;
  std::string scene_;
};

// The next four types feed the registry test: one usable offer, one that reports itself empty, one
// that is no offer at all, and one whose constructor throws.
struct MarkedOffer : TestOffer {
  MarkedOffer() : TestOffer(10, OfferReply::Skipped) {}
};
struct EmptyMarkedOffer : TestOffer {
  EmptyMarkedOffer() : TestOffer(20, OfferReply::Skipped) {}
  bool IsEmpty() override { return true; }
};
struct NotAnOffer {};
struct ThrowingOffer : TestOffer {
  ThrowingOffer() : TestOffer(0, OfferReply::Skipped) { throw std::runtime_error("no"); }
};

// A loadable whose routine takes `frames` frames, optionally throwing or
// ending before it is done.
class TestLoadable : public ILoadable {
 public:
  // frames must be above zero, because progress() divides by it until done is set.
  explicit TestLoadable(std::string id, int frames = 3) : id_(std::move(id)), frames_(frames) {}
  std::string identifier() override { return id_; }
  bool isDone() override { return done; }
  float progress() override { return done ? 1.0f : static_cast<float>(step_) / frames_; }
  std::string GetProgressBytesString() override { return bytes; }
  std::shared_ptr<platform::IEnumerator> GetEnumerator() override {
    // Counted before Work() is created, so the routine sees its own run number: 1 on the first
    // pass, 2 on a retry.
    ++runs;
    // The coroutine works on this object's members, so the loadable has to outlive the routine.
    return std::make_shared<platform::Routine>(Work());
  }
  void Dispose() override {
    disposed = true;
    if (throw_on_dispose) throw std::runtime_error("dispose failed");
  }

  bool done = false;
  bool disposed = false;
  bool throws = false;
  bool throw_on_dispose = false;
  bool finish_first_run = true;
  int runs = 0;
  std::string bytes;
  std::vector<std::string>* trace = nullptr;

 private:
  // Each co_yield hands back one frame. With frames_ = 4 the progress at the yields is 0, 0.25,
  // 0.5 and 0.75, and it becomes 1 once done is set. Resetting step_ makes a second run count from
  // the start again.
  platform::Routine Work() {
    for (step_ = 0; step_ < frames_; ++step_) {
      // Thrown in the first step, before any yield, so a failing loadable never reaches the trace
      // line below.
      if (throws) throw std::runtime_error("load failed");
      co_yield nullptr;
    }
    // With finish_first_run off, run 1 ends with done still false, and run 2 sets it because runs
    // is then 2. The trace entry is written on both passes.
    if (finish_first_run || runs > 1) done = true;
    if (trace) trace->push_back("loaded " + id_);
  }
  std::string id_;
  int frames_;
  int step_ = 0;
};

TEST(SceneLoaderStartTest, SwitchesFromInitSceneToTheFirstSceneThroughTheDefaultTransition) {
  SceneWorld w;
  // The constructor has begun start-up, but the first scene has not been replaced yet.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "InitScene");
  EXPECT_TRUE(w.log().Contains("Kelto SceneLoader ► Apply TransitionHandlerMain: MainMenu"));
  EXPECT_TRUE(w.log().Contains("Kelto SceneLoader ► Complete TransitionHandlerMain: MainMenu"));
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
}

TEST(SceneLoaderStartTest, ASceneStartedDirectlyDoesNotSwitch) {
  testing_support::FrameworkWorldOptions o;
  // Uses the plain framework world, since SceneWorldOptions is not needed to start in a given
  // scene. Two seconds give an unwanted switch time to show itself.
  o.first_scene = "Map";
  testing_support::FrameworkWorld w(o);
  w.StepSeconds(2);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST(SceneLoaderApplyTest, TwoSwitchesInOneFrameKeepTheFirst) {
  SceneWorld w;
  ASSERT_TRUE(w.StepUntilIdle());
  // Both calls come without a frame between them. The refused one returns the handler already in
  // progress instead of null, so a caller cannot tell from a null check that its own target was
  // dropped.
  auto first = SceneLoaderBase::SwitchToScene("Map", -1);
  auto second = SceneLoaderBase::SwitchToScene("Game1", -1);
  ASSERT_TRUE(first);
  EXPECT_EQ(second, first);
  EXPECT_EQ(w.log().Count(LogLevel::Error,
                          "There is still a transition to the scene, so the "
                          "next transition is impossible!"),
            1);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

TEST(SceneLoaderApplyTest, EmptyOrNoneTargetIsRefusedAndTheLoaderStaysIdle) {
  for (const std::string target : {"", "None"}) {
    SCOPED_TRACE(target);
    // A fresh world for each target keeps the error count at exactly one per pass.
    SceneWorld w;
    ASSERT_TRUE(w.StepUntilIdle());
    EXPECT_EQ(SceneLoaderBase::SwitchToScene(target, -1), nullptr);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Switch to Null scene is impossible!"), 1);
  }
}

TEST(SceneLoaderApplyTest, AHandlerCannotBeReused) {
  SceneWorld w;
  ASSERT_TRUE(w.StepUntilIdle());
  // The handler is kept after its transition has ended, so it can be handed back to the loader.
  // The refusal is a null result plus a log entry.
  auto h = SceneLoaderBase::SwitchToScene("Map", 0);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::ApplyTransition(h), nullptr);
  EXPECT_TRUE(
      w.log().Contains("The current transition is considered completed and cannot be "
                       "reused."));
}

TEST(SceneLoaderApplyTest, SetTargetSceneWhileIdleIsAnError) {
  SceneWorld w;
  ASSERT_TRUE(w.StepUntilIdle());
  SceneLoaderBase::SetTargetScene("Map");
  EXPECT_TRUE(
      w.log().Contains("You can set the target scene only when switching the scene transition."));
  // The refused call leaves the target of the last finished transition, MainMenu, in place.
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
}

TEST(SceneLoaderApplyTest, TransitionMethodNoneMeansNoFade) {
  SceneWorld w;
  ASSERT_TRUE(w.StepUntilIdle());
  // None wins over the duration argument: 3 is passed, yet the fade-in duration comes out as 0.
  auto h = SceneLoaderBase::SwitchToScene("Map", Kelto::TransitionMethod::None, 3,
                                          platform::LoadSceneMode::Additive);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->fade_in_duration, 0);
  ASSERT_TRUE(w.StepUntilIdle());
  // Here -1 asks for the configured duration, where the call above gave an explicit value.
  h = SceneLoaderBase::SwitchToScene("Game1", Kelto::TransitionMethod::Default, -1,
                                     platform::LoadSceneMode::Single);
  EXPECT_FLOAT_EQ(h->fade_in_duration, 0.5f);  // the settings' method (Tween) and duration
}

TEST(SceneLoaderQueryTest, IsSceneActiveIgnoresCaseAndNoneMeansTheFirstBuildScene) {
  SceneWorld w;
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("initscene"));
  // "none" stands for the first scene of the build, InitScene. It therefore matches before the
  // first switch and no longer matches once MainMenu is active.
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("Map"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("MAINMENU"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("None"));
  // Being active is not enough for IsSceneLoaded, which answers false for the current scene here,
  // so the two queries are not interchangeable.
  EXPECT_FALSE(SceneLoaderBase::IsSceneLoaded("MainMenu"));
}

// Offers.

class SceneOfferTest : public ::testing::Test {
 protected:
  // Waiting here puts each test in MainMenu and lets the start-up transition pass before any offer
  // is added.
  void SetUp() override { ASSERT_TRUE(w.StepUntilIdle()); }
  SceneWorld w;
};

TEST_F(SceneOfferTest, HighestPriorityIsAskedFirstAndARedirectStopsTheWalk) {
  // The low offer is added first, so only sorting by priority can explain the high one being asked
  // first.
  auto low = std::make_shared<TestOffer>(-300, OfferReply::ShowWithAds, "");
  auto high = std::make_shared<TestOffer>(50, OfferReply::ShownNoAds, "RateMeScene");
  SceneLoaderBase::AddOffer(low);
  SceneLoaderBase::AddOffer(high);
  SceneLoaderBase::SwitchToScene("Map", -1);
  // Stops as soon as Map has been set aside by the redirect, so the lists are checked before the
  // rest of the transition runs.
  w.StepUntil([] { return SceneLoaderBase::GetSuspendedSceneName() == "Map"; });
  EXPECT_EQ(high->asked, std::vector<std::string>{"MainMenu->Map"});
  EXPECT_TRUE(low->asked.empty());
  EXPECT_TRUE(w.log().Contains("Scene Offer redirect to RateMeScene: TestOffer:RateMeScene"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");

  // Leaving the offer scene keeps the previous scene.
  SceneLoaderBase::SwitchToScene("Map", -1);
  // The high offer now answers Skipped, because the current scene is its own, so the switch
  // reaches Map instead of being redirected again. MainMenu stays the previous scene, as the offer
  // scene is not recorded.
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
}

TEST_F(SceneOfferTest, InvalidOffersAreDroppedAndFailingOnesSkipped) {
  auto invalid = std::make_shared<TestOffer>(5, OfferReply::ShownNoAds);
  invalid->valid = false;
  auto failing = std::make_shared<TestOffer>(3, OfferReply::ShownNoAds);
  // The throw comes before the offer would set a target, so a failure leaves no half-made redirect
  // behind.
  failing->throws = true;
  SceneLoaderBase::AddOffer(invalid);
  SceneLoaderBase::AddOffer(failing);
  // Called directly, with no transition running. The walk goes past both offers and still ends in
  // Skipped, and it stores "Game1" as the previous scene although nothing was switched.
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("Game1", "Map"), OfferReply::Skipped);
  EXPECT_TRUE(w.log().Contains("Check Scene Offers removed invalid: TestOffer:RateMeScene"));
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "offer"), 1);
  EXPECT_TRUE(w.log().Contains("All Offers are checked and skipped"));
  ASSERT_NE(SceneLoaderBase::offers(), nullptr);
  // The invalid offer is gone, while the one that threw stays registered and can be asked again
  // next time.
  EXPECT_EQ(SceneLoaderBase::offers()->size(), 1u);
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Game1");
}

TEST_F(SceneOfferTest, RegistryAddsOnceFindsAndRemovesByType) {
  auto a = std::make_shared<TestOffer>(1, OfferReply::Skipped);
  SceneLoaderBase::AddOffer(a);
  // Adding the same object again has no effect. Another object of the same type is accepted, as
  // the offer with priority 2 shows further down.
  SceneLoaderBase::AddOffer(a);
  EXPECT_EQ(SceneLoaderBase::offers()->size(), 1u);
  EXPECT_EQ(SceneLoaderBase::FindOffer<TestOffer>(), a);
  EXPECT_EQ(SceneLoaderBase::FindOffer<MarkedOffer>(), nullptr);
  SceneLoaderBase::AddOffer(std::make_shared<TestOffer>(2, OfferReply::Skipped));
  // Removes both TestOffer objects, not just the first match, hence the two log entries.
  SceneLoaderBase::RemoveOffers<TestOffer>();
  EXPECT_TRUE(SceneLoaderBase::offers()->empty());
  EXPECT_EQ(w.log().Count("Remove Scene Offer: TestOffer:RateMeScene"), 2);
}

TEST(SceneOfferRegistryTest, MarkedClassesAreCreatedOnceAtFirstNeed) {
  SceneWorld w;
  // Registration has to follow the construction of the world, because its constructor clears the
  // registry. Of these five calls only one offer results: the duplicate, the empty one, the
  // non-offer and the throwing one all drop out.
  InitializeSceneOfferAttribute::Register<MarkedOffer>();
  InitializeSceneOfferAttribute::Register<MarkedOffer>();
  InitializeSceneOfferAttribute::Register<EmptyMarkedOffer>();
  InitializeSceneOfferAttribute::Register<NotAnOffer>();
  InitializeSceneOfferAttribute::Register<ThrowingOffer>();
  // The list is null until it is first needed, which differs from a list that exists but is empty.
  EXPECT_EQ(SceneLoaderBase::offers(), nullptr);
  ASSERT_TRUE(w.StepUntilIdle());
  ASSERT_NE(SceneLoaderBase::offers(), nullptr);
  EXPECT_EQ(SceneLoaderBase::offers()->size(), 1u);
  EXPECT_TRUE(w.log().Contains("Initialize Scene Offers count: 1"));
  EXPECT_TRUE(w.log().Contains("are not ISceneOffer"));
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "create offer"), 1);
  // The marked offer was asked about the very first switch, so creation happens in time for the
  // start-up transition.
  EXPECT_EQ(SceneLoaderBase::FindOffer<MarkedOffer>()->asked,
            std::vector<std::string>{"InitScene->MainMenu"});
}

TEST_F(SceneOfferTest, AnAdvertisementHoldsTheTransitionUntilItCloses) {
  auto ads = std::make_shared<TestOffer>(-300, OfferReply::ShowWithAds, "");
  SceneLoaderBase::AddOffer(ads);
  // Visibility is set by hand, so no interstitial request is needed to simulate an open
  // advertisement.
  AdsLink::SetFullscreenVisible(true);
  SceneLoaderBase::SwitchToScene("Map", -1);
  // Three seconds is far longer than the 0.5 s default fade, so a loader that is still busy can
  // only be waiting for the advertisement. The screen stays fully covered meanwhile.
  w.StepSeconds(3);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  AdsLink::SetFullscreenVisible(false);
  // Checked without stepping a frame: closing the advertisement resumes the transition within the
  // call itself.
  EXPECT_TRUE(w.log().Contains("Continue transition after all offers done"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

// Loadables.

TEST(SceneLoadableTest, OnlyDoneLoadablesClearTheListAndGiveNoRoutine) {
  SceneWorld w;
  auto a = std::make_shared<TestLoadable>("a");
  SceneLoaderBase::AddLoadable(a);
  // Set only after adding, because a loadable that is already done would not enter the list.
  a->done = true;
  EXPECT_EQ(SceneLoaderBase::LoadResourcesAction(), nullptr);
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
  EXPECT_TRUE(w.log().Contains("Not found waiting respurces for target scene"));
  SceneLoaderBase::AddLoadable(a);  // done: not added
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
}

TEST(SceneLoadableTest, RemoveByIdentifierDisposesEveryEntryAndSurvivesAFailure) {
  SceneWorld w;
  auto a = std::make_shared<TestLoadable>("x");
  auto b = std::make_shared<TestLoadable>("x");
  auto c = std::make_shared<TestLoadable>("y");
  // The first entry with identifier "x" throws from Dispose, which proves that the second one is
  // still disposed and that both leave the list.
  a->throw_on_dispose = true;
  for (auto& l : {a, b, c}) SceneLoaderBase::AddLoadable(l);
  EXPECT_EQ(SceneLoaderBase::FindLoadable<TestLoadable>(), a);
  // Only b is passed, but matching goes by identifier, so a is removed along with it and c, with
  // "y", remains.
  SceneLoaderBase::RemoveLoadable(std::shared_ptr<ILoadable>(b));
  EXPECT_TRUE(a->disposed && b->disposed);
  EXPECT_FALSE(c->disposed);
  EXPECT_EQ(SceneLoaderBase::loadables().size(), 1u);
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "Loadable"), 1);
}

TEST(SceneLoadableTest, WaitingLoadablesRunWhileObscuredBeforeTheSceneLoads) {
  SceneWorld w(Unstarted());
  std::vector<std::string> trace;
  auto a = std::make_shared<TestLoadable>("a", 4);
  auto b = std::make_shared<TestLoadable>("b", 2);
  auto broken = std::make_shared<TestLoadable>("broken");
  broken->throws = true;
  auto again = std::make_shared<TestLoadable>("again", 1);
  again->finish_first_run = false;  // its first pass ends while not done
  // The order of this list is the order of loading that the trace below checks.
  for (auto& l : {a, broken, again, b}) {
    l->trace = &trace;
    SceneLoaderBase::AddLoadable(l);
  }
  w.scenes().sceneLoaded +=
      [&](platform::Scene& s, platform::LoadSceneMode) { trace.push_back("scene " + s.name()); };
  w.Boot();
  ASSERT_TRUE(w.StepUntilIdle());
  // Loadables run one after another: a needs 4 frames and still finishes before b, which needs 2.
  // The unfinished one is run again at once, before b gets its turn, and MainMenu loads only after
  // the last of them.
  EXPECT_EQ(trace, (std::vector<std::string>{"scene InitScene", "loaded a", "loaded again",
                                             "loaded again", "loaded b", "scene MainMenu"}));
  EXPECT_EQ(again->runs, 2);
  EXPECT_EQ(broken->runs, 1);  // abandoned after its failure, not retried
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "Loadable"), 1);
  // The count is taken before loading, so it includes the one that fails.
  EXPECT_TRUE(w.log().Contains("Load resources for scene count: 4"));
  EXPECT_TRUE(w.log().Contains("Load resources for scene done!"));
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
  ASSERT_FALSE(w.progress.empty());
  EXPECT_FLOAT_EQ(w.progress.back(), 1.0f);
}

TEST(SceneLoadableTest, AByteCountShowsTheServiceMessageUntilItStops) {
  SceneWorld w(Unstarted());
  std::vector<std::string> shown;
  // The links must be set after the world is constructed, since its constructor resets them, and
  // before Boot() starts the loading.
  SceneLinks::Get().show_service_message = [&](const std::string& t) {
    shown.push_back("show" + t);
    return true;
  };
  SceneLinks::Get().set_service_message_text = [&](const std::string& t) { shown.push_back(t); };
  SceneLinks::Get().hide_service_message = [&] { shown.push_back("hide"); };
  auto a = std::make_shared<TestLoadable>("download", 2);
  a->bytes = "1.5/3 Mb";
  SceneLoaderBase::AddLoadable(a);
  w.Boot();
  ASSERT_TRUE(w.StepUntilIdle());
  ASSERT_GE(shown.size(), 3u);
  // The message is first shown without a byte count, so its text starts with a space, and "show" +
  // " Please wait..." gives this entry. The updates then put "1.5/3 Mb" in front of the same text.
  EXPECT_EQ(shown.front(), "show Please wait, the update is downloading.");
  EXPECT_EQ(shown[1], "1.5/3 Mb Please wait, the update is downloading.");
  EXPECT_EQ(shown.back(), "hide");
}

TEST(SceneEventsTest, AFailingProgressSubscriberIsLoggedAndTheTransitionGoesOn) {
  SceneWorld w(Unstarted());
  SceneLoaderBase::OnLoadProgressChange() += [](float) { throw std::runtime_error("bad"); };
  int obscured = 0;
  // The failing subscriber is added before the counting one, so obscured reaches 1 only if an
  // exception does not cut off the subscribers after it.
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([] { throw std::runtime_error("bad"); });
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([&] { ++obscured; });
  w.Boot();
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  // Progress can be reported several times in one transition, so only a minimum is checked.
  EXPECT_GE(w.log().Count(LogLevel::Exception, "OnLoadProgressChange"), 1);
  EXPECT_EQ(obscured, 1);
}

}  // namespace

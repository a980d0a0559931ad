// Loadable objects: registration modes, when and in which order the loader
// runs them, waiting for work that already runs, failures, byte counts and
// addresses.
#include "scenes/loadable_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using platform::LogLevel;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Leaves start-up to the test, so that it can subscribe to loader events or boot at the moment it
// needs.
SceneWorldOptions Unstarted() {
  SceneWorldOptions o;
  o.start = false;
  return o;
}

// Work of `frames` frames that writes to a shared trace; it may throw on its
// first run.
class Work : public LoadableObject {
 public:
  // The trace is borrowed and written while the work runs, so it has to outlive the run.
  Work(std::string id, std::vector<std::string>* trace, int frames = 3)
      : LoadableObject(std::move(id)), trace_(trace), frames_(frames) {}

  // Needs frames_ above 0. The casts avoid integer division, which would give 0 until the very
  // end.
  float progress() override { return static_cast<float>(step_) / static_cast<float>(frames_); }
  // Each call makes a new routine, so work that failed can run again from its first step. The run
  // count stays on the object and spans the runs.
  std::shared_ptr<platform::IEnumerator> GetInstruction() override {
    return std::make_shared<platform::Routine>(Run());
  }
  void Size(int64_t bytes) { content_length(bytes); }

  int runs = 0;
  bool fail_first = false;

 private:
  platform::Routine Run() {
    ++runs;
    trace_->push_back("start " + identifier() + " in " + SceneLoaderBase::GetCurrentSceneName());
    // The counter is a member because progress() reads it between frames. With 3 frames the
    // routine yields at steps 0, 1 and 2 and writes its end when resumed after the third.
    for (step_ = 0; step_ < frames_; ++step_) {
      // Fails after one yield, so the error comes from work already under way and not from
      // starting it. It needs at least 2 frames, or step 1 is never reached.
      if (fail_first && runs == 1 && step_ == 1) throw std::runtime_error("network down");
      co_yield nullptr;
    }
    trace_->push_back("end " + identifier());
  }

  std::vector<std::string>* trace_;
  int frames_;
  int step_ = 0;
};

// Works and the loader's obscured event write to one trace, so a single comparison checks what
// ran, in which scene and in which order.
class LoadableObjectTest : public ::testing::Test {
 protected:
  // Boots to "MainMenu" and records the loader's obscured event in the trace.
  void Settle(SceneWorld& w) {
    w.Boot();
    ASSERT_TRUE(w.StepUntilIdle());
    // Subscribed only after the boot has settled, so that the boot's own transition leaves nothing
    // in the trace.
    SceneLoaderBase::OnScreenObscured() += Kelto::Action([this] { trace.push_back("obscured"); });
  }
  void Switch(SceneWorld& w, const std::string& scene) {
    // A fatal failure returns from this helper only; the calling test goes on.
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(scene, 0.1f));
    ASSERT_TRUE(w.StepUntilIdle());
  }
  std::shared_ptr<Work> Make(const std::string& id, int frames = 3) {
    return std::make_shared<Work>(id, &trace, frames);
  }
  bool IsOffer(const std::shared_ptr<LoadableObject>& l) {
    const auto* offers = SceneLoaderBase::offers();
    if (!offers) return false;
    for (const auto& o : *offers) {
      // Offers are compared by their ISceneOffer base, whose address may differ from that of the
      // whole object, hence the cast.
      if (o.get() == static_cast<ISceneOffer*>(l.get())) return true;
    }
    return false;
  }

  std::vector<std::string> trace;
};

TEST_F(LoadableObjectTest, LoadForNextSceneRunsInsideTheNextTransitionOnce) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  a->LoadForNextScene().LoadForNextScene();  // once in the list
  EXPECT_EQ(SceneLoaderBase::loadables().size(), 1u);
  // Registering does not change the mode; it reads modeLoadForNextScene once the transition has
  // run the work.
  EXPECT_EQ(a->loadMode(), LoadableObject::modeNotLoad);
  w.Step(10);
  EXPECT_TRUE(trace.empty());  // nothing before the transition
  Switch(w, "Map");
  // The work runs after the screen is covered and while the old scene is still the current one.
  EXPECT_EQ(trace, (std::vector<std::string>{"obscured", "start a in MainMenu", "end a"}));
  EXPECT_TRUE(a->isDone());
  EXPECT_EQ(a->loadMode(), LoadableObject::modeLoadForNextScene);

  // Finished work is not registered again: both calls log a message and leave the list empty, so
  // the switch to Game1 does not run it a second time.
  a->LoadForNextScene();
  a->LoadOnZeroScene();
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
  EXPECT_TRUE(
      w.log().Contains("LoadableObject already loaded, but you try call LoadForNextScene()."));
  EXPECT_TRUE(
      w.log().Contains("LoadableObject already loaded, but you try call LoadOnZeroScene()."));
  Switch(w, "Game1");
  EXPECT_EQ(a->runs, 1);
}

TEST_F(LoadableObjectTest, LoadAsyncStartsNowAndTheTransitionWaitsForThatRun) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a", 120);  // two seconds, longer than the fades
  // The second call does nothing, which the single start in the trace shows.
  a->LoadAsync().LoadAsync();
  EXPECT_TRUE(a->loadPrepared());
  EXPECT_EQ(a->loadMode(), LoadableObject::modeLoadAsync);
  // No frame has been stepped yet, so LoadAsync itself runs the work up to its first yield.
  EXPECT_EQ(trace, (std::vector<std::string>{"start a in MainMenu"}));
  // Registering work that already runs makes the loader wait for that run instead of starting
  // another.
  a->LoadForNextScene();
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", 0.1f));
  ASSERT_TRUE(w.StepUntil([&] { return a->isDone(); }, 5));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");  // still waiting at the end
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_EQ(a->runs, 1);
}

TEST_F(LoadableObjectTest, LoadOnZeroSceneInInitSceneWaitsForTheFirstTransition) {
  SceneWorld w(Unstarted());
  // Settle cannot be used here, because the transition out of InitScene is the one under test. The
  // subscription has to come before Start to catch its event.
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([this] { trace.push_back("obscured"); });
  w.Start();
  ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  auto a = Make("a");
  a->LoadOnZeroScene();
  // In InitScene the call only registers the work; nothing runs until the first transition.
  EXPECT_FALSE(a->loadPrepared());
  EXPECT_TRUE(trace.empty());
  // Waits for the transition to begin first, since before that the world could already count as
  // idle.
  ASSERT_TRUE(w.StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 1));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(trace, (std::vector<std::string>{"obscured", "start a in InitScene", "end a"}));
  EXPECT_TRUE(a->isDone());
}

TEST_F(LoadableObjectTest, LoadOnZeroSceneElsewhereStartsAtOnce) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a", 120);
  a->LoadOnZeroScene();
  EXPECT_TRUE(a->loadPrepared());
  EXPECT_EQ(trace, (std::vector<std::string>{"start a in MainMenu"}));
  Switch(w, "Map");
  // The switch settles only with the work done, so the transition waited for the 120 frames
  // although LoadForNextScene was not called.
  EXPECT_TRUE(a->isDone());
  EXPECT_EQ(a->runs, 1);
}

TEST_F(LoadableObjectTest, NeededBeforeAnySceneWaitsAsAnOfferForTheNextTransition) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  // An empty list means that any scene needs the work. It is then kept among the offers, not in
  // the list of loadables.
  a->SetNecessaryFor({});
  EXPECT_TRUE(IsOffer(a));
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
  EXPECT_EQ(a->priority(), 40);
  Switch(w, "Map");
  EXPECT_EQ(trace, (std::vector<std::string>{"obscured", "start a in MainMenu", "end a"}));
  EXPECT_TRUE(a->isDone());
  // Finished work stops being a valid offer, and the next transition's check uses this to drop it.
  EXPECT_FALSE(a->IsValid());
  Switch(w, "Game1");  // done: dropped at the next check
  EXPECT_FALSE(IsOffer(a));
  EXPECT_EQ(a->runs, 1);
}

TEST_F(LoadableObjectTest, NeededBeforeListedScenesOnly) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  a->SetNecessaryFor({"Map"});
  Switch(w, "Game1");
  EXPECT_EQ(a->runs, 0);
  Switch(w, "Map");
  // The first obscured belongs to the switch to Game1, which is not listed and so ran nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"obscured", "obscured", "start a in Game1", "end a"}));

  // During a transition to a listed scene it is registered for that one.
  auto b = Make("b");
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Game1", 0.1f));
  // The target scene of the running transition is in the list, so the work goes straight to the
  // loadables and is still run before that transition ends.
  b->SetNecessaryFor({"Game1"});
  EXPECT_EQ(SceneLoaderBase::loadables().size(), 1u);
  EXPECT_FALSE(IsOffer(b));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_TRUE(b->isDone());
}

TEST_F(LoadableObjectTest, ANewListDuringATransitionLeavesTheOfferRegistry) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  a->SetNecessaryFor({"Game1"});
  ASSERT_TRUE(IsOffer(a));
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", 0.1f));
  // The new list names the scene being loaded, so the work moves from the offers to the current
  // transition. Left among the offers as well, it would be registered twice.
  a->SetNecessaryFor({"Map"});
  EXPECT_FALSE(IsOffer(a));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_TRUE(a->isDone());
  EXPECT_EQ(a->dependent_scenes(), (std::vector<std::string>{"Map"}));
}

TEST_F(LoadableObjectTest, ClearNecessaryAllDropsEveryRegistrationButNotTheWork) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  // Registered in both ways, as a loadable and as an offer, so that the clearing has to undo each.
  a->LoadForNextScene().SetNecessaryFor({});
  a->ClearNecessaryAll();
  EXPECT_FALSE(IsOffer(a));
  EXPECT_TRUE(SceneLoaderBase::loadables().empty());
  // Having no list differs from having an empty one, which stands for any scene.
  EXPECT_FALSE(a->dependent_scenes().has_value());
  Switch(w, "Map");
  EXPECT_EQ(a->runs, 0);
  EXPECT_FALSE(a->isDone());
  a->LoadForNextScene();  // may register again
  Switch(w, "Game1");
  EXPECT_TRUE(a->isDone());
}

TEST_F(LoadableObjectTest, TheLoaderRunsThemInRegistrationOrderOffersLast) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a", 1), b = Make("b", 1), c = Make("c", 1), d = Make("d", 60);
  b->SetNecessaryFor({"Map"});  // registered when the offers are asked
  a->LoadForNextScene();
  d->LoadAsync();  // already running: the loader waits for it in its turn
  d->LoadForNextScene();
  // Preload only registers c: its start shows up inside the transition, after the end of d.
  c->Preload();
  // Drops the start that d wrote in LoadAsync, so only its end is expected below.
  trace.clear();
  Switch(w, "Map");
  // Each work ends before the next begins. Although b was set up first, it comes last, because
  // offers join the list only when the transition asks for them.
  EXPECT_EQ(trace, (std::vector<std::string>{"obscured", "start a in MainMenu", "end a", "end d",
                                             "start c in MainMenu", "end c", "start b in MainMenu",
                                             "end b"}));
}

TEST_F(LoadableObjectTest, FailedWorkIsStartedAgainByTheNextTransition) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a");
  a->fail_first = true;
  a->LoadForNextScene();
  // The failure does not hold up the transition, which still settles.
  Switch(w, "Map");
  EXPECT_FALSE(a->isDone());
  // The failed run clears the prepared flag and is logged once, and the work can then be
  // registered again. The second run passes, since fail_first concerns run 1 only.
  EXPECT_FALSE(a->loadPrepared());
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "Loadable"), 1);
  a->LoadForNextScene();
  Switch(w, "Game1");
  EXPECT_TRUE(a->isDone());
  EXPECT_EQ(a->runs, 2);
}

TEST_F(LoadableObjectTest, WaitUntilDoneAndEnumeratorWork) {
  SceneWorld w(Unstarted());
  Settle(w);
  int steps = 0;
  // The counter is passed as a parameter because a coroutine copies its parameters into its frame,
  // whereas captures stay in the lambda object.
  auto routine = [](int* n) -> platform::Routine {
    for (int i = 0; i < 3; ++i) {
      ++*n;
      co_yield nullptr;
    }
  };
  auto e = std::make_shared<LoadableObject::LoadableEnumerator>(
      std::make_shared<platform::Routine>(routine(&steps)), "routine");
  EXPECT_EQ(e->identifier(), "routine");
  LoadableObject::WaitUntilDone wait(e);
  // The wait holds even though the work has not been started yet; it watches isDone and starts
  // nothing.
  EXPECT_TRUE(wait.MoveNext());
  e->LoadAsync();
  // Limited to 30 frames, so that work that never ends fails the checks below instead of hanging.
  for (int i = 0; i < 30 && !e->isDone(); ++i) {
    const float p = e->progress();
    EXPECT_GE(p, 0.0f);
    // Progress must stay below 1 while the work is unfinished, even though the number of its steps
    // is not known in advance.
    EXPECT_LT(p, 1.0f);
    w.Step();
  }
  EXPECT_TRUE(e->isDone());
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(wait.MoveNext());
  // Its enumerator once the work started is a wait.
  EXPECT_NE(std::dynamic_pointer_cast<LoadableObject::WaitUntilDone>(e->GetEnumerator()), nullptr);

  auto d = Make("d");
  d->Dispose();
  // Disposed work counts as done although it never ran, so nothing can wait on it forever.
  EXPECT_TRUE(d->isDone());
}

TEST_F(LoadableObjectTest, AnObjectNoSharedPointerOwnsCannotRegister) {
  SceneWorld w(Unstarted());
  Settle(w);
  // An object on the stack has no shared pointer that the loader could keep, so registering throws
  // rather than storing a pointer that would dangle.
  Work stray("stray", &trace);
  EXPECT_THROW(stray.LoadForNextScene(), std::runtime_error);
}

TEST(LoadableObjectBytesTest, BytesToString) {
  struct Case {
    double current, total;
    const char* text;
  };
  const double kb = 1024, mb = kb * kb, gb = mb * kb;
  // The unit follows the total and is applied to both numbers: 1024/3 bytes of 3 Kb is 0.333 Kb,
  // shown as 0.33. Values are rounded to two decimals and trailing zeros are dropped, so 1.5 stays
  // 1.5 and 2 has no decimals.
  const std::vector<Case> cases = {
      {0, 500, "0/500 b"},
      {1024, 2048, "1/2 Kb"},
      {1.5 * mb, 3 * mb, "1.5/3 Mb"},
      {0, 0, "0/0 b"},
      {1023, 1023, "1023/1023 b"},
      {1024, 1024, "1/1 Kb"},
      {kb / 3, 3 * kb, "0.33/3 Kb"},
      {2 * kb / 3, 3 * kb, "0.67/3 Kb"},
      {mb - 1, mb - 1, "1024/1024 Kb"},  // rounded up, still below the next unit
      {gb / 4, 2 * gb, "0.25/2 Gb"},
      {gb * kb, gb * kb, "1/1 b"},  // past Gb the unit is plain "b"
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoadableObject::BytesToString(c.current, c.total), c.text)
        << c.current << "/" << c.total;
}

TEST_F(LoadableObjectTest, ProgressBytesFollowTheDownloadSize) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto a = Make("a", 2);
  // Without a known size the string is empty, not "0/0 b".
  EXPECT_EQ(a->GetProgressBytesString(), "");
  a->Size(3 * 1024 * 1024);
  EXPECT_EQ(a->GetProgressBytesString(), "0/3 Mb");
  a->LoadAsync();  // first step: progress 0 of 2
  w.Step();
  // LoadAsync ran step 0 and the frame moves the counter to 1, so progress is 1/2 and the amount
  // is 0.5 * 3 = 1.5 Mb.
  EXPECT_EQ(a->GetProgressBytesString(), "1.5/3 Mb");
}

TEST(LoadableObjectUrlTest, OnlyWellFormedHttpsAddresses) {
  struct Case {
    const char* address;
    bool valid;
  };
  // The scheme is matched without regard to case and must be https. The host may be a name, an
  // IPv4 address or a bracketed IPv6 one, but not empty, and may not contain a space or begin with
  // a hyphen. After a colon a port is required, and 99999 is above the highest port, 65535.
  const std::vector<Case> cases = {
      {"https://example.com/texts/en.json", true},
      {"HTTPS://Example.COM", true},
      {"https://127.0.0.1:8443/t.json?v=3#x", true},
      {"https://user@host.example/a", true},
      {"https://[::1]:443/t", true},
      {"http://example.com/texts.json", false},
      {"/data/texts.json", false},
      {"texts/en.json", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com/", false},
      {"ftp://example.com/", false},
      {"https://host:99999/", false},
      {"https://host:/", false},
      {"https://-host/", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LoadableObject::IsValidURL(c.address), c.valid) << c.address;
}

}  // namespace

/*
 * Checks the queue that runs calls at the next update of the main thread. Tests add calls, advance
 * the world with Step and then look at counters, the log and whether anything is still pending.
 * Between them they cover repeated, nested, failing, empty and orphaned calls, and adding from
 * several threads. Tests that expect an empty queue or an exact log first clear what start-up left
 * there.
 */
#include "core/next_frame_call.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/prefs/prefs.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::NextFrameCall;
using platform::LogLevel;
using testing_support::FrameworkWorld;
using testing_support::Settled;

class Counter : public platform::Component {
 public:
  void Hit() { ++hits; }
  int hits = 0;
};

TEST(NextFrameCalls, AddQueuesEveryTimeOneTimeCallOnce) {
  FrameworkWorld w(Settled());
  platform::GameObject& o = platform::GameObject::Create("counter");
  auto& counter = o.AddComponent<Counter>();
  auto hit = platform::Bind<void()>(&counter, &Counter::Hit);

  for (int i = 0; i < 3; ++i) NextFrameCall::Add(hit);
  w.Step();
  EXPECT_EQ(counter.hits, 3);

  counter.hits = 0;
  // Each pass binds a new action, yet one call remains, so actions compare by target and method
  // and not by identity. That is also how Contains finds it through the separate hit object.
  for (int i = 0; i < 3; ++i)
    NextFrameCall::AddOneTimeCall(platform::Bind<void()>(&counter, &Counter::Hit));
  EXPECT_TRUE(NextFrameCall::Contains(hit));
  w.Step();
  EXPECT_EQ(counter.hits, 1);
  EXPECT_FALSE(NextFrameCall::Contains(hit));
}

TEST(NextFrameCalls, ManySavesInOneFrameCostOneSave) {
  FrameworkWorld w(Settled());
  platform::Prefs::SetInt("k", 5);
  for (int i = 0; i < 3; ++i) NextFrameCall::SavePrefs();
  // SavePrefs queues this shared action as a one-time call, which lets three requests collapse
  // into one.
  EXPECT_TRUE(NextFrameCall::Contains(NextFrameCall::savePrefsAction()));
  w.Step();
  EXPECT_FALSE(NextFrameCall::isPending());
  // Saved: a store reopened from the file sees the value.
  platform::Prefs::Open(w.prefsPath());
  EXPECT_EQ(platform::Prefs::GetInt("k"), 5);
}

TEST(NextFrameCalls, CallQueuedByACallRunsAtTheFollowingUpdate) {
  FrameworkWorld w(Settled());
  std::vector<int> order;
  // A call added while the queue runs waits for the next update. If it ran in the same pass, a
  // call that queues itself again would never let the frame end.
  NextFrameCall::Add([&] {
    order.push_back(1);
    NextFrameCall::Add([&] { order.push_back(2); });
  });
  w.Step();
  EXPECT_EQ(order, std::vector<int>{1});
  w.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(NextFrameCalls, FailingCallIsLoggedAndTheOthersRun) {
  FrameworkWorld w(Settled());
  int ran = 0;
  NextFrameCall::Add([&] { ++ran; });
  // Placed between two good calls to show that the exception is caught per call: the one after it
  // still runs, and ran reaches 2.
  NextFrameCall::Add([] { throw std::runtime_error("broken"); });
  NextFrameCall::Add([&] { ++ran; });
  w.log().Clear();
  w.Step();
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "NextFrameCall std::runtime_error - broken"), 1);
}

TEST(NextFrameCalls, EmptyCallIsRefused) {
  FrameworkWorld w(Settled());
  NextFrameCall::Clear();  // whatever the start-up queued
  w.log().Clear();
  // An empty action is reported when it is added and never enters the queue, so the fault shows at
  // the caller and not a frame later.
  NextFrameCall::Add(nullptr);
  NextFrameCall::AddOneTimeCall(Kelto::Action());
  EXPECT_EQ(w.log().Count(LogLevel::Error, "NextFrameCall Please remove call to empty Action"), 2);
  EXPECT_FALSE(NextFrameCall::isPending());
}

// Counts in a static, so that a call that reached the destroyed object
// would show without reading freed memory.
class StaticCounter : public platform::Component {
 public:
  void Hit() { ++hits; }
  static inline int hits = 0;
};

TEST(NextFrameCalls, CallOfADestroyedTargetIsSkipped) {
  FrameworkWorld w(Settled());
  NextFrameCall::Clear();  // whatever the start-up queued
  StaticCounter::hits = 0;
  platform::GameObject& gone = platform::GameObject::Create("gone");
  platform::GameObject& kept = platform::GameObject::Create("kept");
  NextFrameCall::Add(
      platform::Bind<void()>(&gone.AddComponent<StaticCounter>(), &StaticCounter::Hit));
  NextFrameCall::Add(
      platform::Bind<void()>(&kept.AddComponent<StaticCounter>(), &StaticCounter::Hit));
  // Destroyed after queueing and before the step, so the queue has to notice the dead target by
  // itself.
  platform::DestroyImmediate(&gone);
  w.log().Clear();
  w.Step();
  // Only the living target was called, quietly, and nothing is left queued.
  EXPECT_EQ(StaticCounter::hits, 1);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
  EXPECT_EQ(w.log().Count(LogLevel::Exception), 0);
  EXPECT_FALSE(NextFrameCall::isPending());
}

TEST(NextFrameCalls, AgentLivesOnTheContainerFromStartUp) {
  FrameworkWorld w(Settled());
  ASSERT_NE(NextFrameCall::Instance(), nullptr);
  EXPECT_EQ(&NextFrameCall::Instance()->gameObject(), &Kelto::ServiceContainer::container());
}

TEST(NextFrameCalls, EightThreadsAddWhileTheMainThreadRuns) {
  FrameworkWorld w(Settled());
  constexpr int kThreads = 8;
  constexpr int kPerThread = 500;
  std::atomic<int> ran{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) NextFrameCall::Add([&] { ran.fetch_add(1); });
    });
  }
  // Releases the threads together once all are created, so that their adds really overlap with the
  // steps below.
  go = true;
  // The main thread keeps stepping while the others add.
  for (int frame = 0; frame < 20000 && ran.load() < kThreads * kPerThread; ++frame) {
    // The frame limit in the loop makes a lost call end in a failed check instead of a hang.
    w.Step();
    if (frame % 16 == 0) std::this_thread::yield();
  }
  // The threads use locals by reference and must end before the test does. The step after the
  // joins drains whatever is still queued, and the total must be 8 * 500 = 4000.
  for (auto& t : threads) t.join();
  w.Step();
  EXPECT_EQ(ran.load(), kThreads * kPerThread);
  EXPECT_FALSE(NextFrameCall::isPending());
}

}  // namespace

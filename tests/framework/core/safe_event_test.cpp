/*
 * Checks an event that outlives trouble in its subscribers: one that throws is logged and dropped
 * while the others still run, and one whose target is gone is dropped at the next call. The
 * fixture's shared delegates write their letters into one list, which gives the order of calls.
 * Equality of delegates decides what counts as a duplicate and which entry a removal takes.
 * Subscribing and unsubscribing from inside a running call are covered as well.
 */
#include "core/safe_event.h"

#include "platform/object/game_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::SafeEvent;
using platform::LogLevel;
using testing_support::FrameworkWorld;

class Listener : public platform::Component {
 public:
  void OnValue(int v) { seen.push_back(v); }
  std::vector<int> seen;
};

class SafeEvents : public ::testing::Test {
 protected:
  FrameworkWorld w{{.start = false}};
  std::vector<std::string> calls;
  platform::Delegate<void(int)> A = [this](int) { calls.push_back("A"); };
  platform::Delegate<void(int)> B = [this](int) {
    calls.push_back("B");
    throw std::runtime_error("B failed");
  };
  platform::Delegate<void(int)> C = [this](int) { calls.push_back("C"); };
};

TEST_F(SafeEvents, FailingSubscriberIsLoggedRemovedAndTheOthersRun) {
  SafeEvent<void(int)> e;
  e += A;
  e += B;
  e += C;
  // Clearing the log makes the count below cover this Invoke alone.
  w.log().Clear();
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "SafeEvent std::runtime_error - B failed"), 1);
  EXPECT_EQ(e.Count(), 2u);
  calls.clear();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
}

TEST_F(SafeEvents, SubscribingTwiceAddsOnceAndRemovalTakesTheEqualEntry) {
  SafeEvent<void(int)> e;
  e += A;
  e += A;
  // A null delegate is ignored, and the second A equals the first, so one entry remains.
  e += nullptr;
  EXPECT_EQ(e.Count(), 1u);
  platform::Delegate<void(int)> copy = A;
  e -= copy;
  EXPECT_FALSE(e);

  platform::GameObject& o = platform::GameObject::Create("l");
  auto& l = o.AddComponent<Listener>();
  e += platform::Bind<void(int)>(&l, &Listener::OnValue);
  e += platform::Bind<void(int)>(&l, &Listener::OnValue);  // same target and method
  EXPECT_EQ(e.Count(), 1u);
  e.Invoke(7);
  EXPECT_EQ(l.seen, std::vector<int>{7});
  // The listener goes with its object, so l must not be read after this. The event still holds the
  // entry until the next Invoke finds it dead.
  platform::DestroyImmediate(&o);
  e.Invoke(8);  // the dead entry is dropped
  EXPECT_EQ(e.invocationList.size(), 0u);
}

TEST_F(SafeEvents, ConversionTruthAndCopies) {
  SafeEvent<void(int)> empty;
  EXPECT_FALSE(empty);
  SafeEvent<void(int)> one = A;
  EXPECT_TRUE(one);
  one += C;
  auto list = one.CopyToList();
  auto array = one.GetInvocationList();
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(array[0], A);
  EXPECT_EQ(array[1], C);
  EXPECT_EQ(list.size(), 2u);
  one.Clear();
  EXPECT_EQ(one.Count(), 0u);
  EXPECT_EQ(array.size(), 2u);  // copies are independent
}

TEST_F(SafeEvents, InvokeAndClearCallsOnceAndKeepsNewSubscribers) {
  SafeEvent<void(int)> e;
  platform::Delegate<void(int)> late = [this](int) { calls.push_back("late"); };
  e += A;
  // This subscriber adds another while the event is being invoked and cleared. The newcomer is not
  // called in the same pass, but it survives the clearing and runs in the next one.
  e += platform::Delegate<void(int)>([&](int) {
    calls.push_back("adder");
    e += late;
  });
  e += B;
  w.log().Clear();
  e.InvokeAndClear(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "adder", "B"}));
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "SafeEvent std::runtime_error - B failed"), 1);
  EXPECT_EQ(e.Count(), 1u);  // only the one subscribed during the call
  calls.clear();
  e.InvokeAndClear(2);
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
  e.InvokeAndClear(3);  // empty: nothing
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SafeEvents, SubscribersMayUnsubscribeThemselvesOrOthersDuringInvoke) {
  SafeEvent<void(int)> e;
  // Declared before it is assigned, so that the lambda can capture it by reference and remove
  // itself.
  platform::Delegate<void(int)> remover;
  remover = [&](int) {
    calls.push_back("remover");
    e -= remover;
    e -= C;  // the next entry
  };
  e += A;
  e += remover;
  e += C;
  e.Invoke(1);
  // C was subscribed when the call began, but it is removed before its turn and must not run.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "remover"}));
  EXPECT_EQ(e.Count(), 1u);
  EXPECT_EQ(e.invocationList.size(), 1u);  // marks erased after the walk
}

TEST_F(SafeEvents, NonStandardFailureWritesTheInformationLine) {
  SafeEvent<void(int)> e;
  // An int has no what() text, so this failure ends in a fixed line at Info level instead of an
  // Exception entry. The subscriber is removed all the same, leaving A.
  e += platform::Delegate<void(int)>([](int) { throw 5; });
  e += A;
  w.log().Clear();
  e.Invoke(0);
  EXPECT_EQ(w.log().Count(LogLevel::Info, "SafeEvent remove with TargetInvocationException: "), 1);
  EXPECT_EQ(e.Count(), 1u);
}

TEST(SafeEventTypes, DelegateFormIsTheSameEvent) {
  // The template takes a delegate type as well as a bare signature, and a lambda can be added
  // directly in both forms.
  SafeEvent<platform::Delegate<void(std::string)>> e;
  std::string got;
  e += [&](std::string s) { got = s; };
  e.Invoke("x");
  EXPECT_EQ(got, "x");
}

}  // namespace

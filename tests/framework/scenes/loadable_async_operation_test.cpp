// An engine asynchronous operation as a loadable.
#include "scenes/loadable_async_operation.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/argument_error.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Leaves start-up to the test, which calls Boot itself.
SceneWorldOptions Unstarted() {
  SceneWorldOptions o;
  o.start = false;
  return o;
}

TEST(LoadableAsyncOperationTest, FollowsTheOperationAndReportsItsEnd) {
  SceneWorld w(Unstarted());
  w.Boot();
  ASSERT_TRUE(w.StepUntilIdle());
  auto op = w.scenes().LoadSceneAsync("Map", platform::LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  std::vector<platform::AsyncOperation*> reported;
  // Wraps the running operation in a loadable and adds the callback in one call.
  auto l = LoadableExtensions::OnComplete(
      op, [&](platform::AsyncOperation* o) { reported.push_back(o); });
  EXPECT_FALSE(l->identifier().empty());
  EXPECT_FALSE(l->isDone());
  // True means keep waiting, so a routine can yield on the loadable until the operation ends.
  EXPECT_TRUE(l->MoveNext());
  EXPECT_EQ(l->GetProgressBytesString(), "");
  ASSERT_TRUE(w.StepUntil([&] { return op->isDone(); }, 2));
  EXPECT_TRUE(l->isDone());
  EXPECT_FLOAT_EQ(l->progress(), 1.0f);
  EXPECT_FALSE(l->MoveNext());
  // Stepping to the end reports once, with the pointer of the operation itself.
  EXPECT_EQ(reported, (std::vector<platform::AsyncOperation*>{op.get()}));

  // Asked after the end it reports at once rather than never.
  l->OnComplete([&](platform::AsyncOperation* o) { reported.push_back(o); });
  EXPECT_EQ(reported.size(), 2u);
}

TEST(LoadableAsyncOperationTest, DisposedNoneAndMissingCallback) {
  SceneWorld w(Unstarted());
  w.Boot();
  // Without an operation there is nothing to wait for: the loadable is done from the start, and a
  // callback runs inside OnComplete with a null argument. An empty callback is refused with an
  // error.
  auto none = std::make_shared<LoadableAsyncOperation>(nullptr);
  EXPECT_TRUE(none->isDone());
  EXPECT_EQ(none->identifier(), "");
  bool called = false;
  none->OnComplete([&](platform::AsyncOperation* o) { called = (o == nullptr); });
  EXPECT_TRUE(called);
  EXPECT_THROW(none->OnComplete(nullptr), Kelto::ArgumentError);

  auto op = w.scenes().LoadSceneAsync("Game1", platform::LoadSceneMode::Additive);
  auto l = std::make_shared<LoadableAsyncOperation>(op);
  l->Dispose();
  // Disposing counts as done although the operation still runs. No frame is stepped in this part,
  // so after Reset the operation is unfinished and isDone is false again.
  EXPECT_TRUE(l->isDone());
  EXPECT_TRUE(l->disposed());
  l->Reset();
  EXPECT_FALSE(l->isDone());
  EXPECT_FALSE(l->started());
  // The loadable is its own enumerator, and asking for it is what marks it as started.
  EXPECT_EQ(l->GetEnumerator().get(), static_cast<platform::IEnumerator*>(l.get()));
  EXPECT_TRUE(l->started());
}

TEST(LoadableAsyncOperationTest, ATransitionWaitsForTheRegisteredOperation) {
  SceneWorld w(Unstarted());
  w.Boot();
  ASSERT_TRUE(w.StepUntilIdle());
  // Set before the operation is created, so that the load outlasts the short fade. With a quick
  // load the order checked below could come about by chance.
  w.scenes().loadFrames(90);
  auto op = w.scenes().LoadSceneAsync("Game1", platform::LoadSceneMode::Additive);
  auto l = std::make_shared<LoadableAsyncOperation>(op);
  // The operation is already running; this only makes the next transition wait for it.
  l->LoadForNextScene();
  ASSERT_EQ(SceneLoaderBase::loadables().size(), 1u);
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", 0.1f));
  bool map_before_op = false;
  ASSERT_TRUE(w.StepUntil([&] {
    // Looked at on every step, because once the transition is over nothing shows which of the two
    // finished first.
    if (SceneLoaderBase::GetCurrentSceneName() == "Map" && !op->isDone()) map_before_op = true;
    return !SceneLoaderBase::IsLoadingLevel();
  }));
  EXPECT_FALSE(map_before_op);
  EXPECT_TRUE(op->isDone());
}

}  // namespace

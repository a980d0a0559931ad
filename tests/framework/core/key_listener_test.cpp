/*
 * Checks that key presses reach subscribers, are held back during a scene transition, and that the
 * polling agent is enabled just while it has both keys and listeners. A press is queued on the
 * world and delivered by the next Step.
 */
#include "core/key_listener.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenes/scene_loader_base.h"
#include "tests/framework/core/lifecycle_fixture.h"

namespace {

using Kelto::KeyListener;
using platform::KeyCode;

class KeyListenerTest : public testing_support::LifecycleTest {
 protected:
  // Kept as one member so that adding and removing refer to the same action.
  Kelto::ActionOf<KeyCode> recorder = [this](KeyCode k) { pressed.push_back(k); };
  std::vector<KeyCode> pressed;
};

TEST_F(KeyListenerTest, TheBackKeyReachesSubscribers) {
  KeyListener::OnKeyPressed() += recorder;
  world.PressBack();
  world.Step();
  EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::Escape}));
}

TEST_F(KeyListenerTest, TheBackKeyIsSilentDuringASceneTransition) {
  KeyListener::OnKeyPressed() += recorder;
  // Waits out any load from start-up, so that the switch below is accepted.
  world.StepUntil([] { return !Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel(); });
  ASSERT_TRUE(Kelto::SceneManagement::SceneLoaderBase::SwitchToScene("Map", 0.5f));
  world.Step();
  ASSERT_TRUE(Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel());
  world.PressBack();
  world.Step();
  EXPECT_TRUE(pressed.empty());
}

TEST_F(KeyListenerTest, KeysAreWatchedOnceAndTheAgentRunsOnlyWithListenersAndKeys) {
  KeyListener::AddKey(KeyCode::Escape, recorder);
  KeyListener::AddKey(KeyCode::Escape, recorder);
  EXPECT_EQ(KeyListener::keys_to_check.size(), 1u);
  EXPECT_EQ(KeyListener::on_key_pressed.Count(), 1u);
  ASSERT_NE(KeyListener::Instance(), nullptr);
  EXPECT_TRUE(KeyListener::Instance()->enabled());

  // Removes the key but leaves the recorder subscribed, which is why adding the key without an
  // action enables the agent again.
  KeyListener::RemoveKey(KeyCode::Escape);
  EXPECT_FALSE(KeyListener::Instance()->enabled());
  world.PressBack();
  world.Step();
  EXPECT_TRUE(pressed.empty());

  KeyListener::AddKey(KeyCode::Escape);
  EXPECT_TRUE(KeyListener::Instance()->enabled());
  KeyListener::OnKeyPressed() -= recorder;
  EXPECT_FALSE(KeyListener::Instance()->enabled());
}

}  // namespace

// Thought bubbles and the animation hook: the bubble grows, breathes and
// shrinks; the multi-object bubble hides the pictures of placed draggables;
// the last frame of a clip tells the scene.
#include "game/minigames/framework/cloud_hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/kit/cloud_bubble.h"
#include "content/kit/tip_hand.h"
#include "game/minigames/framework/animation_trigger.h"
#include "game/minigames/framework/game3_cloud_hint.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
#include "platform/resources/resources.h"
#include "tests/common/world.h"

namespace {

using Game::CloudHint;
using platform::GameObject;

// The bubble's state is read off its scale: 0 is hidden, 1 fully grown, and breathing moves it
// between 1 and 1.15.
float ScaleOf(const CloudHint& c) {
  return c.transform().localScale().x;
}

// The members are built in the order they are declared, so the bubble is made inside a world that
// already exists.
class CloudHintTest : public ::testing::Test {
 protected:
  testing_support::World w;
  content::kit::CloudBubble bubble = content::kit::MakeCloudBubble(nullptr, {0, 2, 0});
};

TEST_F(CloudHintTest, ItGrowsThenBreathesUntilHidden) {
  CloudHint& hint = *bubble.hint;
  EXPECT_FLOAT_EQ(ScaleOf(hint), 0);
  hint.ShowCloudHint();
  // Half of the 0.3 s growth. Out-quad gives 1 - 0.5 * 0.5 = 0.75 there, clearly between the two
  // bounds.
  w.StepSeconds(0.15f);
  EXPECT_GT(ScaleOf(hint), 0.5f);  // out-quad: more than half way at half time
  EXPECT_LT(ScaleOf(hint), 1);
  // Takes the total to 0.35 s, past the end of the growth, so the smallest scale sampled below
  // belongs to the breathing.
  w.StepSeconds(0.2f);
  // Both start outside the range of the breathing, so the first sample replaces them.
  float lo = 10, hi = 0;
  for (int i = 0; i < 240; ++i) {  // four seconds: two breaths
    w.Step();
    lo = std::min(lo, ScaleOf(hint));
    hi = std::max(hi, ScaleOf(hint));
  }
  EXPECT_NEAR(lo, 1, 0.02f);
  EXPECT_NEAR(hi, 1.15f, 0.02f);

  hint.HideCloudHint();
  w.StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(ScaleOf(hint), 0);
  // As long as a whole breath: a breathing tween that survived the hiding would have moved the
  // scale off 0 by now.
  w.StepSeconds(2);
  EXPECT_FLOAT_EQ(ScaleOf(hint), 0);  // nothing breathes any more
}

TEST_F(CloudHintTest, HidingWhileGrowingShrinksLinearlyFromWhereItIs) {
  CloudHint& hint = *bubble.hint;
  hint.ShowCloudHint();
  w.StepSeconds(0.1f);
  const float from = ScaleOf(hint);
  // From a scale of 0 the half-way check below would hold without any shrinking.
  ASSERT_GT(from, 0);
  hint.HideCloudHint();
  w.StepSeconds(0.15f);
  // An out-quad shrink would be down to a quarter of the start by now, which the tolerance tells
  // apart from a half.
  EXPECT_NEAR(ScaleOf(hint), from / 2, 0.03f);  // linear: half way at half time
  w.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(ScaleOf(hint), 0);
  w.StepSeconds(1);
  EXPECT_FLOAT_EQ(ScaleOf(hint), 0);  // the killed scale-in never starts breathing
  EXPECT_FALSE(hint._appearTween.IsActive());
  EXPECT_FALSE(hint._scaleTween.IsActive());
}

TEST_F(CloudHintTest, DestroyingTheBubbleStopsItsTweens) {
  bubble.hint->ShowCloudHint();
  // Past the 0.3 s of growth, so the breathing tween is the one that runs.
  w.StepSeconds(0.5f);
  // A copy of the handle, since the hint that holds the member is destroyed with the bubble and
  // cannot be asked afterwards.
  platform::Tween breathing = bubble.hint->_scaleTween;
  ASSERT_TRUE(breathing.IsActive());
  platform::Destroy(bubble.root);
  w.Step(2);
  EXPECT_FALSE(breathing.IsActive());
}

TEST(KitTemplatesTest, TheHandAndTheBubbleAreTemplates) {
  testing_support::World w;
  // The templates have to be registered before they can be instantiated by name.
  content::kit::RegisterTipHand();
  content::kit::RegisterCloudBubble();
  GameObject* hand = platform::Resources::Instantiate(content::kit::kTipHandTemplate);
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(hand->GetComponent<content::kit::TipHandMotion>(), nullptr);
  EXPECT_NE(hand->transform().Find("Glow"), nullptr);
  GameObject* cloud = platform::Resources::Instantiate(content::kit::kCloudBubbleTemplate);
  ASSERT_NE(cloud, nullptr);
  EXPECT_NE(cloud->GetComponent<CloudHint>(), nullptr);
  EXPECT_NE(cloud->transform().Find("Content"), nullptr);
  EXPECT_FLOAT_EQ(cloud->transform().localScale().x, 0);
}

TEST(TipHandTest, TheHandTapsItsSpotWhileShownAndComesBackHome) {
  testing_support::World w;
  const platform::Vec3 spot{2, 1, 0};
  GameObject& hand = content::kit::MakeTipHand(nullptr, spot);
  EXPECT_FALSE(hand.activeSelf());
  hand.SetActive(true);
  // The hand moves to and fro and may be back at its spot in the last frame, so the farthest
  // distance over one second is what counts.
  float farthest = 0;
  for (int i = 0; i < 60; ++i) {
    w.Step();
    farthest = std::max(farthest, (hand.transform().localPosition() - spot).Length());
  }
  EXPECT_GT(farthest, 0.2f);
  EXPECT_LT(farthest, 0.5f);
  // Hiding puts the hand back in the same call, with no step in between, so the next showing does
  // not start from the middle of a tap.
  hand.SetActive(false);
  EXPECT_FLOAT_EQ((hand.transform().localPosition() - spot).Length(), 0);
}

// A draggable as the drag layer gives one: a completion event and its object.
class FakeDrag : public platform::Component {
 public:
  platform::Event<> DragComplete;
};

TEST(Game3CloudHintTest, APlacedDraggableHidesEveryPictureOfItsName) {
  testing_support::World w;
  GameObject& bubble = GameObject::Create("Bubble");
  // Kept inactive while the draggables and pictures are filled in, because the hint subscribes on
  // activation and has to find the lists complete.
  bubble.SetActive(false);
  auto& hint = bubble.AddComponent<Game::Game3CloudHint>();
  auto& box = GameObject::Create("Box").AddComponent<FakeDrag>();
  auto& ball = GameObject::Create("Ball").AddComponent<FakeDrag>();
  hint._dragObjects = {Game::Game3CloudHint::DragObject::Of(box),
                       Game::Game3CloudHint::DragObject::Of(ball)};
  std::vector<GameObject*> pictures;
  // "Box" appears twice: pictures are matched by name, and one placed box has to hide both of them
  // while "Ball" stays.
  for (const char* name : {"Box", "Ball", "Box"}) {
    pictures.push_back(&GameObject::Create(name, &bubble.transform()));
    hint._hintObjects.push_back(*pictures.back());
  }
  bubble.SetActive(true);  // subscribes

  box.DragComplete.Invoke();
  EXPECT_FALSE(pictures[0]->activeSelf());
  EXPECT_TRUE(pictures[1]->activeSelf());
  EXPECT_FALSE(pictures[2]->activeSelf());
  ball.DragComplete.Invoke();
  EXPECT_FALSE(pictures[1]->activeSelf());
}

TEST(AnimationTriggerTest, TheLastFrameOfTheClipRaisesTheEventOnce) {
  testing_support::World w;
  auto controller = std::make_shared<platform::AnimatorController>("Hatch");
  // The event time is a share of the clip, not seconds: 1.0 on a state of 0.5 s falls at 0.5 s,
  // between the checks at 0.4 and 0.6 s.
  controller->AddState("Open", 0.5f)
      .AddEvent(1.0f, "AnimationLastFrame", Game::AnimationTrigger::LastFrameEvent);
  GameObject& hatch = GameObject::Create("Hatch");
  auto& trigger = hatch.AddComponent<Game::AnimationTrigger>();
  int raised = 0;
  trigger.AnimationTriggered.Add([&] { ++raised; });
  hatch.AddComponent<platform::Animator>(controller);
  w.StepSeconds(0.4f);
  EXPECT_EQ(raised, 0);
  w.StepSeconds(0.2f);
  EXPECT_EQ(raised, 1);
  // Two further clip lengths, in which a repeated event would raise the count.
  w.StepSeconds(1);
  EXPECT_EQ(raised, 1);

  // With no listener the hook does nothing.
  Game::AnimationTrigger& lonely =
      GameObject::Create("Lonely").AddComponent<Game::AnimationTrigger>();
  lonely.AnimationLastFrame();
}

}  // namespace

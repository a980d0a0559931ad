// Game 7, the hungry parrot: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_family_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game7/game7_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/game_progress.h"
#include "game/progress/parrot_controller.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game7::Game7Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kDrawer = "Props/BedsideTable/Drawer/Touch";
constexpr const char* kFood = "Props/BedsideTable/Drawer/Contents/Food";
constexpr const char* kFoodTarget = "Props/FoodTarget";
constexpr const char* kDoorLeaf = "Props/Door/Leaf";
constexpr const char* kParrot = "Props/Parrot";
constexpr const char* kSeeds = "Props/Bowl/Seeds";
constexpr const char* kFoodCloud = "Props/FoodCloud";
constexpr const char* kDrawerCloud = "Props/DrawerCloud";
constexpr const char* kBrumo = "Family/Brumo";

constexpr float kFrame = 1.0f / 60;
constexpr float kLine = GameSceneWorld::kLineSeconds;
// The intro starts 1.2 s after the scene's first frame; Brumo's line starts
// 0.8 s later and the drawer wakes at its end. A second more for the fade.
constexpr float kUntilDrawer = AGameManager::delay_long + AGameManager::delay_middle + kLine + 1;
constexpr float kDrawerSlide = 0.5f;
// The parrot's lunge, and more than a drag lasts.
constexpr float kAttackSeconds = 0.6f;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;

Game7Manager& Manager() {
  auto* manager = GameSceneWorld::Object("Manager").GetComponent<Game7Manager>();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

// SieveFood's duration: twice the feeding gesture.
float SieveSeconds() {
  auto* brumo =
      GameSceneWorld::Object(kBrumo).GetComponent<Game::Characters::BrumoFamilyCharacterModel>();
  const auto* a = brumo->skeletonAnimation->skeletonData()->FindAnimation(
      Game::Characters::BrumoFamilyCharacterAnimations::StretchLeft);
  EXPECT_NE(a, nullptr);
  return a ? 2 * a->duration : 0;
}

// From the food's drop to the door's stage: what is left of Brumo's line (a
// tip's, at most one line) and 0.4 s, then the sieving.
float AfterTheDrop() {
  return kLine + AGameManager::delay_short + SieveSeconds();
}
// From the door's opening to the map: the joy line and 1.2 s, then the fade.
float AfterTheDoor() {
  return kLine + AGameManager::delay_long + kToTheMap;
}

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool DrawerOpen() {
  auto* drawer = GameSceneWorld::Object(kDrawer).GetComponent<Game::OpenThingByTouchVector>();
  return drawer && drawer->IsOpen();
}

float Scale(const char* path) {
  return GameSceneWorld::Object(path).transform().localScale().x;
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

// Taps the drawer and waits for its slide to end.
void TapDrawer(GameSceneWorld& w) {
  const bool wasOpen = DrawerOpen();
  w.TapObject(kDrawer);
  EXPECT_NE(DrawerOpen(), wasOpen);
  // "Opened" and "Closed" come as the slide ends.
  w.StepSeconds(kDrawerSlide + 2 * kFrame);
}

// The parrot's attacks as they start, in scene seconds.
class AttackWatch {
 public:
  void Step() {
    platform::GameObject* parrot = GameSceneWorld::Find(kParrot);
    auto* animator = parrot ? parrot->GetComponent<platform::Animator>() : nullptr;
    const bool attacking = animator && animator->GetCurrentAnimatorStateInfo().IsName("Attack");
    // Seen late (the watch does not run during a drag): back to its start.
    if (attacking && !attacking_) {
      const auto state = animator->GetCurrentAnimatorStateInfo();
      starts.push_back(platform::Time::time() - state.normalizedTime * state.length);
    }
    attacking_ = attacking;
  }
  std::vector<float> starts;

 private:
  bool attacking_ = false;
};

}  // namespace

void PlayGame7ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kDrawer, kUntilDrawer));
  w.TapObject(kDrawer);
  ASSERT_TRUE(w.WaitUntilTouchable(kFood, kDrawerSlide + 1));
  w.DragObject(kFood, kFoodTarget);
  ASSERT_TRUE(w.WaitUntilTouchable(kDoorLeaf, AfterTheDrop() + 1));
  w.TapObject(kDoorLeaf);
}

namespace {

TEST(Game7Test, TheFoodBroughtFromTheDrawerFeedsTheParrotAndTheDoorLeadsToTheMap) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game7));
  Game7Manager& manager = Manager();
  const platform::Ref<Game::SimpleDragController> food = manager.Food();
  ASSERT_TRUE(food);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDrawer));
  EXPECT_FALSE(GameSceneWorld::Touchable(kFood));
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));
  EXPECT_FALSE(GameSceneWorld::Object(kSeeds).activeSelf());

  ASSERT_TRUE(w.WaitUntilTouchable(kDrawer, kUntilDrawer));
  EXPECT_EQ(w.spoken(), std::vector<std::string>{BrumoSpeech::HungryParrot});
  w.StepSeconds(Game::CloudHint::appear_duration + kFrame);
  EXPECT_GE(Scale(kDrawerCloud), 1);
  EXPECT_EQ(Scale(kFoodCloud), 0);

  TapDrawer(w);
  EXPECT_TRUE(GameSceneWorld::Touchable(kFood));
  w.DragObject(kFood, kFoodTarget);
  EXPECT_FALSE(food->IsActive);
  w.StepSeconds(Game::CloudHint::hide_duration + kFrame);
  EXPECT_NEAR(Scale(kFoodCloud), 0, 1e-4f);
  EXPECT_NEAR(Scale(kDrawerCloud), 0, 1e-4f);
  // In Brumo's hand, in front of everyone; the bowl still empty.
  ASSERT_TRUE(w.StepUntil(
      [&] { return food->transform().parent() == &GameSceneWorld::Object(kBrumo).transform(); },
      1));
  EXPECT_EQ(food->MovableSpriteRenderer()->sortingLayerName(), "Foreground");
  EXPECT_FALSE(GameSceneWorld::Object(kSeeds).activeSelf());
  // The sieving fills the bowl and the parrot eats; then the door wakes.
  ASSERT_TRUE(
      w.StepUntil([] { return GameSceneWorld::Object(kSeeds).activeSelf(); }, AfterTheDrop()));
  EXPECT_TRUE(manager._parrotController->_animator->GetBool(Game::ParrotController::EAT_TRIGGER));
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoorLeaf, SieveSeconds()));
  EXPECT_TRUE(Said(w, BrumoSpeech::TheWayIsClean));
  // The drawer has no say in the food any more.
  TapDrawer(w);
  TapDrawer(w);
  EXPECT_FALSE(food->IsActive);

  w.TapObject(kDoorLeaf);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));
  // The banner goes just before the level ends.
  w.StepSeconds(kLine);
  EXPECT_TRUE(Said(w, DadeduSpeech::HoorayHooray));
  EXPECT_TRUE(GameSceneWorld::Object("Props/Banner").activeSelf());
  ASSERT_TRUE(w.StepUntil([] { return !GameSceneWorld::Object("Props/Banner").activeSelf(); },
                          AGameManager::delay_long + 0.1f));
  EXPECT_TRUE(w.WaitForMap(AfterTheDoor()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game7));
}

// The child's play as the shared table runs it, in both game modes.
TEST(Game7Test, PlayedByInputEndsOnTheMapInEitherGameMode) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game7, mode));
    PlayGame7ByInput(w);
    EXPECT_TRUE(w.WaitForMap(AfterTheDoor()));
    EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game7));
  }
}

// Nobody touches anything: the food's helper item brings the food out of
// the shut drawer itself, the door's opens the door, and the level ends.
TEST(Game7Test, WithoutInputTheHelpersFeedTheParrotAndOpenTheDoorWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game7));
  // The drawer's stage, the food helper's four waits, the sieving, the door
  // helper's four waits (the door's "opened" comes as its turn starts), the
  // script after the door.
  const float bound = kUntilDrawer + kHelperActs + AfterTheDrop() + kHelperActs + AfterTheDoor();
  EXPECT_FALSE(w.WaitForMap(kUntilDrawer + kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - kUntilDrawer - kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game7));
}

// Game mode 2: with the drawer open a tap on the food places it at once.
TEST(Game7Test, InGameModeTwoATapOnTheFoodInTheOpenDrawerPlacesIt) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game7, 2));
  ASSERT_TRUE(w.WaitUntilTouchable(kDrawer, kUntilDrawer));
  TapDrawer(w);
  const platform::Ref<Game::SimpleDragController> food = Manager().Food();
  w.TapObject(kFood);
  EXPECT_FALSE(food->IsActive);
  ASSERT_TRUE(
      w.StepUntil([] { return GameSceneWorld::Object(kSeeds).activeSelf(); }, AfterTheDrop()));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoorLeaf, SieveSeconds()));
  w.TapObject(kDoorLeaf);
  EXPECT_TRUE(w.WaitForMap(AfterTheDoor()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game7));
}

// The drawer switches the food on as it opens and off as it shuts, the
// bubbles following: the food's at every opening, the drawer's again when it
// is shut with the food still in it.
TEST(Game7Test, TheFoodIsDraggableOnlyWhileTheDrawerIsOpenAndItsBubbleComesAtEveryOpening) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game7));
  ASSERT_TRUE(w.WaitUntilTouchable(kDrawer, kUntilDrawer));
  const platform::Ref<Game::SimpleDragController> food = Manager().Food();
  const platform::Vec3 home = food->transform().localPosition();

  struct Expect {
    bool open;
    const char* bubble;
  };
  for (const Expect& e :
       {Expect{true, kFoodCloud}, Expect{false, kDrawerCloud}, Expect{true, kFoodCloud},
        Expect{false, kDrawerCloud}, Expect{true, kFoodCloud}}) {
    SCOPED_TRACE(e.open ? "opened" : "shut");
    TapDrawer(w);
    ASSERT_EQ(DrawerOpen(), e.open);
    EXPECT_EQ(food->IsActive, e.open);
    EXPECT_EQ(GameSceneWorld::Touchable(kFood), e.open);
    w.StepSeconds(Game::CloudHint::appear_duration + kFrame);
    const char* other = e.bubble == kFoodCloud ? kDrawerCloud : kFoodCloud;
    EXPECT_GE(Scale(e.bubble), 1);
    EXPECT_NEAR(Scale(other), 0, 1e-4f);
  }
  // A drag that misses brings the food back into the open drawer, still
  // draggable; shut, the drawer keeps it out of reach.
  w.DragObjectTo(kFood, GameSceneWorld::PositionOf(kDoorLeaf));
  w.StepSeconds(Game::DragNDrop3S::tween_speed + 0.2f);
  EXPECT_TRUE(food->IsActive);
  EXPECT_LT(Distance2D(food->transform().localPosition(), home), 1e-4f);
  TapDrawer(w);
  EXPECT_FALSE(GameSceneWorld::Touchable(kFood));
  w.DragObject(kFood, kFoodTarget);
  w.StepSeconds(1);
  EXPECT_LT(Distance2D(food->transform().localPosition(), home), 1e-4f);
  EXPECT_FALSE(GameSceneWorld::Object(kSeeds).activeSelf());
}

// The parrot attacks at the intro and every 8.4 s after while the child keeps
// the food stage going, and never again once Brumo sieves.
TEST(Game7Test, TheParrotAttacksEveryIntervalUntilTheSievingStarts) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game7));
  AttackWatch watch;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        watch.Step();
        return GameSceneWorld::Touchable(kDrawer);
      },
      kUntilDrawer));
  TapDrawer(w);
  // Misses keep the helper from acting (one at least every 3 s), timed off
  // the attacks so that the watch sees each one: three intervals and a bit.
  const platform::Vec3 miss = GameSceneWorld::PositionOf(kDoorLeaf);
  auto watchFor = [&](float seconds) {
    w.StepUntil(
        [&] {
          watch.Step();
          return false;
        },
        seconds);
  };
  ASSERT_FALSE(watch.starts.empty());
  const float until = watch.starts.front() + 3.5f * Game7Manager::parrot_attack_interval;
  while (platform::Time::time() < until) {
    const float toNext =
        watch.starts.back() + Game7Manager::parrot_attack_interval - platform::Time::time();
    if (toNext > -kAttackSeconds && toNext < kAttackSeconds + kFrame * 10) {
      watchFor(kAttackSeconds + 0.3f);
      continue;
    }
    w.DragObjectTo(kFood, miss);
    watchFor(1);
  }
  EXPECT_FALSE(GameSceneWorld::Object(kSeeds).activeSelf());
  ASSERT_GE(watch.starts.size(), 4u);
  for (size_t i = 1; i < watch.starts.size(); ++i)
    EXPECT_NEAR(watch.starts[i] - watch.starts[i - 1], Game7Manager::parrot_attack_interval,
                2 * kFrame);

  ASSERT_TRUE(w.WaitUntilTouchable(kFood, 1));
  w.DragObject(kFood, kFoodTarget);
  const size_t before = watch.starts.size();
  ASSERT_TRUE(w.StepUntil(
      [&] {
        watch.Step();
        return GameSceneWorld::Touchable(kDoorLeaf);
      },
      AfterTheDrop() + kLine));
  EXPECT_FALSE(Manager()._parrotAtacksTween.IsActive());
  // With the sieving before it, more than an interval since the repeat was
  // killed, and still short of the door's helper acting.
  watchFor(Game7Manager::parrot_attack_interval);
  // One attack may still come between the drop and the sieving.
  EXPECT_LE(watch.starts.size(), before + 1);
}

}  // namespace
}  // namespace testing_support

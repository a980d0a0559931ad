// Game 4, the door handle too high: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/sounds.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game4/door_lock_controller.h"
#include "game/minigames/games/game4/game4_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/game_progress.h"
#include "platform/object/game_object.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game4::DoorLockController;
using Game::Game4::Game4Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kIron = "Props/FireIron/Iron";
constexpr const char* kIronTarget = "Props/IronTarget";
constexpr const char* kHandle = "Props/Door/Leaf/HandleMount/Handle";
constexpr const char* kDoorLeaf = "Props/Door/Leaf";
constexpr const char* kBubble = "Props/CloudBubble";

// The intro starts 1.2 s after the scene's first frame; its line lasts
// kLineSeconds and the iron follows 0.4 s later. The settled scene is at
// most that far (and a second of fade) from the iron becoming draggable.
constexpr float kUntilIron =
    AGameManager::delay_long + GameSceneWorld::kLineSeconds + AGameManager::delay_short + 1;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it places the iron itself.
constexpr float kHelperActs = 4 * 3.0f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed;
constexpr float kDoorTurn = 0.6f;
// The characters walk at 0.5 s a unit.
constexpr float kWalkPerUnit = 0.5f;
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;
constexpr float kFrame = 1.0f / 60;
constexpr int kEffects = 0;  // the FX stream group
constexpr float kMapAutorun = 5;

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

float WalkSeconds(platform::Vec3 from, std::initializer_list<const char*> points) {
  float distance = 0;
  for (const char* p : points) {
    const platform::Vec3 to = GameSceneWorld::PositionOf(std::string("Points/") + p);
    distance += Distance2D(from, to);
    from = to;
  }
  return distance * kWalkPerUnit;
}

// The script from the iron's drop to the map, from where the characters
// stand in the settled scene: Dadedu walks to the iron and takes it, 0.8 s
// later sets off along his way to the door; the hook and the lock (0.2 s),
// the door (0.4 s, then its turn); Brumo's joy line and 0.4 s, his walk to
// the door; then the fade to the map.
float AfterTheDrop() {
  const platform::Vec3 dadedu = GameSceneWorld::PositionOf("Family/Dadedu");
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  const float toIron = WalkSeconds(dadedu, {"FireIronNear"});
  const float toDoor = WalkSeconds(GameSceneWorld::PositionOf("Points/FireIronNear"),
                                   {"PathToDoor0", "PathToDoor1"});
  const float brumoWalk = WalkSeconds(brumo, {"PathToDoorNear0", "PathToDoorNear1"});
  return toIron + AGameManager::delay_middle + toDoor + AGameManager::delay_mini +
         AGameManager::delay_short + kDoorTurn + GameSceneWorld::kLineSeconds +
         AGameManager::delay_short + brumoWalk + kToTheMap;
}

Game4Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game4Manager>() : nullptr;
}

DoorLockController* Lock() {
  platform::GameObject* o = GameSceneWorld::Find(kHandle);
  return o ? o->GetComponent<DoorLockController>() : nullptr;
}

bool DoorOpen() {
  platform::GameObject* leaf = GameSceneWorld::Find(kDoorLeaf);
  auto* door = leaf ? leaf->GetComponent<Game::OpenThingByTouch>() : nullptr;
  return door && door->IsOpen();
}

float LockY() {
  DoorLockController* lock = Lock();
  return lock ? lock->transform().localPosition().y : 1e9f;
}

float BubbleScale() {
  platform::GameObject* bubble = GameSceneWorld::Find(kBubble);
  return bubble ? bubble->transform().localScale().x : -1;
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

}  // namespace

void PlayGame4ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kIron, kUntilIron));
  w.DragObject(kIron, kIronTarget);
}

namespace {

TEST(Game4Test, TheIronBroughtToDadeduOpensTheDoorAndTheLevelEndsOnTheMap) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4));
  const float afterTheDrop = AfterTheDrop();
  Game4Manager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  const platform::Ref<Game::SimpleDragController> iron = manager->_ironController;
  const platform::Ref<platform::GameObject> grip = manager->_ironHandler;
  const platform::Ref<platform::GameObject> dadedu(GameSceneWorld::Find("Family/Dadedu"));
  ASSERT_TRUE(dadedu);
  EXPECT_FALSE(GameSceneWorld::Touchable(kIron));
  EXPECT_EQ(BubbleScale(), 0);

  // The bubble shows the iron while it is wanted, and goes with its drop.
  ASSERT_TRUE(w.WaitUntilTouchable(kIron, kUntilIron));
  w.StepSeconds(Game::CloudHint::appear_duration + kFrame);
  EXPECT_GE(BubbleScale(), 1);
  PlayGame4ByInput(w);
  ASSERT_TRUE(iron);
  EXPECT_FALSE(iron->IsActive);
  w.StepSeconds(Game::CloudHint::hide_duration + kFrame);
  EXPECT_NEAR(BubbleScale(), 0, 1e-4f);
  // Dadedu has it in his hand, and the door opens only once he has hooked
  // the handle down with it.
  ASSERT_TRUE(w.StepUntil([&] { return grip->transform().parent() == &dadedu->transform(); }, 3));
  EXPECT_FALSE(DoorOpen());
  ASSERT_TRUE(w.StepUntil(DoorOpen, afterTheDrop));
  EXPECT_FLOAT_EQ(LockY(), DoorLockController::down_position);
  EXPECT_EQ(iron->transform().localPosition(), Game4Manager::hook_position);
  EXPECT_EQ(grip->transform().parent(), &dadedu->transform());
  // The leaf itself was never the way: the script opened it.
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));

  EXPECT_TRUE(w.WaitForMap(afterTheDrop));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game4));
  // The intro line, Brumo's "now open the door" once the iron is taken, his
  // joy line, then Dadedu's "go, go".
  ASSERT_EQ(w.spoken().size(), 4u);
  EXPECT_EQ(w.spoken()[0], BrumoSpeech::DoorHandleIsTooHigh);
  EXPECT_EQ(w.spoken()[1], BrumoSpeech::NowOpenDoor);
  EXPECT_EQ(w.spoken()[3], DadeduSpeech::GoGo);
}

// Nobody touches anything: the iron's helper item tips three times and then
// brings the iron itself, and the level still ends.
TEST(Game4Test, WithoutInputTheHelperBringsTheIronAndTheLevelEndsWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4));
  // The iron's stage, the helper's four waits, the script after its drop.
  const float bound = kUntilIron + kHelperActs + AfterTheDrop();
  // Before the helper has acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game4));
  // The tips had Brumo say that the iron is needed.
  EXPECT_TRUE(std::any_of(w.spoken().begin(), w.spoken().end(), [](const std::string& line) {
    return line >= "brm-11" && line <= "brm-15";
  }));
}

// Game mode 2: a tap on the iron sends it to Dadedu at once.
TEST(Game4Test, InGameModeTwoATapOnTheIronPlacesItAndTheScriptGoesOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4, 2));
  const float afterTheDrop = AfterTheDrop();
  ASSERT_TRUE(w.WaitUntilTouchable(kIron, kUntilIron));
  const platform::Ref<Game::SimpleDragController> iron = Manager()->_ironController;
  const platform::Ref<platform::GameObject> grip = Manager()->_ironHandler;
  const platform::Vec3 target = GameSceneWorld::PositionOf(kIronTarget);

  w.TapObject(kIron);
  EXPECT_FALSE(iron->IsActive);
  w.StepSeconds(kFlight + 2 * kFrame);
  EXPECT_LT(Distance2D(grip->transform().position(), target), 0.01f);
  // Landed, it no longer takes taps.
  EXPECT_FALSE(GameSceneWorld::Touchable(kIron));

  EXPECT_TRUE(w.WaitForMap(afterTheDrop));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game4));
}

// A tap on the handle at any time only rattles it: the punch lasts 0.4 s, a
// second tap while it runs does not restart it, and it comes back to where
// it rests. The handle goes down only when Dadedu hooks it.
enum class Stage { BeforeTheIntro, TheIronsStage, TheDoorOpened };

struct LockCase {
  const char* name;
  Stage stage;
  float rest;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const LockCase& c, std::ostream* os) {
  *os << c.name;
}

class Game4LockTest : public testing::TestWithParam<LockCase> {};

TEST_P(Game4LockTest, ATapOnlyRattlesTheHandleAndASecondTapDoesNotRestartIt) {
  const LockCase& c = GetParam();
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4));
  switch (c.stage) {
    case Stage::BeforeTheIntro:
      break;
    case Stage::TheIronsStage:
      ASSERT_TRUE(w.WaitUntilTouchable(kIron, kUntilIron));
      break;
    case Stage::TheDoorOpened:
      PlayGame4ByInput(w);
      ASSERT_TRUE(w.StepUntil([] { return DoorOpen() && !Lock()->_tryLockTween.IsActive(); },
                              AfterTheDrop()));
      break;
  }
  ASSERT_TRUE(GameSceneWorld::Touchable(kHandle));
  DoorLockController* lock = Lock();
  ASSERT_NE(lock, nullptr);
  ASSERT_FLOAT_EQ(LockY(), c.rest);
  const bool doorWasOpen = DoorOpen();

  w.TapObject(kHandle);
  const platform::Tween rattle = lock->_tryLockTween;
  ASSERT_TRUE(rattle.IsActive());
  EXPECT_TRUE(GameSceneWorld::Playing(Game::Speeches::Sounds::TryLock, kEffects));
  w.StepSeconds(DoorLockController::move_duration / 2);
  EXPECT_NE(LockY(), c.rest);
  w.TapObject(kHandle);
  EXPECT_EQ(lock->_tryLockTween, rattle);
  // Done when the first one would be, not 0.4 s after the second tap.
  w.StepSeconds(DoorLockController::move_duration / 2 + 2 * kFrame);
  EXPECT_FALSE(lock->_tryLockTween.IsActive());
  EXPECT_NEAR(LockY(), c.rest, 1e-4f);
  EXPECT_EQ(DoorOpen(), doorWasOpen);
}

INSTANTIATE_TEST_SUITE_P(Game4Test, Game4LockTest,
                         testing::Values(LockCase{"BeforeTheIntro", Stage::BeforeTheIntro, 0},
                                         LockCase{"DuringTheIronsStage", Stage::TheIronsStage, 0},
                                         LockCase{"AfterTheDoorOpened", Stage::TheDoorOpened,
                                                  DoorLockController::down_position}),
                         [](const testing::TestParamInfo<LockCase>& info) {
                           return std::string(info.param.name);
                         });

// However often the child taps the handle, it stays up and the door shut
// until the iron has been brought: the taps do not move the script on.
TEST(Game4Test, TapsOnTheHandleNeitherOpenTheLockNorMoveTheScriptOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4));
  ASSERT_TRUE(w.WaitUntilTouchable(kIron, kUntilIron));
  for (int i = 0; i < 6; ++i) {
    w.TapObject(kHandle);
    w.StepSeconds(DoorLockController::move_duration + 2 * kFrame);
    EXPECT_NEAR(LockY(), 0, 1e-4f);
  }
  EXPECT_FALSE(DoorOpen());
  EXPECT_TRUE(Manager()->_ironController->IsActive);
  EXPECT_FALSE(Said(w, BrumoSpeech::NowOpenDoor));
}

// Leaving in the middle of the script: the back button on Dadedu's way to
// the door. The map comes, the level is not saved, and none of the left
// scene's steps runs afterwards.
TEST(Game4Test, LeavingOnTheWayToTheDoorSavesNothingAndRunsNoMoreSteps) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game4));
  const float afterTheDrop = AfterTheDrop();
  PlayGame4ByInput(w);
  ASSERT_TRUE(w.StepUntil([&] { return Said(w, BrumoSpeech::NowOpenDoor); }, afterTheDrop));
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(kToTheMap + 1));
  // Past where the joy line and "go, go" were due; short of the map's own
  // start of the next level, 5 s after it is laid out.
  w.ClearSpoken();
  w.StepSeconds(kMapAutorun - 1);
  EXPECT_TRUE(w.spoken().empty());
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game4));
}

}  // namespace
}  // namespace testing_support

// Game 10, the key on the wardrobe: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game10/game10_manager.h"
#include "game/minigames/games/game10/lock_controller.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/progress/game_progress.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/particle_system.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game10::Game10Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kBigBox = "Props/BigBox";
constexpr const char* kMediumBox = "Props/MediumBox";
constexpr const char* kSmallBox = "Props/SmallBox";
constexpr const char* kSack = "Props/Sack";
constexpr const char* kKey = "Props/Key";
constexpr const char* kDoor = "Props/Door/Leaf";
constexpr const char* kDadedu = "Family/Dadedu";

std::string PlaceOf(const std::string& thing) {
  return thing + "Place";
}

// The intro starts 1.2 s after the scene's first frame and the boxes are
// wanted when its first line (kLineSeconds) ends; a second more for the fade.
constexpr float kUntilBoxes = AGameManager::delay_long + GameSceneWorld::kLineSeconds + 1;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed;
constexpr float kLockTurn = 1.0f;  // the scene's lock animation
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;
constexpr float kFrame = 1.0f / 60;
// A stage's start may wait up to a frame or two on the helper's timers.
constexpr float kSlack = 0.1f;

Game10Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game10Manager>() : nullptr;
}

platform::Vec3 Point(const char* name) {
  return GameSceneWorld::PositionOf(std::string("Points/") + name);
}

std::vector<platform::Vec3> Points(std::initializer_list<const char*> names) {
  std::vector<platform::Vec3> out;
  for (const char* n : names) out.push_back(Point(n));
  return out;
}

float DadeduPath(const std::vector<platform::Vec3>& path, platform::Vec3 from, bool run) {
  return GameSceneWorld::Model(kDadedu).CalculatePathDuration(path, from, run, false);
}

// From the small box's drop until the key can be tapped: Brumo's cheer for
// the box, his line to Dadedu, Dadedu's climb from where he stands.
float UntilKey() {
  return GameSceneWorld::kLineSeconds + GameSceneWorld::kLineSeconds +
         DadeduPath(Points({"ClimOn0", "ClimOn1", "ClimOn2", "ClimOn3"}),
                    GameSceneWorld::PositionOf(kDadedu), false);
}

// From the key's touch until the sack can be dragged: 0.8 s, 1.2 s, Dadedu's
// line, 0.4 s, Brumo's line.
constexpr float kUntilSack = AGameManager::delay_middle + AGameManager::delay_long +
                             GameSceneWorld::kLineSeconds + AGameManager::delay_short +
                             GameSceneWorld::kLineSeconds;

// From the sack's drop until the door's helper counts: 1.2 s, the jump
// down (at a run), 1.2 s, the walk to the door, 0.2 s.
float UntilDoorStep() {
  const float down = DadeduPath(Points({"ClimDown0", "ClimDown1"}), Point("ClimOn3"), true);
  const float walk = DadeduPath(Points({"NearDoor"}), Point("ClimDown1"), false);
  return AGameManager::delay_long + down + AGameManager::delay_long + walk +
         AGameManager::delay_mini;
}

// From the door's opening to the map: the joy line and 2.8 s, then the fade.
constexpr float kAfterTheDoor =
    GameSceneWorld::kLineSeconds + AGameManager::delay_doublelong + kToTheMap;

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool AtItsPlace(const std::string& thing) {
  return Distance2D(GameSceneWorld::Object(thing).transform().position(),
                    GameSceneWorld::Object(PlaceOf(thing)).transform().position()) < 0.01f;
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

void PlaceBox(GameSceneWorld& w, const char* box) {
  ASSERT_TRUE(w.WaitUntilTouchable(box, kFlight + 2 * kFrame));
  w.DragObject(box, PlaceOf(box));
}

}  // namespace

void PlayGame10ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  w.DragObject(kBigBox, PlaceOf(kBigBox));
  PlaceBox(w, kMediumBox);
  PlaceBox(w, kSmallBox);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, kFlight + UntilKey() + 1));
  w.TapObject(kKey);
  ASSERT_TRUE(w.WaitUntilTouchable(kSack, kUntilSack + 1));
  w.DragObject(kSack, PlaceOf(kSack));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, kFlight + UntilDoorStep() + kLockTurn + 1));
  w.TapObject(kDoor);
}

namespace {

TEST(Game10Test, ThePyramidTheKeyTheSackAndTheLockOpenTheDoor) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10));
  Game10Manager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  for (const char* thing : {kBigBox, kMediumBox, kSmallBox, kSack, kKey, kDoor})
    EXPECT_FALSE(GameSceneWorld::Touchable(thing)) << thing;

  // The pyramid, box by box: each one is the only one that can be moved.
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  EXPECT_EQ(w.spoken().at(0), BrumoSpeech::LetsBuildPramid);
  EXPECT_TRUE(Said(w, BrumoSpeech::LetsPutTheBoxes));
  const char* boxes[] = {kBigBox, kMediumBox, kSmallBox};
  for (const char* box : boxes) {
    ASSERT_TRUE(w.WaitUntilTouchable(box, kFlight + 2 * kFrame)) << box;
    for (const char* other : boxes) {
      if (other != box) {
        EXPECT_FALSE(GameSceneWorld::Touchable(other)) << box << " " << other;
      }
    }
    w.DragObject(box, PlaceOf(box));
    w.StepSeconds(kFlight + 2 * kFrame);
    EXPECT_TRUE(AtItsPlace(box)) << box;
    EXPECT_FALSE(GameSceneWorld::Touchable(box)) << box;
  }

  // Dadedu climbs to the top; the key is then wanted.
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey() + 1));
  EXPECT_TRUE(Said(w, BrumoSpeech::JiClimbOn));
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kDadedu), Point("ClimOn3")), 0.05f);
  w.TapObject(kKey);
  EXPECT_FALSE(GameSceneWorld::Touchable(kKey));
  EXPECT_FALSE(manager->GameHelper()->_keyHelper->IsActive);

  // He is afraid to jump; the sack goes under the pile.
  ASSERT_TRUE(w.WaitUntilTouchable(kSack, kUntilSack + 1));
  EXPECT_TRUE(Said(w, DadeduSpeech::ImAfraid));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::JiIsAfraid);
  // The key is in his hand, up on the pile with him.
  EXPECT_LT(Distance2D(manager->_keyController->transform().position(),
                       GameSceneWorld::PositionOf(kDadedu)),
            2.5f);
  w.DragObject(kSack, PlaceOf(kSack));
  w.StepSeconds(kFlight + 2 * kFrame);
  EXPECT_TRUE(AtItsPlace(kSack));

  // He jumps down onto it in a puff of dust and goes to the door; its lock
  // turns and stops turned, and only then does the door take a tap.
  platform::ParticleSystem* dust = manager->_dustParticle.get();
  ASSERT_NE(dust, nullptr);
  ASSERT_TRUE(w.StepUntil([&] { return dust->particleCount() > 0; }, UntilDoorStep()));
  int lastFrames = 0;
  manager->_lockController->AnimationTriggered += [&lastFrames] { ++lastFrames; };
  ASSERT_TRUE(w.StepUntil(
      [&] {
        return manager->_lockController->_animator->GetCurrentAnimatorStateInfo().IsName("Opening");
      },
      UntilDoorStep()));
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kDadedu), Point("NearDoor")), 0.05f);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));
  EXPECT_TRUE(manager->GameHelper()->_doorHelper->IsActive);
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, kLockTurn + 0.2f));
  EXPECT_EQ(lastFrames, 1);
  EXPECT_FALSE(manager->_lockController->_animator->enabled());

  w.TapObject(kDoor);
  // Open for good: the door takes no second tap.
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game10));
}

// Nobody touches anything: each of the six helper items tips three times
// and acts itself, and the level still ends.
TEST(Game10Test, WithoutInputTheHelpersBuildThePyramidAndOpenTheDoorWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10));
  // The boxes' stage and their three helpers' waits; the climb; the key's
  // helper; the fear; the sack's helper; the way to the door; the door's
  // helper; the end.
  const float bound = kUntilBoxes + 3 * kHelperActs + UntilKey() + kHelperActs + kUntilSack +
                      kHelperActs + UntilDoorStep() + kHelperActs + kAfterTheDoor + 6 * kSlack;
  // Before all six helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(6 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 6 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game10));
  EXPECT_TRUE(Said(w, BrumoSpeech::JiIsAfraid));
}

// Game mode 2: a tap on each box and on the sack sends it to its place.
TEST(Game10Test, InGameModeTwoTapsPlaceTheBoxesAndTheSackAndTheScriptGoesOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10, 2));
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  for (const char* box : {kBigBox, kMediumBox, kSmallBox}) {
    ASSERT_TRUE(w.WaitUntilTouchable(box, kFlight + 2 * kFrame)) << box;
    w.TapObject(box);
    w.StepSeconds(kFlight + 2 * kFrame);
    EXPECT_TRUE(AtItsPlace(box)) << box;
  }
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey() + 1));
  w.TapObject(kKey);
  ASSERT_TRUE(w.WaitUntilTouchable(kSack, kUntilSack + 1));
  w.TapObject(kSack);
  w.StepSeconds(kFlight + 2 * kFrame);
  EXPECT_TRUE(AtItsPlace(kSack));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoorStep() + kLockTurn + 1));
  w.TapObject(kDoor);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game10));
}

// The boxes go strictly big, medium, small: a drag on a box whose turn has
// not come moves nothing (nor, in game mode 2, a tap, which would place an
// active box at once), and the play goes on from where it was.
struct OrderCase {
  const char* name;
  int placedBefore;  // boxes placed (in order) before the attempt
  const char* tried;
  int gameMode = 1;
};

class Game10OrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(Game10OrderTest, ABoxBeforeItsTurnCannotBeDragged) {
  const OrderCase& c = GetParam();
  const char* boxes[] = {kBigBox, kMediumBox, kSmallBox};
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10, c.gameMode));
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  for (int i = 0; i < c.placedBefore; ++i) {
    PlaceBox(w, boxes[i]);
    w.StepSeconds(kFlight + 2 * kFrame);
  }
  const char* due = boxes[c.placedBefore];
  ASSERT_TRUE(GameSceneWorld::Touchable(due));
  EXPECT_FALSE(GameSceneWorld::Touchable(c.tried));
  const platform::Vec3 home = GameSceneWorld::PositionOf(c.tried);
  if (c.gameMode == 2) {
    w.TapObject(c.tried);
  } else {
    w.DragObject(c.tried, PlaceOf(c.tried));
  }
  w.StepSeconds(kFlight + 2 * kFrame);
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(c.tried), home), 0.01f);
  EXPECT_FALSE(GameSceneWorld::Touchable(c.tried));
  EXPECT_TRUE(GameSceneWorld::Touchable(due));

  // The rest in order, and the level ends.
  for (int i = c.placedBefore; i < 3; ++i) PlaceBox(w, boxes[i]);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, kFlight + UntilKey() + 1));
  w.TapObject(kKey);
  ASSERT_TRUE(w.WaitUntilTouchable(kSack, kUntilSack + 1));
  w.DragObject(kSack, PlaceOf(kSack));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, kFlight + UntilDoorStep() + kLockTurn + 1));
  w.TapObject(kDoor);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
}

INSTANTIATE_TEST_SUITE_P(
    Game10Test, Game10OrderTest,
    testing::Values(OrderCase{"MediumBeforeBig", 0, kMediumBox},
                    OrderCase{"SmallBeforeBig", 0, kSmallBox},
                    OrderCase{"SmallBeforeMedium", 1, kSmallBox},
                    OrderCase{"MediumBeforeBigInGameModeTwo", 0, kMediumBox, 2}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The key and the door are deaf before their stages: a tap on either while
// the boxes are wanted changes nothing.
TEST(Game10Test, TheKeyAndTheDoorTakeNoTouchBeforeTheirStages) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10));
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  const platform::Vec3 key = GameSceneWorld::PositionOf(kKey);
  w.TapObject(kKey);
  w.TapObject(kDoor);
  w.StepSeconds(2);
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kKey), key), 0.01f);
  EXPECT_FALSE(Said(w, DadeduSpeech::ImAfraid));
  EXPECT_FALSE(Manager()->GameHelper()->_doorHelper->IsActive);
  EXPECT_FALSE(GameSceneWorld::Touchable(kSack));
  PlayGame10ByInput(w);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
}

// Leaving while Dadedu jumps down onto the sack: the map comes, the level is
// not saved, and none of the left scene's steps (the walk, the lock, the
// door's hint) runs afterwards.
TEST(Game10Test, LeavingDuringTheJumpDownSavesNothingAndRunsNoMoreSteps) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game10));
  ASSERT_TRUE(w.WaitUntilTouchable(kBigBox, kUntilBoxes));
  for (const char* box : {kBigBox, kMediumBox, kSmallBox}) PlaceBox(w, box);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, kFlight + UntilKey() + 1));
  w.TapObject(kKey);
  ASSERT_TRUE(w.WaitUntilTouchable(kSack, kUntilSack + 1));
  w.DragObject(kSack, PlaceOf(kSack));
  const float top = Point("ClimOn3").y;
  ASSERT_TRUE(w.StepUntil([&] { return GameSceneWorld::PositionOf(kDadedu).y < top - 0.2f; },
                          kFlight + UntilDoorStep()));
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(kToTheMap + 1));
  // Past where the lock and the door's hint were due; short of the map's
  // own start of the next level, 5 s after it is laid out.
  w.ClearSpoken();
  w.StepSeconds(4);
  EXPECT_TRUE(w.spoken().empty());
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game10));
}

}  // namespace
}  // namespace testing_support

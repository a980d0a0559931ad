// Game 9, the roof hatch: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/props/roof_hatch.h"
#include "game/characters/brumo_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game9/game9_manager.h"
#include "game/minigames/games/game9/roof_hatch_controller.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/game_progress.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game9::Game9Manager;
using Game::Game9::RoofHatchController;
using Game::Speeches::BrumoSpeech;
namespace props = content::kit::props;

constexpr const char* kRollingLadder = "Props/RollingLadder";
constexpr const char* kRollingLadderPlace = "Props/RollingLadderPlace";
constexpr const char* kCord = "Props/RoofHatch/Lid/Cord";
constexpr const char* kHatchHand = "Props/RoofHatch/Lid/Cord/HatchHand";

// The intro starts 1.2 s after the scene's first frame and the ladder is
// wanted when its line (kLineSeconds) ends; a second more for the fade in.
constexpr float kUntilLadder = AGameManager::delay_long + GameSceneWorld::kLineSeconds + 1;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed;
// The characters walk and climb at 0.5 s a unit.
constexpr float kWalkPerUnit = 0.5f;
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;
constexpr float kFrame = 1.0f / 60;

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

platform::Vec3 Point(const char* name) {
  return GameSceneWorld::PositionOf(std::string("Points/") + name);
}

// From the ladder's drop until the cord can be pulled: the flight, Dadedu's
// walk to the ladder and his climb onto it, then Brumo's line.
float UntilCord() {
  const platform::Vec3 dadedu = GameSceneWorld::PositionOf("Family/Dadedu");
  return kFlight + Distance2D(dadedu, Point("NearLadder")) * kWalkPerUnit +
         Distance2D(Point("NearLadder"), Point("UpLadder")) * kWalkPerUnit +
         GameSceneWorld::kLineSeconds;
}

// From the cord's pull to the map: 0.8 s, the slide; 0.8 s, Brumo's joy
// line and 0.4 s; Dadedu's line is over by then, 0.4 s; his climb into the
// hatch from the ladder's foot, where he is by then (the first test checks
// it); then the fade to the map.
float AfterThePull(float slide) {
  const float climb = Distance2D(Point("HatchEnd"), Point("RoofHatch")) * kWalkPerUnit;
  return AGameManager::delay_middle + slide + AGameManager::delay_middle +
         GameSceneWorld::kLineSeconds + 2 * AGameManager::delay_short + climb + kToTheMap;
}

Game9Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game9Manager>() : nullptr;
}

RoofHatchController* Hatch() {
  Game9Manager* m = Manager();
  return m ? m->_atticHatchController.get() : nullptr;
}

Game::OpenThingByTouchVector* SlidingLadder() {
  Game9Manager* m = Manager();
  return m ? m->_ladderController.get() : nullptr;
}

bool HatchClosed() {
  RoofHatchController* hatch = Hatch();
  return hatch && hatch->_animator &&
         hatch->_animator->GetCurrentAnimatorStateInfo().IsName(props::kRoofHatchClosed) &&
         hatch->transform().localEulerAngles().z == 0;
}

bool LadderSlidOpen() {
  Game::OpenThingByTouchVector* ladder = SlidingLadder();
  return ladder && ladder->IsOpen() && !ladder->_tween.IsActive();
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

bool IsJoy(const std::string& line) {
  return line >= "brm-27" && line <= "brm-30";
}

long JoyLines(const GameSceneWorld& w) {
  return std::count_if(w.spoken().begin(), w.spoken().end(), IsJoy);
}

}  // namespace

void PlayGame9ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
  w.DragObject(kRollingLadder, kRollingLadderPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, UntilCord() + 1));
  w.TapObject(kCord);
}

namespace {

TEST(Game9Test, TheLadderPushedUnderTheHatchAndTheCordPulledOpenTheWayToTheRoof) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  Game9Manager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  const float afterThePull = AfterThePull(SlidingLadder()->_moveDuration);
  const platform::Ref<platform::GameObject> banner = manager->_banner;
  const platform::Ref<platform::GameObject> dadedu(GameSceneWorld::Find("Family/Dadedu"));
  EXPECT_FALSE(GameSceneWorld::Touchable(kRollingLadder));
  EXPECT_FALSE(GameSceneWorld::Touchable(kCord));

  ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
  const float ladderY = GameSceneWorld::PositionOf(kRollingLadder).y;
  w.DragObject(kRollingLadder, kRollingLadderPlace);
  w.StepSeconds(kFlight + 2 * kFrame);
  // It rolled along the floor to its place and is still there.
  EXPECT_LT(Distance2D(GameSceneWorld::Object(kRollingLadder).transform().position(),
                       GameSceneWorld::Object(kRollingLadderPlace).transform().position()),
            0.01f);
  EXPECT_FLOAT_EQ(GameSceneWorld::PositionOf(kRollingLadder).y, ladderY);
  EXPECT_FALSE(GameSceneWorld::Touchable(kRollingLadder));

  // Dadedu climbs it; the cord is wanted when Brumo has said so.
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, UntilCord()));
  EXPECT_LT(Distance2D(dadedu->transform().position(), Point("UpLadder")), 0.05f);
  EXPECT_TRUE(HatchClosed());
  int lastFrames = 0;
  Hatch()->AnimationTriggered += [&lastFrames] { ++lastFrames; };
  w.TapObject(kCord);
  EXPECT_FALSE(GameSceneWorld::Touchable(kCord));
  // The cord's hint is done with.
  EXPECT_FALSE(manager->GameHelper()->_hatchThreadHelper->IsActive);

  // The lid swings open and its animator stops on the last frame.
  ASSERT_TRUE(w.StepUntil([] { return !Hatch()->_animator->enabled(); },
                          props::kRoofHatchOpenSeconds + 0.2f));
  w.StepSeconds(kFrame);
  EXPECT_NEAR(std::remainder(Hatch()->transform().localEulerAngles().z, 360.0f),
              props::kRoofHatchLidOpenAngle, 0.01f);
  EXPECT_EQ(lastFrames, 1);
  // It stays open.
  w.StepSeconds(1);
  EXPECT_NEAR(std::remainder(Hatch()->transform().localEulerAngles().z, 360.0f),
              props::kRoofHatchLidOpenAngle, 0.01f);
  ASSERT_TRUE(w.StepUntil(LadderSlidOpen, afterThePull));
  EXPECT_TRUE(banner->activeSelf());
  // He rode the cord down, and by the time he climbs (the joy line and
  // 0.4 s, then 0.4 s) he stands at the foot of the hatch's ladder.
  EXPECT_LT(GameSceneWorld::PositionOf(kHatchHand).y, Point("UpLadder").y);
  ASSERT_TRUE(w.StepUntil([&] { return JoyLines(w) == 2; }, AGameManager::delay_middle + 0.2f));
  w.StepSeconds(GameSceneWorld::kLineSeconds + 2 * AGameManager::delay_short - 3 * kFrame);
  EXPECT_LT(Distance2D(dadedu->transform().position(), Point("HatchEnd")), 0.05f);
  // Dadedu climbs into the hatch; the banner goes just before the map.
  ASSERT_TRUE(w.StepUntil([&] { return !banner->activeSelf(); }, afterThePull));
  EXPECT_LT(Distance2D(dadedu->transform().position(), Point("RoofHatch")), 0.05f);

  EXPECT_TRUE(w.WaitForMap(kToTheMap));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game9));
  // The intro line, the cheer for the ladder, the line on the roof, the end's joy.
  ASSERT_GE(w.spoken().size(), 4u);
  EXPECT_EQ(w.spoken()[0], BrumoSpeech::ThatsItRoofHatch);
  EXPECT_TRUE(IsJoy(w.spoken()[1]));
  EXPECT_EQ(w.spoken()[2], BrumoSpeech::NowWeCanReachTheRoof);
  EXPECT_EQ(JoyLines(w), 2);
}

// Nobody touches anything: the ladder's helper item tips three times and
// pushes the ladder itself, then the cord's does the same, and the level
// still ends.
TEST(Game9Test, WithoutInputTheHelpersPushTheLadderAndPullTheCordWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  // The ladder's stage, its helper's four waits, the climb and the line,
  // the cord's helper's four waits, the script after the pull.
  const float bound = kUntilLadder + kHelperActs + UntilCord() + kHelperActs +
                      AfterThePull(SlidingLadder()->_moveDuration);
  // Before both helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(2 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 2 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game9));
  EXPECT_TRUE(Said(w, BrumoSpeech::NowWeCanReachTheRoof));
}

// Game mode 2: a tap on the rolling ladder sends it under the hatch.
TEST(Game9Test, InGameModeTwoATapPlacesTheRollingLadderAndTheScriptGoesOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9, 2));
  const float afterThePull = AfterThePull(SlidingLadder()->_moveDuration);
  ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
  w.TapObject(kRollingLadder);
  w.StepSeconds(kFlight + 2 * kFrame);
  EXPECT_LT(Distance2D(GameSceneWorld::Object(kRollingLadder).transform().position(),
                       GameSceneWorld::Object(kRollingLadderPlace).transform().position()),
            0.01f);
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, UntilCord()));
  w.TapObject(kCord);
  EXPECT_TRUE(w.WaitForMap(afterThePull));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game9));
}

// Until Dadedu stands on the ladder and Brumo has said they can reach the
// roof, the cord takes no touch: a tap on it leaves the hatch shut and the
// script where it was. After that one tap pulls it, and a second does
// nothing more.
enum class Stage { BeforeTheIntro, TheLaddersStage, TheClimb };

struct CordCase {
  const char* name;
  Stage stage;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const CordCase& c, std::ostream* os) {
  *os << c.name;
}

class Game9CordTest : public testing::TestWithParam<CordCase> {};

TEST_P(Game9CordTest, TheCordIsDeafBeforeTheClimbAndPullsTheHatchOnceAfterIt) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  switch (GetParam().stage) {
    case Stage::BeforeTheIntro:
      break;
    case Stage::TheLaddersStage:
      ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
      break;
    case Stage::TheClimb:
      ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
      w.DragObject(kRollingLadder, kRollingLadderPlace);
      // Dadedu on his way up the ladder.
      ASSERT_TRUE(w.StepUntil(
          [] {
            return GameSceneWorld::PositionOf("Family/Dadedu").y > Point("NearLadder").y + 0.2f;
          },
          UntilCord()));
      break;
  }
  EXPECT_FALSE(GameSceneWorld::Touchable(kCord));
  w.TapObject(kCord);
  w.StepSeconds(props::kRoofHatchOpenSeconds);
  EXPECT_TRUE(HatchClosed());
  EXPECT_FALSE(SlidingLadder()->IsOpen());
  EXPECT_FALSE(GameSceneWorld::Touchable(kCord));

  // The rest of the way as a child plays it: the early tap changed nothing.
  if (GetParam().stage != Stage::TheClimb) {
    ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
    w.DragObject(kRollingLadder, kRollingLadderPlace);
  }
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, UntilCord() + 1));
  w.TapObject(kCord);
  w.StepSeconds(kFrame);
  EXPECT_FALSE(HatchClosed());
  w.StepSeconds(AGameManager::delay_middle + kFrame);
  ASSERT_TRUE(SlidingLadder()->_tween.IsActive());
  const platform::Tween slide = SlidingLadder()->_tween;
  w.TapObject(kCord);
  w.StepSeconds(kFrame);
  EXPECT_EQ(SlidingLadder()->_tween, slide);
  EXPECT_TRUE(SlidingLadder()->IsOpen());
  EXPECT_TRUE(w.WaitForMap(AfterThePull(SlidingLadder()->_moveDuration)));
}

INSTANTIATE_TEST_SUITE_P(Game9Test, Game9CordTest,
                         testing::Values(CordCase{"BeforeTheIntro", Stage::BeforeTheIntro},
                                         CordCase{"DuringTheLaddersStage", Stage::TheLaddersStage},
                                         CordCase{"DuringTheClimb", Stage::TheClimb}),
                         [](const testing::TestParamInfo<CordCase>& info) {
                           return std::string(info.param.name);
                         });

// The end waits for the hatch's ladder to be down, however long its slide
// takes: the scene's slide, and one made much slower than the hatch's own
// opening and Dadedu's jump.
class Game9EndTest : public testing::TestWithParam<float> {};

TEST_P(Game9EndTest, TheEndStartsOnlyWhenTheLadderHasFinishedSliding) {
  const float slide = GetParam();
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  SlidingLadder()->_moveDuration = slide;
  ASSERT_TRUE(w.WaitUntilTouchable(kRollingLadder, kUntilLadder));
  w.DragObject(kRollingLadder, kRollingLadderPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kCord, UntilCord() + 1));
  // The ladder's cheer is over by now.
  const long joyBefore = JoyLines(w);
  w.TapObject(kCord);
  ASSERT_TRUE(w.StepUntil([] { return SlidingLadder()->_tween.IsActive(); },
                          AGameManager::delay_middle + 0.2f));
  // While it slides, and for 0.8 s after, nobody cheers.
  ASSERT_TRUE(w.StepUntil([&] { return LadderSlidOpen() || JoyLines(w) > joyBefore; }, slide + 1));
  EXPECT_TRUE(LadderSlidOpen());
  EXPECT_EQ(JoyLines(w), joyBefore);
  w.StepSeconds(AGameManager::delay_middle - 3 * kFrame);
  EXPECT_EQ(JoyLines(w), joyBefore);
  w.StepSeconds(6 * kFrame);
  EXPECT_EQ(JoyLines(w), joyBefore + 1);
  EXPECT_TRUE(w.WaitForMap(AfterThePull(slide)));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game9));
}

INSTANTIATE_TEST_SUITE_P(Game9Test, Game9EndTest, testing::Values(1.0f, 4.0f),
                         [](const testing::TestParamInfo<float>& info) {
                           return "Slide" + std::to_string(static_cast<int>(info.param)) + "s";
                         });

// Leaving while the hatch's ladder slides down: the map comes, the level is
// not saved, and none of the left scene's steps (the end's joy, the climb)
// runs afterwards.
TEST(Game9Test, LeavingWhileTheLadderSlidesSavesNothingAndRunsNoMoreSteps) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game9));
  PlayGame9ByInput(w);
  ASSERT_TRUE(w.StepUntil([] { return SlidingLadder()->_tween.IsActive(); },
                          AGameManager::delay_middle + 0.2f));
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(kToTheMap + 1));
  // Past where the joy lines were due; short of the map's own start of the
  // next level, 5 s after it is laid out.
  w.ClearSpoken();
  w.StepSeconds(4);
  EXPECT_TRUE(w.spoken().empty());
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game9));
}

}  // namespace
}  // namespace testing_support

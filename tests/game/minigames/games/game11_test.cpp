// Game 11, the dark room and the mirror: the real scene played through
// screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/kit/props/standing_mirror.h"
#include "game/characters/brumo_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game11/blanket_controller.h"
#include "game/minigames/games/game11/game11_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/progress/game_progress.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game11::BlanketController;
using Game::Game11::Game11Manager;
using Game::Speeches::BrumoSpeech;
namespace props = content::kit::props;

constexpr const char* kBlanket = "Props/Mirror/Blanket";
constexpr const char* kDuster = "Props/Duster";
constexpr const char* kDusterPlace = "Props/DusterPlace";
constexpr const char* kDoor = "Props/Door/Leaf";

// The intro starts 1.2 s after the scene's first frame and the blanket is
// wanted when its line (kLineSeconds) ends; a second more for the fade in.
constexpr float kUntilBlanket = AGameManager::delay_long + GameSceneWorld::kLineSeconds + 1;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed;
// From the duster's drop: Brumo takes it (0.6 s) and 0.2 s later
// stretches; the wipe's fades start 0.4 s into the stretch.
constexpr float kUntilWipe =
    Game11Manager::take_duration + AGameManager::delay_mini + Game11Manager::clean_delay;
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;
constexpr float kFrame = 1.0f / 60;
constexpr float kDarkAtStart = 0.6f;

float StretchSeconds() {
  return GameSceneWorld::AnimationSeconds("Family/Brumo", "stretches");
}

// From the drop to a touchable door: the take, the pause, the stretch.
float UntilDoor() {
  return Game11Manager::take_duration + AGameManager::delay_mini + StretchSeconds();
}

// From the door's opening to the map: Brumo's joy line and 1.2 s, the fade.
constexpr float kAfterTheDoor = GameSceneWorld::kLineSeconds + AGameManager::delay_long + kToTheMap;

Game11Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game11Manager>() : nullptr;
}

BlanketController& Blanket() {
  return *GameSceneWorld::Object(kBlanket).GetComponent<BlanketController>();
}

bool Covered() {
  return Blanket()._animator->GetCurrentAnimatorStateInfo().IsName(props::kBlanketCovered);
}

// The light of the room: the dirt's, the dark's and every ray's alpha.
struct Light {
  float dirt, dark, raysMin, raysMax;
};

Light LightNow() {
  Game11Manager* m = Manager();
  Light l{m->_mirrorDirt->color().a, m->_roomDark->color().a, 1, 0};
  for (const auto& ray : m->_fromMirrorRays) {
    l.raysMin = std::min(l.raysMin, ray->color().a);
    l.raysMax = std::max(l.raysMax, ray->color().a);
  }
  return l;
}

void ExpectDark(const char* when) {
  SCOPED_TRACE(when);
  const Light l = LightNow();
  EXPECT_FLOAT_EQ(l.dirt, 1);
  EXPECT_FLOAT_EQ(l.dark, kDarkAtStart);
  EXPECT_FLOAT_EQ(l.raysMax, 0);
}

void ExpectBright() {
  const Light l = LightNow();
  EXPECT_FLOAT_EQ(l.dirt, 0);
  EXPECT_FLOAT_EQ(l.dark, 0);
  EXPECT_FLOAT_EQ(l.raysMin, 1);
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

bool IsJoy(const std::string& line) {
  return line >= "brm-27" && line <= "brm-30";
}

}  // namespace

void PlayGame11ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kBlanket, kUntilBlanket));
  w.TapObject(kBlanket);
  ASSERT_TRUE(w.WaitUntilTouchable(kDuster, props::kBlanketFallSeconds + 1));
  w.DragObject(kDuster, kDusterPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor() + 1));
  w.TapObject(kDoor);
}

namespace {

TEST(Game11Test, TheQuiltFallsTheDusterCleansTheMirrorTheRoomLightsUpAndTheDoorOpens) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11));
  ASSERT_NE(Manager(), nullptr);
  EXPECT_EQ(Manager()->_fromMirrorRays.size(), 9u);
  for (const char* path : {kBlanket, kDuster, kDoor})
    EXPECT_FALSE(GameSceneWorld::Touchable(path)) << path;
  ExpectDark("at the start");
  int falls = 0;
  Blanket().AnimationTriggered += [&falls] { ++falls; };

  ASSERT_TRUE(w.WaitUntilTouchable(kBlanket, kUntilBlanket));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken()[0], BrumoSpeech::ItIsVeryDark);
  w.TapObject(kBlanket);
  // Deaf at once: a second tap while it falls changes nothing.
  EXPECT_FALSE(GameSceneWorld::Touchable(kBlanket));
  w.StepSeconds(props::kBlanketFallSeconds / 2);
  w.TapObject(kBlanket);
  // The quilt lies at the mirror's foot, its animator stopped there; the
  // duster's stage has begun, the mirror's hint is done with.
  ASSERT_TRUE(w.WaitUntilTouchable(kDuster, props::kBlanketFallSeconds));
  EXPECT_EQ(falls, 1);
  EXPECT_FALSE(Blanket()._animator->enabled());
  EXPECT_LT(GameSceneWorld::Object(kBlanket).transform().localPosition().y, 0.01f);
  EXPECT_FALSE(Manager()->GameHelper()->_mirrorHelper->IsActive);
  EXPECT_TRUE(Manager()->GameHelper()->_dusterHelper->IsActive);
  ExpectDark("when the quilt is down");
  // A child who looks around first (short of the hint acting), and taps
  // the door and the fallen quilt: still dark, the door still shut.
  w.StepSeconds(kHelperActs / 2);
  w.TapObject(kDoor);
  w.TapObject(kBlanket);
  w.StepSeconds(kHelperActs / 2 - 2);
  ExpectDark("while the duster waits");
  EXPECT_FALSE(GameSceneWorld::Object(kDoor).GetComponent<Game::OpenThingByTouch>()->IsOpen());
  EXPECT_EQ(falls, 1);

  w.DragObject(kDuster, kDusterPlace);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDuster));
  // Brumo takes it and stretches; the wipe starts only then.
  w.StepSeconds(kUntilWipe - 2 * kFrame);
  ExpectDark("just before the wipe");
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));
  w.StepSeconds(Game11Manager::clean_duration + 4 * kFrame);
  ExpectBright();

  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor() - kUntilWipe + 0.2f));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::NowOpenDoor);
  w.TapObject(kDoor);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));
  EXPECT_FALSE(Manager()->GameHelper()->_doorHelper->IsActive);
  ASSERT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game11));
  EXPECT_TRUE(std::any_of(w.spoken().begin(), w.spoken().end(), IsJoy));
}

// Nobody touches anything: each helper item tips three times and then acts
// (the quilt's touch-down, the duster's drop, the door's touch-down), and
// the level still ends, bright.
TEST(Game11Test, WithoutInputTheHelpersCarryTheLevelToTheMapWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11));
  // The intro, the quilt's helper's four waits and the fall, the duster's
  // four waits, the flight being within the take's wait, the take and the
  // stretch, the door's four waits, then the joy line and the fade.
  const float bound = kUntilBlanket + kHelperActs + props::kBlanketFallSeconds + kHelperActs +
                      UntilDoor() + kHelperActs + kAfterTheDoor;
  // Before all three helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(3 * kHelperActs));
  EXPECT_FALSE(Covered());
  ExpectBright();
  EXPECT_TRUE(w.WaitForMap(bound - 3 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game11));
  EXPECT_TRUE(Said(w, BrumoSpeech::NowOpenDoor));
}

// Game mode 2: a tap on the duster puts it in Brumo's hand, and the wipe
// follows as after a drag.
TEST(Game11Test, InGameModeTwoATapOnTheDusterPlacesItAndTheMirrorIsWiped) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11, 2));
  ASSERT_TRUE(w.WaitUntilTouchable(kBlanket, kUntilBlanket));
  w.TapObject(kBlanket);
  ASSERT_TRUE(w.WaitUntilTouchable(kDuster, props::kBlanketFallSeconds + 1));
  ExpectDark("before the tap");
  w.TapObject(kDuster);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDuster));
  w.StepSeconds(kUntilWipe - 2 * kFrame);
  ExpectDark("just before the wipe");
  w.StepSeconds(Game11Manager::clean_duration + 4 * kFrame);
  ExpectBright();
  // On its own layer again, in Brumo's hand.
  EXPECT_EQ(
      Manager()->GameHelper()->DusterDragController()->MovableSpriteRenderer()->sortingLayerName(),
      "Interactive");
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor()));
  w.TapObject(kDoor);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game11));
}

// The quilt is deaf until Brumo's line on the dark has ended: a tap before
// the intro, during the line or a moment before its end leaves it hanging
// and starts nothing; once the line is over, one tap brings it down.
struct EarlyTapCase {
  const char* name;
  bool afterTheLineStarts;
  float wait;  // from the settled scene, or from the line's start
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const EarlyTapCase& c, std::ostream* os) {
  *os << c.name;
}

class Game11EarlyTapTest : public testing::TestWithParam<EarlyTapCase> {};

TEST_P(Game11EarlyTapTest, ATapOnTheQuiltBeforeTheLineEndsChangesNothing) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11));
  if (GetParam().afterTheLineStarts) {
    ASSERT_TRUE(w.StepUntil([&] { return Said(w, BrumoSpeech::ItIsVeryDark); }, kUntilBlanket));
  }
  w.StepSeconds(GetParam().wait);
  EXPECT_FALSE(GameSceneWorld::Touchable(kBlanket));
  w.TapObject(kBlanket);
  w.StepSeconds(props::kBlanketFallSeconds / 2);
  EXPECT_TRUE(Covered());
  EXPECT_FALSE(GameSceneWorld::Touchable(kDuster));
  EXPECT_EQ(Manager()->_cloudHintDustCleaner->transform().localScale().x, 0);

  PlayGame11ByInput(w);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game11));
}

INSTANTIATE_TEST_SUITE_P(
    Game11Test, Game11EarlyTapTest,
    testing::Values(EarlyTapCase{"BeforeTheIntro", false, 0},
                    EarlyTapCase{"DuringTheLine", true, GameSceneWorld::kLineSeconds / 2},
                    EarlyTapCase{"JustBeforeTheLineEnds", true,
                                 GameSceneWorld::kLineSeconds - 3 * kFrame}),
    [](const testing::TestParamInfo<EarlyTapCase>& info) { return std::string(info.param.name); });

// The quilt's hint acts for an idle child with its touch-down only: the
// quilt falls once, and its item is then silent for good, while the child
// plays the rest.
TEST(Game11Test, TheQuiltsHelperActsOnceAndTheChildPlaysOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11));
  int falls = 0;
  Blanket().AnimationTriggered += [&falls] { ++falls; };
  ASSERT_TRUE(w.WaitUntilTouchable(kBlanket, kUntilBlanket));
  EXPECT_FALSE(w.StepUntil([] { return !Covered(); }, kHelperActs - 0.1f));
  ASSERT_TRUE(w.WaitUntilTouchable(kDuster, 0.2f + props::kBlanketFallSeconds + kFrame * 2));
  EXPECT_EQ(falls, 1);
  EXPECT_FALSE(Manager()->GameHelper()->_mirrorHelper->IsActive);
  w.DragObject(kDuster, kDusterPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor() + 1));
  w.TapObject(kDoor);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_EQ(falls, 1);
}

// Leaving in the middle of the wipe: the map comes, the level is not saved,
// and none of the left scene's steps (the door's line) runs afterwards.
TEST(Game11Test, LeavingDuringTheWipeSavesNothingAndRunsNoMoreSteps) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game11));
  ASSERT_TRUE(w.WaitUntilTouchable(kBlanket, kUntilBlanket));
  w.TapObject(kBlanket);
  ASSERT_TRUE(w.WaitUntilTouchable(kDuster, props::kBlanketFallSeconds + 1));
  w.DragObject(kDuster, kDusterPlace);
  w.StepSeconds(kUntilWipe);
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(kToTheMap + 1));
  w.ClearSpoken();
  w.StepSeconds(4);
  EXPECT_FALSE(Said(w, BrumoSpeech::NowOpenDoor));
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game11));
}

}  // namespace
}  // namespace testing_support

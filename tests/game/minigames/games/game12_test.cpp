// Game 12, the spider's web: the real scene played through screen input, and
// the spider's wandering in a small scene of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/kit/props/spider_web.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game12/game12_manager.h"
#include "game/minigames/games/game12/spider_controller.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/progress/game_progress.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "tests/common/world.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Game12::Game12Manager;
using Game::Game12::SpiderController;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kSwitch = "Props/LampSwitch";
constexpr const char* kBroom = "Props/Broom";
constexpr const char* kBroomPlace = "Props/BroomPlace";
constexpr const char* kDoor = "Props/Door/Leaf";
constexpr const char* kBroomCloud = "Clouds/BroomCloud";

// The intro runs 1.2 s after the scene's first frame and wants the switch
// at once; a second more for the fade in.
constexpr float kUntilSwitch = AGameManager::delay_long + 1;
// From the switch to the broom: Dadedu's line; the broom is wanted as Brumo
// starts his answer.
constexpr float kUntilBroom = GameSceneWorld::kLineSeconds;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed;
// Brumo's take (0.6 s) and 0.4 s.
constexpr float kTake = 0.6f + AGameManager::delay_short;
// The fade to the map (0.5 s out, 0.5 s in) and a second for loading and settling.
constexpr float kToTheMap = 2;
constexpr float kFrame = 1.0f / 60;

Game12Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game12Manager>() : nullptr;
}

float Stretch() {
  return GameSceneWorld::AnimationSeconds("Family/Brumo", BrumoFamilyCharacterAnimations::Stretch);
}

// From the broom's drop to the door: the take and its wait, then the sweep.
float UntilDoor() {
  return kTake + Stretch();
}

// From the door's touch to the map: Brumo's joy line, 1.2 s, the fade.
constexpr float kAfterTheDoor = GameSceneWorld::kLineSeconds + AGameManager::delay_long + kToTheMap;

float CloudScale(const char* path) {
  return GameSceneWorld::Object(path).transform().localScale().x;
}

bool Said(const GameSceneWorld& w, const std::string& line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

long Count(const GameSceneWorld& w, const std::string& line) {
  return std::count(w.spoken().begin(), w.spoken().end(), line);
}

}  // namespace

void PlayGame12ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kSwitch, kUntilSwitch));
  w.TapObject(kSwitch);
  ASSERT_TRUE(w.WaitUntilTouchable(kBroom, kUntilBroom + 1));
  w.DragObject(kBroom, kBroomPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, kFlight + UntilDoor() + 1));
  w.TapObject(kDoor);
}

namespace {

TEST(Game12Test, TheLampSwitchedOnAndTheWebSweptAwayOpenTheDoorToTheMap) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game12));
  Game12Manager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  const platform::Ref<platform::GameObject> banner = manager->_bannerObject;
  const platform::Ref<platform::SpriteRenderer> darkness = manager->_darkness;
  const platform::Ref<platform::SpriteRenderer> web = manager->_spiderweb;
  const platform::Ref<platform::Transform> spider = manager->_spider;
  const platform::Ref<platform::Transform> light = manager->_lampLight;
  // Dark, the light off, and nothing to touch yet.
  EXPECT_GT(darkness->color().a, 0.5f);
  EXPECT_FALSE(light->gameObject().activeSelf());
  EXPECT_FALSE(GameSceneWorld::Touchable(kSwitch));
  EXPECT_FALSE(GameSceneWorld::Touchable(kBroom));
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));

  ASSERT_TRUE(w.WaitUntilTouchable(kSwitch, kUntilSwitch));
  w.StepSeconds(0.4f);
  EXPECT_GT(CloudScale("Clouds/SwitchCloud"), 0.9f);
  w.TapObject(kSwitch);
  EXPECT_FALSE(GameSceneWorld::Touchable(kSwitch));
  EXPECT_TRUE(light->gameObject().activeSelf());
  EXPECT_FALSE(manager->GameHelper()->_lamppSwitcherHelper->IsActive);
  w.StepSeconds(Game12Manager::darkness_fade + kFrame);
  EXPECT_FLOAT_EQ(darkness->color().a, 0);
  EXPECT_EQ(w.spoken().back(), DadeduSpeech::ItsScaryLetsGetOutOfHere);
  EXPECT_FALSE(GameSceneWorld::Touchable(kBroom));

  // Brumo answers; the broom is wanted from his first word.
  ASSERT_TRUE(w.WaitUntilTouchable(kBroom, kUntilBroom + 0.2f));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::NoJiWeHere);
  // The spider still walks its web while the child fetches the broom.
  EXPECT_TRUE(spider->gameObject().activeInHierarchy());
  ASSERT_TRUE(w.StepUntil([] { return CloudScale(kBroomCloud) > 0.9f; },
                          GameSceneWorld::kLineSeconds + AGameManager::delay_middle + 0.5f));
  w.DragObject(kBroom, kBroomPlace);
  ASSERT_TRUE(w.StepUntil([] { return CloudScale(kBroomCloud) == 0; }, 0.5f));

  // The sweep: the spider gone and the web shrunk to nothing, then the door.
  ASSERT_TRUE(w.StepUntil([&] { return !spider->gameObject().activeSelf(); },
                          kFlight + kTake + AGameManager::delay_short + 0.2f));
  w.StepSeconds(Game12Manager::web_fade + kFrame);
  EXPECT_FLOAT_EQ(web->color().a, 0);
  EXPECT_FLOAT_EQ(web->transform().localScale().x, 0);
  EXPECT_FALSE(GameSceneWorld::Touchable(kBroom));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor()));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::WayIsClear);
  w.TapObject(kDoor);
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoor));
  EXPECT_FALSE(manager->GameHelper()->_doorHelper->IsActive);
  // The banner goes just before the map.
  ASSERT_TRUE(w.StepUntil([&] { return !banner->activeSelf(); }, kAfterTheDoor));
  EXPECT_TRUE(w.WaitForMap(kToTheMap));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game12));
  EXPECT_EQ(Count(w, DadeduSpeech::ItsScaryLetsGetOutOfHere), 1);
  EXPECT_EQ(Count(w, BrumoSpeech::NoJiWeHere), 1);
  EXPECT_TRUE(Said(w, DadeduSpeech::HoorayHooray));
}

// Nobody touches anything: each of the three helper items tips three times
// and then acts itself (the switch, the broom, the door), and the level
// still ends.
TEST(Game12Test, WithoutInputTheHelpersLightTheLampBringTheBroomAndOpenTheDoorWithinTheBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game12));
  // The switch's stage and its helper's four waits; Dadedu's line and the
  // broom's helper's four waits; its flight does not delay the take, which
  // starts at the drop, then the sweep; the door's helper's four waits and
  // what follows the door.
  const float bound = kUntilSwitch + kHelperActs + kUntilBroom + kHelperActs + UntilDoor() +
                      kHelperActs + kAfterTheDoor;
  // Before the three helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(3 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 3 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game12));
  EXPECT_TRUE(Said(w, BrumoSpeech::WayIsClear));
}

// Game mode 2: a tap on the broom puts it in Brumo's hands.
TEST(Game12Test, InGameModeTwoATapGivesBrumoTheBroomAndTheScriptGoesOn) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game12, 2));
  ASSERT_TRUE(w.WaitUntilTouchable(kSwitch, kUntilSwitch));
  w.TapObject(kSwitch);
  ASSERT_TRUE(w.WaitUntilTouchable(kBroom, kUntilBroom + 1));
  w.TapObject(kBroom);
  ASSERT_TRUE(w.StepUntil([] { return !GameSceneWorld::Touchable(kBroom); }, kFlight));
  ASSERT_TRUE(w.WaitUntilTouchable(kDoor, kFlight + UntilDoor() + 1));
  w.TapObject(kDoor);
  EXPECT_TRUE(w.WaitForMap(kAfterTheDoor));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game12));
}

// The broom's bubble comes 0.8 s after Brumo's answer, unless the broom is
// in his hands by then: brought while he still speaks, the bubble never
// shows; brought after it has come, it goes.
struct BrushCase {
  const char* name;
  // Seconds after the broom becomes touchable that the drag starts.
  float dragAfter;
  bool bubbleSeen;
};

class Game12BrushTest : public testing::TestWithParam<BrushCase> {};

TEST_P(Game12BrushTest, TheBroomsBubbleShowsOnlyWhenTheBroomIsNotYetPlaced) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game12));
  ASSERT_TRUE(w.WaitUntilTouchable(kSwitch, kUntilSwitch));
  w.TapObject(kSwitch);
  ASSERT_TRUE(w.WaitUntilTouchable(kBroom, kUntilBroom + 1));
  float largest = 0;
  const auto watch = [&] {
    largest = std::max(largest, CloudScale(kBroomCloud));
    return false;
  };
  w.StepUntil(watch, GetParam().dragAfter);
  // The drag takes about half a second: in the early case it ends before
  // Brumo's line.
  w.DragObject(kBroom, kBroomPlace);
  if (!GetParam().bubbleSeen) {
    EXPECT_GT(Manager()->_characters->BrumoModel->PlayingSoundDuration(), 0);
  }
  // Well past the bubble's moment, and through the sweep.
  w.StepUntil(watch, GameSceneWorld::kLineSeconds + AGameManager::delay_middle + 1);
  EXPECT_EQ(largest > 0.5f, GetParam().bubbleSeen);
  EXPECT_EQ(CloudScale(kBroomCloud), 0);
  EXPECT_TRUE(w.WaitUntilTouchable(kDoor, UntilDoor()));
}

INSTANTIATE_TEST_SUITE_P(
    Game12Test, Game12BrushTest,
    testing::Values(BrushCase{"PlacedWhileBrumoSpeaks", 0, false},
                    BrushCase{"PlacedAfterTheBubble", GameSceneWorld::kLineSeconds + 1.2f, true}),
    [](const testing::TestParamInfo<BrushCase>& info) { return std::string(info.param.name); });

// The switch takes no touch before the intro, and once switched no second
// one, neither a tap nor its hint's touch-down: the lamp is lit once,
// Dadedu is scared once.
TEST(Game12Test, TheSwitchIsDeafBeforeTheIntroAndLightsTheLampOnce) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game12));
  w.TapObject(kSwitch);
  w.StepSeconds(0.2f);
  EXPECT_FALSE(Manager()->_lampLight->gameObject().activeSelf());
  EXPECT_TRUE(w.spoken().empty());
  ASSERT_TRUE(w.WaitUntilTouchable(kSwitch, kUntilSwitch));
  w.TapObject(kSwitch);
  w.TapObject(kSwitch);
  // The hint acting late, as it does: the switch's touch-down alone.
  GameSceneWorld::Object(kSwitch).GetComponent<Game::MouseEventHandler>()->OnTouchDown();
  w.StepSeconds(kUntilBroom + 0.2f);
  EXPECT_EQ(Count(w, DadeduSpeech::ItsScaryLetsGetOutOfHere), 1);
  EXPECT_EQ(Count(w, BrumoSpeech::NoJiWeHere), 1);
}

// --- The spider, in a scene of its own ------------------------------------------

constexpr float kMove = SpiderController::move_speed;

// A spider with an animator and `points` web points spread along x.
class SpiderFixture : public testing::Test {
 protected:
  void Build(int points, bool animatorOn = true) {
    world_.RegisterScene("Web", [points, animatorOn](platform::Scene&) {
      platform::GameObject& camera = platform::GameObject::Create("Main Camera");
      camera.AddComponent<platform::Camera>().isMain(true);
      camera.transform().localPosition({0, 0, -10});
      platform::GameObject& web = platform::GameObject::Create("Web");
      for (int i = 0; i < points; ++i) {
        platform::GameObject& p =
            platform::GameObject::Create("Point" + std::to_string(i), &web.transform());
        p.transform().position({static_cast<float>(i + 1), 0.5f * static_cast<float>(i), 0});
      }
      platform::GameObject& spider = platform::GameObject::Create("Spider");
      spider.AddComponent<platform::Animator>(content::kit::props::SpiderAnimator())
          .enabled(animatorOn);
      auto& c = spider.AddComponent<SpiderController>();
      for (int i = 0; i < points; ++i)
        c._webPoints.emplace_back(web.transform().Find("Point" + std::to_string(i)));
    });
    platform::Random::InitState(12);
    world_.LoadScene("Web");
    spider_ = world_.scenes().activeScene()->FindRoot("Spider")->GetComponent<SpiderController>();
    ASSERT_NE(spider_, nullptr);
    // Its first frame, where the wandering starts.
    world_.Step();
  }

  // Steps until the walk under way ends and returns the index of the point
  // it ended on (-1: on none, or no walk ended in time).
  int NextArrival() {
    const platform::Tween move = spider_->CurrentMove();
    if (!world_.StepUntil([&] { return !move.IsActive(); }, kMove + 0.1f)) return -1;
    const platform::Vec3 at = spider_->transform().position();
    for (size_t i = 0; i < spider_->_webPoints.size(); ++i) {
      const platform::Vec3 p = spider_->_webPoints[i]->position();
      if (std::hypot(at.x - p.x, at.y - p.y) < 1e-3f) return static_cast<int>(i);
    }
    return -1;
  }

  World world_;
  SpiderController* spider_ = nullptr;
};

// One point: it walks to it again and again. Several: every point but the
// last is reached (the draws are seeded, so this is the same run every time)
// and the last never is.
struct SpiderCase {
  int points;
  int walks;
};

class Game12SpiderTest : public SpiderFixture, public testing::WithParamInterface<SpiderCase> {};

TEST_P(Game12SpiderTest, TheSpiderWalksToEveryPointButTheLast) {
  const SpiderCase c = GetParam();
  Build(c.points);
  std::set<int> reached;
  for (int i = 0; i < c.walks; ++i) {
    ASSERT_TRUE(spider_->CurrentMove().IsActive()) << "walk " << i;
    const int at = NextArrival();
    ASSERT_GE(at, 0) << "walk " << i;
    reached.insert(at);
  }
  const int last = c.points - 1;
  std::set<int> expected;
  for (int i = 0; i < std::max(1, last); ++i) expected.insert(i);
  EXPECT_EQ(reached, expected);
}

INSTANTIATE_TEST_SUITE_P(Game12Test, Game12SpiderTest,
                         testing::Values(SpiderCase{1, 5}, SpiderCase{2, 6}, SpiderCase{5, 40}),
                         [](const testing::TestParamInfo<SpiderCase>& info) {
                           return std::to_string(info.param.points) + "Points";
                         });

using Game12SpiderStopTest = SpiderFixture;

// Disabling the animator mid-walk lets that walk end on its point, and no
// other starts.
TEST_F(Game12SpiderStopTest, DisablingTheAnimatorStopsTheWanderingAfterTheCurrentWalk) {
  Build(4);
  ASSERT_GE(NextArrival(), 0);
  world_.StepSeconds(kMove / 2);
  ASSERT_TRUE(spider_->CurrentMove().IsActive());
  spider_->_animator->enabled(false);
  EXPECT_GE(NextArrival(), 0);
  const platform::Vec3 rest = spider_->transform().position();
  world_.StepSeconds(2 * kMove);
  EXPECT_FALSE(spider_->CurrentMove().IsActive());
  EXPECT_EQ(spider_->transform().position(), rest);
}

// Without points, or with the animator off from the start, it never walks.
class Game12SpiderStillTest : public SpiderFixture,
                              public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(Game12SpiderStillTest, WithoutPointsOrAnimatorTheSpiderStaysWhereItIs) {
  Build(GetParam().first, GetParam().second);
  world_.StepSeconds(kMove);
  EXPECT_FALSE(spider_->CurrentMove().IsActive());
  EXPECT_EQ(spider_->transform().position(), platform::Vec3{});
}

INSTANTIATE_TEST_SUITE_P(Game12Test, Game12SpiderStillTest,
                         testing::Values(std::pair{0, true}, std::pair{3, false}),
                         [](const testing::TestParamInfo<std::pair<int, bool>>& info) {
                           return info.param.first == 0 ? std::string("NoPoints")
                                                        : std::string("AnimatorOff");
                         });

}  // namespace
}  // namespace testing_support

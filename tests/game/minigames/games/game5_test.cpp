// Game 5, the key in the chest in the cupboard: the real scene played
// through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_family_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game5/game5_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/game_progress.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Characters::BrumoFamilyCharacterModel;
using Game::Game5::Game5Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kChair = "Props/Chair";
constexpr const char* kChairPlace = "Props/ChairPlace";
constexpr const char* kCupboard = "Props/Cupboard/Leaf";
constexpr const char* kChest = "Props/Cupboard/Shelf2/Chest";
constexpr const char* kKey = "Props/Cupboard/Shelf2/Chest/Contents/Key";
constexpr const char* kKeyPlace = "Props/KeyPlace";
constexpr const char* kThings[] = {"Props/Cupboard/Shelf1/Bear", "Props/Cupboard/Shelf1/Drum",
                                   "Props/Cupboard/Shelf0/Ball"};
constexpr const char* kChairCloud = "Props/ChairCloud";
constexpr const char* kDoorCloud = "Props/DoorCloud";
constexpr const char* kChestCloud = "Props/ChestCloud";
constexpr const char* kKeyCloud = "Props/KeyCloud";
constexpr const char* kGarland = "Props/Garland";
constexpr const char* kBrumo = "Family/Brumo";
constexpr const char* kDadedu = "Family/Dadedu";

constexpr float kLine = GameSceneWorld::kLineSeconds;
constexpr float kShort = AGameManager::delay_short;
// The intro starts 1.2 s after the scene's first frame and lasts its line
// and 0.4 s more before the chair may be moved.
constexpr float kIntro = AGameManager::delay_long + kLine + kShort;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times, three tips and then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
// The fade to the map (0.5 s out, 0.5 s in) and a second to load and settle.
constexpr float kSwitch = 2;
// Each of the script's chained waits may end up to a frame late.
constexpr float kFrames = 0.5f;
constexpr float kSlack = 0.05f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed + 0.1f;
// A cloud bubble's scale-in.
constexpr float kAppear = 0.3f;

Game5Manager& Manager() {
  auto* manager = GameSceneWorld::Object("Manager").GetComponent<Game5Manager>();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

constexpr auto Model = &GameSceneWorld::Model;
constexpr auto AnimationSeconds = &GameSceneWorld::AnimationSeconds;

constexpr auto Walk = &GameSceneWorld::WalkSeconds;

// The script's stretches without the child, worked out from the scene as
// it stands at the start, the characters' pace and animations and the line
// length.
struct Script {
  // From the chair's drop to the cupboard becoming touchable.
  float climb = 0;
  // From the key's drop to the switch to the map.
  float door = 0;
};

Script WorkOutScript() {
  auto at = [](const char* path) { return GameSceneWorld::PositionOf(path); };
  const float jump = AnimationSeconds(kBrumo, BrumoFamilyCharacterAnimations::Jump);
  Script s;
  // A line a tip may have started, 0.4 s; the walk to the chair and 0.4 s;
  // the jump onto it and 0.4 s.
  s.climb = kLine + kShort + Walk(kBrumo, at(kBrumo), {"Points/NearChair0", "Points/NearChair1"}) +
            kShort + jump + kShort;
  // Dadedu holds the key 2 s; Brumo jumps down and walks to the door;
  // Dadedu opens it, half its turn; the joy, 2.4 s and 1.2 s to the map.
  s.door = Game5Manager::key_taken_wait + jump +
           Walk(kBrumo, at("Points/NearTheDoor0"), {"Points/NearTheDoor0", "Points/NearTheDoor1"}) +
           AnimationSeconds(kDadedu, BrumoFamilyCharacterAnimations::OpenDoorHigh) +
           Manager()._doorController->_moveDuration / 2 + Game5Manager::exit_wait +
           AGameManager::delay_long + kSwitch;
  return s;
}

float Scale(const std::string& path) {
  return GameSceneWorld::Object(path).transform().localScale().x;
}

bool Placed(const std::string& path) {
  auto* drag = GameSceneWorld::Object(path).GetComponent<Game::SimpleDragController>();
  return drag && !drag->IsActive;
}

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// From the start to Brumo standing on the chair with the cupboard touchable.
void UpOnTheChair(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kChair, kIntro + 1));
  w.DragObject(kChair, kChairPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kCupboard, WorkOutScript().climb + kFrames));
}

// Taps the cupboard's door and waits out its turn.
void TapCupboard(GameSceneWorld& w) {
  w.TapObject(kCupboard);
  w.StepSeconds(Manager()._cupboardDoorController->_moveDuration + kSlack);
}

}  // namespace

void PlayGame5ByInput(GameSceneWorld& w) {
  UpOnTheChair(w);
  if (::testing::Test::HasFatalFailure()) return;
  w.TapObject(kCupboard);
  ASSERT_TRUE(w.WaitUntilTouchable(kChest, 2));
  w.TapObject(kChest);
  // The key drops out of the chest.
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, 2));
  w.DragObject(kKey, kKeyPlace);
}

namespace {

TEST(Game5Test, PlayedByInputReachesTheMapWithTheLevelSaved) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5));
  const Script script = WorkOutScript();
  PlayGame5ByInput(w);
  EXPECT_TRUE(w.WaitForMap(script.door + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game5));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().front(), BrumoSpeech::ThePassageToTheSecondFloorIsClosed);
  EXPECT_EQ(Count(w.spoken(), BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt), 1);
  EXPECT_EQ(Count(w.spoken(), DadeduSpeech::HoorayHooray), 1);
}

// Nobody touches anything: the chair's helper places the chair, the chest's
// opens the cupboard and the chest, the key's gives Dadedu the key.
TEST(Game5Test, WithoutInputTheHelpersCarryTheLevelWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5));
  const Script script = WorkOutScript();
  // The intro; the chair's helper acting, the climb; the chest's helper
  // acting and the chest's turn before its AfterOpen; the key's helper
  // acting; the door and the way out.
  const float bound = kIntro + kHelperActs + script.climb + kHelperActs +
                      Manager()._chestController->_moveDuration + kHelperActs + script.door +
                      kFrames;
  // Until all three helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(3 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 3 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game5));
  for (const std::string& line :
       {BrumoSpeech::ThePassageToTheSecondFloorIsClosed,
        BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt, DadeduSpeech::HoorayHooray})
    EXPECT_EQ(Count(w.spoken(), line), 1) << line;
}

// The toddler mode: a tap puts the chair, and later the key, in place at once.
TEST(Game5Test, InGameMode2ATapPlacesTheChairAndTheKey) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5, 2));
  const Script script = WorkOutScript();
  // The chair lands on its place; the key flies to Dadedu's hand, which
  // takes it on the way.
  ASSERT_TRUE(w.WaitUntilTouchable(kChair, kIntro + 1));
  const platform::Vec3 chairPlace = GameSceneWorld::PositionOf(kChairPlace);
  w.TapObject(kChair);
  EXPECT_TRUE(Placed(kChair));
  w.StepSeconds(kFlight);
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kChair), chairPlace), kSlack);

  ASSERT_TRUE(w.WaitUntilTouchable(kCupboard, script.climb + kFrames));
  w.TapObject(kCupboard);
  ASSERT_TRUE(w.WaitUntilTouchable(kChest, 2));
  w.TapObject(kChest);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, 2));
  const platform::Ref<platform::GameObject> key(&GameSceneWorld::Object(kKey));
  w.TapObject(kKey);
  EXPECT_TRUE(Placed(kKey));
  const platform::Transform* dadedu = &GameSceneWorld::Object(kDadedu).transform();
  ASSERT_TRUE(w.StepUntil([&] { return key && key->transform().parent() == dadedu; }, kFlight));
  EXPECT_TRUE(w.WaitForMap(script.door + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game5));
}

// Every opening of the cupboard makes the things inside and the chest
// touchable and every closing untouchable again; a thing tapped away stays
// so; Brumo says where the key is only at the first opening.
TEST(Game5Test, OpeningAndClosingTheCupboardSwitchesItsInsidesEachTime) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5));
  UpOnTheChair(w);
  EXPECT_FALSE(GameSceneWorld::Touchable(kChest));
  for (const char* thing : kThings) EXPECT_FALSE(GameSceneWorld::Touchable(thing)) << thing;
  w.ClearSpoken();

  const char* tapped = kThings[0];
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    TapCupboard(w);
    EXPECT_TRUE(Manager()._cupboardDoorController->IsOpen());
    EXPECT_TRUE(GameSceneWorld::Touchable(kChest));
    for (const char* thing : kThings)
      EXPECT_EQ(GameSceneWorld::Touchable(thing), round == 1 || thing != tapped) << thing;
    if (round == 1) {
      w.TapObject(tapped);
      EXPECT_FALSE(GameSceneWorld::Touchable(tapped));
    }
    TapCupboard(w);
    EXPECT_FALSE(Manager()._cupboardDoorController->IsOpen());
    EXPECT_FALSE(GameSceneWorld::Touchable(kChest));
    for (const char* thing : kThings) EXPECT_FALSE(GameSceneWorld::Touchable(thing)) << thing;
  }
  EXPECT_EQ(Count(w.spoken(), BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt), 1);
}

// The chest's first opening starts the key's stage; later taps on the chest
// close and open it but never start the stage again.
TEST(Game5Test, TheChestStartsTheKeysStageOnlyOnce) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5));
  UpOnTheChair(w);
  TapCupboard(w);
  EXPECT_FALSE(GameSceneWorld::Touchable(kKey));
  w.TapObject(kChest);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, Manager()._chestController->_moveDuration + kSlack));
  w.StepSeconds(kAppear + kSlack);
  EXPECT_GT(Scale(kKeyCloud), 0);

  const platform::Ref<Game::SimpleDragController> key(
      GameSceneWorld::Object(kKey).GetComponent<Game::SimpleDragController>());
  w.DragObject(kKey, kKeyPlace);
  ASSERT_TRUE(key && !key->IsActive);
  w.StepSeconds(kAppear + kSlack);
  EXPECT_EQ(Scale(kKeyCloud), 0);
  for (int tap = 0; tap < 2; ++tap) {
    w.TapObject(kChest);
    w.StepSeconds(Manager()._chestController->_moveDuration + kSlack);
  }
  EXPECT_TRUE(Manager()._chestController->IsOpen());
  w.StepSeconds(kAppear + kSlack);
  EXPECT_EQ(Scale(kKeyCloud), 0);
  EXPECT_TRUE(key && !key->IsActive);
  // The level goes on to its end as usual.
  EXPECT_TRUE(w.WaitForMap(WorkOutScript().door + kFrames));
}

// After the cupboard's line the chest's bubble shows only while the chest is
// still shut.
TEST(Game5Test, TheChestBubbleFollowsTheCupboardLineOnlyWhileTheChestIsShut) {
  struct Case {
    const char* name;
    bool openChestDuringLine;
    bool bubble;
  };
  for (const Case& c : {Case{"chest left shut", false, true}, Case{"chest opened", true, false}}) {
    SCOPED_TRACE(c.name);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game5));
    UpOnTheChair(w);
    if (::testing::Test::HasFatalFailure()) return;
    w.StepSeconds(kAppear + kSlack);
    EXPECT_GT(Scale(kDoorCloud), 0);
    EXPECT_EQ(Scale(kChairCloud), 0);
    w.TapObject(kCupboard);
    EXPECT_EQ(w.spoken().back(), BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt);
    if (c.openChestDuringLine) w.TapObject(kChest);
    w.StepSeconds(kLine + kAppear + kSlack);
    EXPECT_EQ(Scale(kDoorCloud), 0);
    EXPECT_EQ(Scale(kChestCloud) > 0, c.bubble);
    EXPECT_EQ(GameSceneWorld::Touchable(kKey), c.openChestDuringLine);
  }
}

// The garland comes down as the family leaves.
TEST(Game5Test, TheGarlandIsTakenDownBeforeTheMap) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game5));
  const platform::Ref<platform::GameObject> garland(&GameSceneWorld::Object(kGarland));
  PlayGame5ByInput(w);
  EXPECT_TRUE(garland && garland->activeSelf());
  ASSERT_TRUE(w.StepUntil([&] { return !garland || !garland->activeSelf(); }, 30));
  EXPECT_TRUE(w.WaitForMap(kSwitch + kFrames));
}

}  // namespace
}  // namespace testing_support

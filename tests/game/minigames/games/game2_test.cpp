// Game 2, the key on the cactus: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/props/cactus.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_family_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/sounds.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game2/game2_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/progress/game_progress.h"
#include "platform/loop/time.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Characters::BrumoFamilyCharacterModel;
using Game::Game2::Game2Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;

constexpr const char* kScoop = "Props/Scoop";
constexpr const char* kScoopPlace = "Props/ScoopPlace";
constexpr const char* kCactus = "Props/Cactus";
constexpr const char* kKey = "Props/Cactus/Arm/Hook/Key";
constexpr const char* kKeyPlace = "Props/Door/Leaf/Keyhole/KeyPlace";
constexpr const char* kLockMask = "Props/Door/Leaf/Keyhole/LockMask";
constexpr const char* kTapWater = "Props/Tap/Water";
constexpr const char* kWatering = "Props/Cactus/Watering";
constexpr const char* kScoopCloud = "Props/ScoopCloud";
constexpr const char* kKeyCloud = "Props/KeyCloud";
constexpr const char* kBrumo = "Family/Brumo";
constexpr const char* kDadedu = "Family/Dadedu";

constexpr float kLine = GameSceneWorld::kLineSeconds;
constexpr float kShort = AGameManager::delay_short;
// What a character's TakeObject asks the script to wait.
constexpr float kTake = 0.6f;
// The intro starts 1.2 s after the scene's first frame, which is before the
// scene counts as settled, and lasts its line.
constexpr float kIntro = AGameManager::delay_long + kLine;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times, three tips and then it places the thing itself.
constexpr float kHelperActs = 4 * 3.0f;
// The fade to the map (0.5 s out, 0.5 s in) and a second to load and settle.
constexpr float kSwitch = 2;
// Each of the script's thirty-odd chained waits may end up to a frame late.
constexpr float kFrames = 0.5f;
// Half a frame and a little: how far a scripted moment may be checked off.
constexpr float kSlack = 0.05f;
constexpr float kFlight = Game::DragNDrop3S::tween_speed + 0.1f;

Game2Manager& Manager() {
  auto* manager = GameSceneWorld::Object("Manager").GetComponent<Game2Manager>();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

constexpr auto Model = &GameSceneWorld::Model;
constexpr auto AnimationSeconds = &GameSceneWorld::AnimationSeconds;

constexpr auto Walk = &GameSceneWorld::WalkSeconds;

float EffectSeconds(const std::string& clip) {
  for (const auto& [name, seconds] : GameSceneWorld::GameClips())
    if (name == clip) return seconds;
  ADD_FAILURE() << "no clip " << clip;
  return 0;
}

// The script's stages, worked out from the scene as it stands at the start
// (where the family and the spots are), the characters' pace and their
// animations, the line length and the chime's length.
struct Script {
  // From the scoop's drop to the key becoming draggable.
  float cactus = 0;
  // From the key's drop to `Tutorial_End`.
  float door = 0;
  // From `Tutorial_End` to the switch to the map.
  float end = 0;
};

Script WorkOutScript() {
  constexpr const char* take = "Points/ScoopTakePoint";
  constexpr const char* watering = "Points/WateringPoint";
  constexpr const char* put = "Points/ScoopPutPoint";
  auto at = [](const char* path) { return GameSceneWorld::PositionOf(path); };
  Script s;
  // "Good" and 0.4 s; the walk to the scoop, taking it, 0.4 s.
  s.cactus = kLine + kShort + Walk(kBrumo, at(kBrumo), {take}) + kTake + kShort;
  // The walk to the cactus and 0.4 s; pouring, the water and the chime 0.4 s
  // in, the chime's length and 0.4 s.
  s.cactus += Walk(kBrumo, at(take), {watering}) + kShort + kShort +
              EffectSeconds(Game2Manager::cactus_sound) + kShort;
  // Turning round, 0.4 s, the walk back and 0.2 s, putting the scoop down, 0.4 s.
  s.cactus += kShort + Walk(kBrumo, at(watering), {put}) + AGameManager::delay_mini +
              AnimationSeconds(kBrumo, BrumoFamilyCharacterAnimations::Take) + kShort;
  // 0.8 s, "Now open the door with the key" and 0.4 s.
  s.cactus += AGameManager::delay_middle + kLine + kShort;

  // Dadedu's walk to the lock and 0.4 s, taking the key and 0.4 s, the step
  // on and 0.4 s, opening the door, a third of the door's turn.
  s.door = Walk(kDadedu, at(kDadedu), {"Points/DoorNear0", "Points/DoorNear1"}) + kShort + kTake +
           kShort + Walk(kDadedu, at("Points/DoorNear1"), {"Points/DoorNear2"}) + kShort +
           AnimationSeconds(kDadedu, BrumoFamilyCharacterAnimations::OpenDoorHigh) +
           Manager()._doorController->_moveDuration / 3;
  // 1.2 s, Brumo's joy line, 1.2 s.
  s.end = AGameManager::delay_long + kLine + AGameManager::delay_long;
  return s;
}

bool Active(const std::string& path) {
  return GameSceneWorld::Object(path).activeInHierarchy();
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

bool Said(const GameSceneWorld& w, const std::string& line) {
  return Count(w.spoken(), line) > 0;
}

// What Dadedu's hands play now ("" when nothing).
platform::TrackEntry DadeduHands() {
  return Model(kDadedu).skeletonAnimation->state().GetCurrent(
      BrumoFamilyCharacterModel::HANDS_TRACKINDEX);
}

}  // namespace

void PlayGame2ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kScoop, kIntro + 1));
  w.DragObject(kScoop, kScoopPlace);
  // The characters water the cactus; then the key may be taken.
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, 30));
  w.DragObject(kKey, kKeyPlace);
}

namespace {

TEST(Game2Test, PlayedByDragsReachesTheMapWithTheLevelSaved) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game2));
  const Script script = WorkOutScript();
  PlayGame2ByInput(w);
  EXPECT_TRUE(w.WaitForMap(script.door + script.end + kSwitch + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game2));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().front(), BrumoSpeech::DoorIsClosed);
}

// Nobody touches anything: the scoop's helper puts it under the tap, the
// characters water the cactus, the key's helper puts it into the lock.
TEST(Game2Test, WithoutInputTheHelpersCarryTheLevelWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game2));
  const Script script = WorkOutScript();
  // The intro, the scoop's helper acting, the cactus stage, the key's helper
  // acting, the door, the end, the switch.
  const float bound = kIntro + kHelperActs + script.cactus + kHelperActs + script.door +
                      script.end + kSwitch + kFrames;
  // Until both helpers have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForMap(2 * kHelperActs));
  EXPECT_TRUE(w.WaitForMap(bound - 2 * kHelperActs));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game2));
  for (const std::string& line :
       {BrumoSpeech::DoorIsClosed, BrumoSpeech::Good, BrumoSpeech::Wow,
        BrumoSpeech::NowOpenDoorWithKey, BrumoSpeech::Correctly, DadeduSpeech::GoGo})
    EXPECT_TRUE(Said(w, line)) << line;
}

// The whole script, checked as it goes: the tap runs 1.2 s, the cactus
// grows and stands still, the scoop ends turned over where Brumo took it,
// Dadedu takes the key out of the lock, covers it and opens the door.
TEST(Game2Test, TheScriptFillsTheScoopWatersTheCactusAndOpensTheDoor) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game2));
  const Script script = WorkOutScript();
  Game2Manager& manager = Manager();
  const platform::Ref<platform::GameObject> key(&GameSceneWorld::Object(kKey));
  EXPECT_FALSE(GameSceneWorld::Touchable(kKey));

  ASSERT_TRUE(w.WaitUntilTouchable(kScoop, kIntro + 1));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::DoorIsClosed);
  w.StepSeconds(0.3f + kSlack);
  EXPECT_GT(Scale(kScoopCloud), 0);
  w.DragObject(kScoop, kScoopPlace);
  EXPECT_TRUE(Placed(kScoop));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::Good);

  // The tap: on once "Good" is over and 0.4 s more, off 1.2 s later.
  ASSERT_TRUE(w.StepUntil([] { return Active(kTapWater); }, kLine + kShort + kSlack));
  EXPECT_TRUE(GameSceneWorld::Playing(Game::Speeches::Sounds::WaterFlow, 0));
  w.StepSeconds(Game2Manager::crane_water_duration - kSlack);
  EXPECT_TRUE(Active(kTapWater));
  w.StepSeconds(2 * kSlack);
  EXPECT_FALSE(Active(kTapWater));
  EXPECT_FALSE(GameSceneWorld::Playing(Game::Speeches::Sounds::WaterFlow, 0));
  EXPECT_EQ(Scale(kScoopCloud), 0);

  // Watering: the water pours, then the cactus grows and stands still.
  ASSERT_TRUE(w.StepUntil([] { return Active(kWatering); }, script.cactus));
  EXPECT_FALSE(manager.cactusAnimator->GetBool(Game2Manager::grow_parameter));
  ASSERT_TRUE(w.StepUntil([&] { return !manager.cactusAnimator->enabled(); }, script.cactus));
  EXPECT_FALSE(Active(kWatering));
  EXPECT_TRUE(manager.cactusAnimator->GetBool(Game2Manager::grow_parameter));
  EXPECT_TRUE(manager.cactusAnimator->GetCurrentAnimatorStateInfo().IsName(
      content::kit::props::kCactusGrown));

  // The key's stage: the scoop lies turned over where Brumo took it.
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, script.cactus));
  EXPECT_TRUE(Said(w, BrumoSpeech::Wow));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::NowOpenDoorWithKey);
  platform::GameObject* scoop =
      manager.bailerController ? &manager.bailerController->gameObject() : nullptr;
  ASSERT_NE(scoop, nullptr);
  EXPECT_LT(Distance2D(scoop->transform().position(),
                       manager.bailerController->EndPositonPoint()->position()),
            kSlack);
  EXPECT_NEAR(std::cos(scoop->transform().eulerAngles().z * platform::kPi / 180), -1, 1e-3f);
  w.StepSeconds(0.3f + kSlack);
  EXPECT_GT(Scale(kKeyCloud), 0);

  w.DragObject(kKey, kKeyPlace);
  EXPECT_TRUE(Placed(kKey));
  EXPECT_EQ(w.spoken().back(), BrumoSpeech::Correctly);
  EXPECT_FALSE(Active(kLockMask));
  platform::Transform* dadedu = &GameSceneWorld::Object(kDadedu).transform();
  ASSERT_TRUE(w.StepUntil([&] { return key && key->transform().parent() == dadedu; }, script.door));
  ASSERT_TRUE(w.StepUntil([] { return Active(kLockMask); }, script.door));
  ASSERT_TRUE(w.StepUntil([&] { return manager._doorController->IsOpen(); }, script.door));
  EXPECT_TRUE(w.WaitForMap(script.end + kSwitch + kFrames + 1));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game2));
  EXPECT_TRUE(Said(w, DadeduSpeech::GoGo));
}

// The toddler mode: a tap puts the scoop, and later the key, in place at once.
TEST(Game2Test, InGameMode2ATapPlacesTheScoopAndTheKey) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game2, 2));
  const Script script = WorkOutScript();
  for (const auto& [thing, place] : {std::pair{kScoop, kScoopPlace}, std::pair{kKey, kKeyPlace}}) {
    ASSERT_TRUE(w.WaitUntilTouchable(thing, kIntro + script.cactus + 1)) << thing;
    const platform::Ref<platform::GameObject> moved(&GameSceneWorld::Object(thing));
    const platform::Vec3 target = GameSceneWorld::PositionOf(place);
    w.TapObject(thing);
    EXPECT_TRUE(moved && !moved->GetComponent<Game::SimpleDragController>()->IsActive) << thing;
    w.StepSeconds(kFlight);
    ASSERT_TRUE(moved);
    EXPECT_LT(Distance2D(moved->transform().position(), target), kSlack) << thing;
  }
  EXPECT_TRUE(w.WaitForMap(script.door + script.end + kSwitch + kFrames));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game2));
}

// A touch on the cactus, or on the key hanging on it, has Dadedu try for the
// key while Brumo explains, only in the scoop's stage and when Brumo is
// silent.
TEST(Game2Test, DadeduTriesForTheKeyOnlyInTheScoopsStageWhileBrumoIsSilent) {
  struct Case {
    const char* name;
    std::function<void(GameSceneWorld&)> before;
    const char* touched;
    bool tries;
  };
  const auto scoopStage = [](GameSceneWorld& w) {
    ASSERT_TRUE(w.WaitUntilTouchable(kScoop, kIntro + 1));
  };
  const Case cases[] = {
      {"during the intro line",
       [](GameSceneWorld& w) {
         ASSERT_TRUE(w.StepUntil([&] { return Said(w, BrumoSpeech::DoorIsClosed); }, kIntro));
       },
       kCactus, false},
      {"in the scoop's stage, on the cactus", scoopStage, kCactus, true},
      {"in the scoop's stage, on the hanging key", scoopStage, kKey, true},
      {"while Brumo explains the last try",
       [&](GameSceneWorld& w) {
         scoopStage(w);
         w.TapObject(kCactus);
         ASSERT_EQ(Count(w.spoken(), BrumoSpeech::KeyIsOnCactus), 1);
       },
       kCactus, false},
      {"once the scoop is under the tap",
       [&](GameSceneWorld& w) {
         scoopStage(w);
         w.DragObject(kScoop, kScoopPlace);
         // Past "Good": Brumo is silent, walking to the scoop.
         w.StepSeconds(kLine + kShort / 2);
         ASSERT_TRUE(Model(kBrumo).IsTalkComplete());
       },
       kCactus, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game2));
    c.before(w);
    if (::testing::Test::HasFatalFailure()) return;
    const int before = Count(w.spoken(), BrumoSpeech::KeyIsOnCactus);
    const platform::TrackEntry handsBefore = DadeduHands();
    w.TapObject(c.touched);
    EXPECT_EQ(Count(w.spoken(), BrumoSpeech::KeyIsOnCactus) - before, c.tries ? 1 : 0);
    const platform::TrackEntry hands = DadeduHands();
    if (c.tries) {
      EXPECT_EQ(hands.animationName(), BrumoFamilyCharacterAnimations::Cactus);
      EXPECT_FLOAT_EQ(hands.timeScale(), Game2Manager::try_take_key_speed);
    } else {
      EXPECT_TRUE(hands == handsBefore) << hands.animationName();
    }
  }
}

}  // namespace
}  // namespace testing_support

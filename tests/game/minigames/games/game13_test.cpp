// Game 13, mother's toy in the chest: the real scene played through screen
// input, ending in the end scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/props/beam_crack.h"
#include "content/kit/props/locked_chest.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game13/game13_manager.h"
#include "game/minigames/games/game13/newspaper_controller.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/progress/game_progress.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Game13::Game13Manager;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;
namespace props = content::kit::props;

const std::array<std::string, 4> kPapers{"Props/Newspaper1", "Props/Newspaper2", "Props/Newspaper3",
                                         "Props/Newspaper4"};
constexpr const char* kCrowbar = "Props/Crowbar";
constexpr const char* kCrowbarPlace = "Props/CrowbarPlace";
constexpr const char* kCrack = "Props/Beam/Bark";
constexpr const char* kKey = "Props/Beam/KeySlot/Key";
constexpr const char* kKeyPlace = "Props/Chest/Padlock/KeyPlace";

// The intro starts 1.2 s after the scene's first frame; the newspapers are
// wanted when its two lines have ended; a second more for the fade in.
constexpr float kUntilNewspapers = AGameManager::delay_long + 2 * GameSceneWorld::kLineSeconds + 1;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself.
constexpr float kHelperActs = 4 * 3.0f;
// The chest's two effects, as long as content/sounds/effects.tsv makes
// them: its opening and the fanfare.
constexpr float kChestSounds = 1.4f + 1.4f;
// The fade to the end scene (0.5 s out, 0.5 s in) and a second for loading.
constexpr float kToTheEnd = 2;
constexpr float kFrame = 1.0f / 60;

Game13Manager* Manager() {
  platform::GameObject* o = GameSceneWorld::Find("Manager");
  return o ? o->GetComponent<Game13Manager>() : nullptr;
}

// From the last newspaper until the crowbar is wanted: 0.4 s, 0.2 s (Brumo
// is silent), his walk to the chest, Dadedu's line and 0.4 s, Brumo's line
// and 0.4 s.
float UntilCrowbar(platform::Vec3 brumoFrom) {
  return AGameManager::delay_short + AGameManager::delay_mini +
         GameSceneWorld::WalkSeconds("Family/Brumo", brumoFrom, {"Points/NearChest"}) +
         2 * (GameSceneWorld::kLineSeconds + AGameManager::delay_short);
}

// From the crowbar's drop until the key is free: the take's 0.6 s and
// 0.4 s, Dadedu's pull, half his letting go of the crowbar.
float UntilKey() {
  return 0.6f + AGameManager::delay_short +
         GameSceneWorld::AnimationSeconds("Family/Dadedu", "open_board") +
         GameSceneWorld::AnimationSeconds("Family/Dadedu", "take") / 2;
}

// From the key's drop to the end scene: the take's 0.6 s and 0.4 s, 0.4 s
// into the opening, the two effects, Brumo's line and 0.4 s, his last line
// and 1.2 s, the fade.
float AfterTheKey() {
  return 0.6f + 2 * AGameManager::delay_short + kChestSounds + GameSceneWorld::kLineSeconds +
         AGameManager::delay_short + GameSceneWorld::kLineSeconds + AGameManager::delay_long +
         kToTheEnd;
}

long Count(const GameSceneWorld& w, const std::string& line) {
  return std::count(w.spoken().begin(), w.spoken().end(), line);
}

bool InState(const platform::Animator* animator, const char* state) {
  return animator && animator->GetCurrentAnimatorStateInfo().IsName(state);
}

bool NewspaperCloudHiding() {
  Game13Manager* m = Manager();
  return m && m->_cloudHintNewspaper && m->_cloudHintNewspaper->_hideTween.IsActive();
}

void ClearNewspapers(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kPapers[0], kUntilNewspapers));
  for (const std::string& paper : kPapers) w.TapObject(paper);
}

// Sets the time scale for a test and puts it back however the test ends.
class TimeScale {
 public:
  explicit TimeScale(float scale) { platform::Time::timeScale(scale); }
  ~TimeScale() { platform::Time::timeScale(1); }
};

}  // namespace

void PlayGame13ByInput(GameSceneWorld& w) {
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  ASSERT_NO_FATAL_FAILURE(ClearNewspapers(w));
  ASSERT_TRUE(w.WaitUntilTouchable(kCrowbar, UntilCrowbar(brumo) + 1));
  w.DragObject(kCrowbar, kCrowbarPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey() + 1));
  w.DragObject(kKey, kKeyPlace);
}

namespace {

TEST(Game13Test, TheNewspapersGoTheCrowbarPriesTheKeyLooseAndTheChestOpensIntoTheEndScene) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  Game13Manager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  const platform::Ref<platform::GameObject> banner = manager->_bannerObject;
  const platform::Ref<platform::Animator> bark = manager->_barkAnimator;
  const platform::Ref<platform::Animator> chest = manager->_chestAnimator;
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  for (const std::string& path :
       {kPapers[0], kPapers[3], std::string(kCrowbar), std::string(kCrack), std::string(kKey)})
    EXPECT_FALSE(GameSceneWorld::Touchable(path)) << path;

  ASSERT_NO_FATAL_FAILURE(ClearNewspapers(w));
  ASSERT_GE(w.spoken().size(), 2u);
  EXPECT_EQ(w.spoken()[0], BrumoSpeech::WeAreAlmostThere);
  EXPECT_EQ(w.spoken()[1], BrumoSpeech::MothersToyIsHere);
  // Each slides towards x = 2 as it fades out.
  w.StepSeconds(Game::Game13::NewspaperController::move_duration + kFrame);
  for (const std::string& paper : kPapers) {
    auto* picture =
        GameSceneWorld::Object(paper + "/Picture").GetComponent<platform::SpriteRenderer>();
    EXPECT_NEAR(GameSceneWorld::PositionOf(paper).x, Game::Game13::NewspaperController::move_x,
                0.01f);
    EXPECT_NEAR(picture->color().a, 0, 0.01f);
  }

  // Brumo finds the chest locked; the crowbar and the crack come alive.
  ASSERT_TRUE(w.WaitUntilTouchable(kCrowbar, UntilCrowbar(brumo)));
  EXPECT_TRUE(GameSceneWorld::Touchable(kCrack));
  EXPECT_LT(std::abs(GameSceneWorld::PositionOf("Family/Brumo").x -
                     GameSceneWorld::PositionOf("Points/NearChest").x),
            0.05f);
  EXPECT_EQ(Count(w, DadeduSpeech::Closed), 1);
  EXPECT_EQ(Count(w, BrumoSpeech::KeyMustBeHere), 1);

  platform::GameObject& crowbar = GameSceneWorld::Object(kCrowbar);
  w.DragObject(kCrowbar, kCrowbarPlace);
  EXPECT_FALSE(GameSceneWorld::Touchable(kCrack));
  EXPECT_FALSE(GameSceneWorld::Touchable(kCrowbar));
  // Dadedu pries the bark off and lets the crowbar fall at his feet, in
  // front of everyone; the key is free.
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey()));
  EXPECT_TRUE(bark->GetBool(props::kBarkOpenBool));
  w.StepSeconds(Game13Manager::crowbar_drop_duration + kFrame);
  EXPECT_TRUE(InState(bark.get(), props::kBarkOpen));
  // Let go of, it lies on the scene's root.
  const platform::Vec3 fell = crowbar.transform().position();
  const platform::Vec3 end = GameSceneWorld::PositionOf("Points/CrowbarEnd");
  EXPECT_LT(std::hypot(fell.x - end.x, fell.y - end.y), 0.01f);
  EXPECT_EQ(crowbar.GetComponentInChildren<platform::SpriteRenderer>()->sortingLayerName(),
            Game13Manager::SORTING_LAYER_FOREGROUND);

  // The key into the padlock: the chest opens and the toy hops out.
  platform::GameObject& key = GameSceneWorld::Object(kKey);
  w.DragObject(kKey, kKeyPlace);
  EXPECT_FALSE(chest->GetBool(props::kLockedChestOpenBool));
  ASSERT_TRUE(w.StepUntil([&] { return chest->GetBool(props::kLockedChestOpenBool); }, 4));
  ASSERT_TRUE(w.StepUntil(
      [] {
        return GameSceneWorld::Object("Props/Chest/Contents")
            .GetComponent<platform::Animator>()
            ->enabled();
      },
      props::kLockedChestOpenSeconds + 0.2f));
  w.StepSeconds(Game13Manager::key_fade_duration);
  EXPECT_NEAR(key.GetComponentInChildren<platform::SpriteRenderer>()->color().a, 0, 0.01f);
  EXPECT_TRUE(banner->activeSelf());

  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, AfterTheKey()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game13));
  EXPECT_EQ(Count(w, BrumoSpeech::HowLovely), 1);
  EXPECT_EQ(Count(w, DadeduSpeech::ItsSoBeautiful), 1);
  EXPECT_EQ(Count(w, BrumoSpeech::LetsTakeInHomeToMother), 1);
}

// The newspapers in any order: each tap clears one for good (a second tap
// on it changes nothing), and the crowbar step starts 0.4 s after the last
// one, however they came.
class Game13NewspapersTest : public testing::TestWithParam<std::array<int, 4>> {};

TEST_P(Game13NewspapersTest, AnyOrderStartsTheCrowbarStepOnceJustAfterTheLastNewspaper) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  ASSERT_TRUE(w.WaitUntilTouchable(kPapers[0], kUntilNewspapers));
  std::vector<bool> cleared(kPapers.size(), false);
  for (int i : GetParam()) {
    const std::string& paper = kPapers[static_cast<size_t>(i)];
    const platform::Vec3 at = GameSceneWorld::PositionOf(paper);
    w.TapObject(paper);
    cleared[static_cast<size_t>(i)] = true;
    // Tapped again where it lay: nothing more, and no other paper goes.
    w.TapWorld(at);
    for (size_t k = 0; k < kPapers.size(); ++k)
      EXPECT_EQ(GameSceneWorld::Touchable(kPapers[k]), !cleared[k]) << kPapers[k];
    if (i != GetParam().back()) {
      EXPECT_FALSE(NewspaperCloudHiding());
    }
  }
  // The second tap on the last one took a few frames: 0.4 s after the first.
  w.StepSeconds(AGameManager::delay_short - 12 * kFrame);
  EXPECT_FALSE(NewspaperCloudHiding());
  ASSERT_TRUE(w.StepUntil(NewspaperCloudHiding, 12 * kFrame));
  ASSERT_TRUE(w.WaitUntilTouchable(kCrowbar, UntilCrowbar(brumo)));
  EXPECT_EQ(Count(w, DadeduSpeech::Closed), 1);
  EXPECT_EQ(Count(w, BrumoSpeech::KeyMustBeHere), 1);
}

INSTANTIATE_TEST_SUITE_P(Game13Test, Game13NewspapersTest,
                         testing::Values(std::array<int, 4>{0, 1, 2, 3},
                                         std::array<int, 4>{3, 2, 1, 0},
                                         std::array<int, 4>{2, 0, 3, 1},
                                         std::array<int, 4>{1, 3, 0, 2}),
                         [](const testing::TestParamInfo<std::array<int, 4>>& info) {
                           std::string name = "Order";
                           for (int i : info.param) name += std::to_string(i + 1);
                           return name;
                         });

// The crack: deaf before the crowbar step; a tap wiggles the key, and
// Brumo says it is stuck only when he is silent (a tap during his line just
// wiggles); deaf again once the crowbar is placed.
TEST(Game13Test, TheCrackWigglesOnEveryTapButBrumoSpeaksOnlyWhenSilent) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  const platform::Ref<platform::Animator> bark = Manager()->_barkAnimator;
  ASSERT_NO_FATAL_FAILURE(ClearNewspapers(w));
  EXPECT_FALSE(GameSceneWorld::Touchable(kCrack));
  ASSERT_TRUE(w.WaitUntilTouchable(kCrack, UntilCrowbar(brumo)));
  auto& model = GameSceneWorld::Model("Family/Brumo");
  ASSERT_EQ(model.PlayingSoundDuration(), 0);

  auto wiggle = [&] {
    w.TapObject(kCrack);
    return w.StepUntil([&] { return InState(bark.get(), props::kBarkWiggle); }, 0.2f);
  };
  // Silent: the wiggle and the line.
  ASSERT_TRUE(wiggle());
  EXPECT_EQ(Count(w, BrumoSpeech::HereIsKeyBut), 1);
  ASSERT_TRUE(w.StepUntil([&] { return InState(bark.get(), props::kBarkClosed); },
                          props::kBarkWiggleSeconds + 0.1f));
  // Talking: the wiggle alone.
  ASSERT_GT(model.PlayingSoundDuration(), 0);
  ASSERT_TRUE(wiggle());
  EXPECT_EQ(Count(w, BrumoSpeech::HereIsKeyBut), 1);
  // Silent again: the line again.
  ASSERT_TRUE(
      w.StepUntil([&] { return model.PlayingSoundDuration() == 0; }, GameSceneWorld::kLineSeconds));
  ASSERT_TRUE(w.StepUntil([&] { return InState(bark.get(), props::kBarkClosed); },
                          props::kBarkWiggleSeconds + 0.1f));
  ASSERT_TRUE(wiggle());
  EXPECT_EQ(Count(w, BrumoSpeech::HereIsKeyBut), 2);
  EXPECT_FALSE(bark->GetBool(props::kBarkOpenBool));

  w.DragObject(kCrowbar, kCrowbarPlace);
  EXPECT_FALSE(GameSceneWorld::Touchable(kCrack));
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey()));
  EXPECT_EQ(Count(w, BrumoSpeech::HereIsKeyBut), 2);
}

// Nobody touches anything: each newspaper's helper item tips three times
// and clears it itself, the next one's then starts; the crowbar's and the
// key's do the same, and the level still ends in the end scene.
TEST(Game13Test, WithoutInputTheHelpersPlayTheWholeLevelWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  // The intro and its two lines (4.2 s); six helper items acting one after
  // the other, 12 s each (four newspapers, each item started as the one
  // before clears its paper, then the crowbar's and the key's); Brumo's walk
  // and the two lines before the crowbar; the take and the pry before the
  // key; the chest's sounds, the last lines and the fade. About 95 s.
  const float helpers = 6 * kHelperActs;
  const float bound =
      kUntilNewspapers + helpers + UntilCrowbar(brumo) + UntilKey() + AfterTheKey() + 1;
  // Before all six items have acted the level cannot be over.
  EXPECT_FALSE(w.WaitForScene(Scenes::LivingRoomEnd, helpers));
  EXPECT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, bound - helpers));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game13));
  EXPECT_EQ(Count(w, BrumoSpeech::LetsTakeInHomeToMother), 1);
}

// Game mode 2: a touch on the crowbar and on the key places them.
TEST(Game13Test, InGameModeTwoATouchPlacesTheCrowbarAndTheKey) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13, 2));
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  ASSERT_NO_FATAL_FAILURE(ClearNewspapers(w));
  ASSERT_TRUE(w.WaitUntilTouchable(kCrowbar, UntilCrowbar(brumo)));
  w.TapObject(kCrowbar);
  EXPECT_FALSE(GameSceneWorld::Touchable(kCrack));
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, UntilKey()));
  w.TapObject(kKey);
  w.StepSeconds(Game::DragNDrop3S::tween_speed / 2);
  EXPECT_FALSE(GameSceneWorld::Touchable(kKey));
  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, AfterTheKey()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game13));
}

// At half speed the level's own waits keep to unscaled time: the crowbar
// step comes 0.4 s after the last newspaper, not 0.8 s; the child's play
// still ends in the end scene.
TEST(Game13Test, AtHalfTimeScaleTheWaitsRunOnUnscaledTime) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  TimeScale half(0.5f);
  ASSERT_NO_FATAL_FAILURE(ClearNewspapers(w));
  w.StepSeconds(AGameManager::delay_short - 6 * kFrame);
  EXPECT_FALSE(NewspaperCloudHiding());
  ASSERT_TRUE(w.StepUntil(NewspaperCloudHiding, 12 * kFrame));

  // The characters walk and act at the scaled pace: give each stage twice.
  const platform::Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  ASSERT_TRUE(w.WaitUntilTouchable(kCrowbar, 2 * UntilCrowbar(brumo)));
  w.DragObject(kCrowbar, kCrowbarPlace);
  ASSERT_TRUE(w.WaitUntilTouchable(kKey, 2 * UntilKey()));
  w.DragObject(kKey, kKeyPlace);
  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, 2 * AfterTheKey()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game13));
}

// Leaving while the chest opens (its sounds' wait is not one of the scene's
// tracked calls): the map comes, the level is not saved, and no line of the
// toy's step is said afterwards.
TEST(Game13Test, LeavingWhileTheChestOpensSavesNothingAndSaysNoMore) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  const platform::Ref<platform::Animator> chest = Manager()->_chestAnimator;
  PlayGame13ByInput(w);
  ASSERT_TRUE(w.StepUntil([&] { return chest && chest->GetBool(props::kLockedChestOpenBool); }, 4));
  w.Tap("Interface/SafeArea/BackButton");
  ASSERT_TRUE(w.WaitForMap(kToTheEnd + 1));
  w.ClearSpoken();
  // Past where the toy's lines were due; short of the map's own start of
  // the next level, 5 s after it is laid out.
  w.StepSeconds(4);
  EXPECT_EQ(Count(w, BrumoSpeech::HowLovely), 0);
  EXPECT_EQ(Count(w, BrumoSpeech::LetsTakeInHomeToMother), 0);
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game13));
}

// Played by input: the end scene, not the map, with the level saved.
TEST(Game13Test, PlayedByInputTheLastLevelEndsInTheEndScene) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game13));
  PlayGame13ByInput(w);
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game13));
  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, AfterTheKey()));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game13));
  EXPECT_FALSE(w.Settled(Scenes::Map));
}

}  // namespace
}  // namespace testing_support

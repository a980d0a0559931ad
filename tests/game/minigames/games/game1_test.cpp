// Game 1, the gate to the attic: the real scene played through screen input
// (a drag of the bucket, a drag of the stick, a tap on the padlock), played
// by nobody, played in game mode 2, and the lines spoken all the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/kit/props/gate.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/minigames/games/game1/bucket_controller.h"
#include "game/minigames/games/game1/game1_manager.h"
#include "game/minigames/games/game1/gates_lock_controller.h"
#include "game/minigames/games/game1/stick_controller.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/progress/game_progress.h"
#include "platform/device/input.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Game1::BucketController;
using Game::Game1::Game1Manager;
using Game::Game1::GatesLockController;
using Game::Game1::StickController;
using Game::Speeches::BrumoSpeech;
using Game::Speeches::DadeduSpeech;
using platform::Vec3;

constexpr const char* kBucket = "Props/Bucket";
constexpr const char* kBucketPlace = "Props/BucketPlace";
constexpr const char* kStick = "Props/Stick";
constexpr const char* kStickPlace = "Props/StickPlace";
constexpr const char* kPadlock = "Props/Gate/Leaf/Hasp/Padlock";

// Long enough for any stage to begin (the longest wait before one is the
// intro and the bucket stage's talk, about 17 s), never reached when it works.
constexpr float kStageBegins = 40;
// The rest of the level after the padlock's tap: its 2.3 s sequence, the
// end stage's lines, jumps and walks (about 12 s) and the fade to the map.
constexpr float kAfterPadlock = 25;

constexpr float kSlack = 0.05f;
// A hand-made drag: frames to slide, and as many to rest before lifting.
constexpr int kDragFrames = 20;

// One of a random line's clips, as a set.
bool IsJoy(const std::string& clip) {
  for (int i = 27; i <= 30; ++i)
    if (clip == "brm-" + std::to_string(i)) return true;
  return false;
}
bool IsWeNeedIt(const std::string& clip) {
  for (int i = 11; i <= 14; ++i)
    if (clip == "brm-" + std::to_string(i)) return true;
  return false;
}

// An expected line: an exact clip, or one of a random line's clips.
struct Line {
  std::string clip;  // "joy", "we need it" or a clip name
  bool Matches(const std::string& spoken) const {
    if (clip == "joy") return IsJoy(spoken);
    if (clip == "we need it") return IsWeNeedIt(spoken);
    return spoken == clip;
  }
};

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += (s.empty() ? "" : " ") + l;
  return s;
}

// The lines spoken from the start of the level to its end, against the
// script's (the map may add its own after them).
void ExpectLines(const std::vector<std::string>& spoken, const std::vector<Line>& expected) {
  ASSERT_GE(spoken.size(), expected.size()) << Join(spoken);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(expected[i].Matches(spoken[i]))
        << "line " << i << ": " << spoken[i] << ", expected " << expected[i].clip << "\n"
        << Join(spoken);
}

// The script's lines around the stages; the middle parts depend on the play.
const std::vector<Line> kIntroAndBucketTalk = {{BrumoSpeech::GoToAttic},
                                               {DadeduSpeech::YeahYeah},
                                               {BrumoSpeech::NeedToGoHome},
                                               {BrumoSpeech::GateIsClosed},
                                               {BrumoSpeech::LockIsHigh}};

std::vector<Line> Concat(std::initializer_list<std::vector<Line>> parts) {
  std::vector<Line> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::vector<Line> Repeat(const Line& line, int times) {
  return std::vector<Line>(static_cast<size_t>(times), line);
}

Game1Manager& Manager() {
  return *GameSceneWorld::Find("Manager")->GetComponent<Game1Manager>();
}

GatesLockController& Padlock() {
  return *GameSceneWorld::Find(kPadlock)->GetComponent<GatesLockController>();
}

platform::Vec2 Screen(Vec3 world) {
  const Vec3 s = platform::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

float Distance(Vec3 a, Vec3 b) {
  return platform::Vec2::Distance(a.xy(), b.xy());
}

// The script's walks take 0.5 s a unit from where the walker stands.
float Walk(Vec3 from, Vec3 to) {
  return Distance(from, to) * 0.5f;
}

float AnimationSeconds(const std::string& character, const std::string& animation) {
  auto* skeleton = GameSceneWorld::Find(character)->GetComponent<platform::SkeletonAnimation>();
  const platform::Animation* a = skeleton->skeletonData()->FindAnimation(animation);
  EXPECT_NE(a, nullptr) << animation;
  return a ? a->duration : 0;
}

class Game1Test : public ::testing::Test {
 protected:
  void Start(int gameMode = 1) {
    ASSERT_TRUE(w.StartLevel(Scenes::Game1, gameMode));
    w.ClearSpoken();
    // Held by handle: the bucket changes hands (and parents) at the end.
    bucket = platform::Ref<platform::GameObject>(GameSceneWorld::Find(kBucket));
    ASSERT_TRUE(bucket);
  }
  // Steps until the characters reach a point (x and y within a hair).
  bool WaitUntilAt(const std::string& object, const std::string& point, float max_seconds) {
    return w.StepUntil(
        [&] {
          return Distance(GameSceneWorld::PositionOf(object), GameSceneWorld::PositionOf(point)) <
                 kSlack;
        },
        max_seconds);
  }

  GameSceneWorld w;
  platform::Ref<platform::GameObject> bucket;
};

}  // namespace

void PlayGame1ByInput(GameSceneWorld& w) {
  ASSERT_TRUE(w.WaitUntilTouchable(kBucket, kStageBegins));
  w.DragObjectTo(kBucket, GameSceneWorld::PositionOf(kBucketPlace));
  ASSERT_TRUE(w.WaitUntilTouchable(kStick, kStageBegins));
  w.DragObjectTo(kStick, GameSceneWorld::PositionOf(kStickPlace));
  ASSERT_TRUE(w.WaitUntilTouchable(kPadlock, kStageBegins));
  w.TapObject(kPadlock);
}

namespace {

// A child's play, with what each input brings about on the way.
TEST_F(Game1Test, PlayedByInputTheBucketTheStickAndThePadlockLeadToTheMap) {
  Start();
  auto& bucketDrag = *bucket->GetComponent<BucketController>();
  auto* brumo = GameSceneWorld::Find("Family/Brumo");

  // The bucket lands under the padlock and turns over onto its rim.
  ASSERT_TRUE(w.WaitUntilTouchable(kBucket, kStageBegins));
  w.DragObjectTo(kBucket, GameSceneWorld::PositionOf(kBucketPlace));
  w.StepSeconds(BucketController::turn_duration + BucketController::up_down_fade_duration + 0.1f);
  EXPECT_LT(Distance(bucket->transform().position(), GameSceneWorld::PositionOf(kBucketPlace)),
            kSlack);
  EXPECT_NEAR(bucket->transform().eulerAngles().z, BucketController::turn_angle, 0.5f);
  EXPECT_FLOAT_EQ(bucketDrag._movableSpriteRenderer->color().a, 0);
  EXPECT_FLOAT_EQ(bucketDrag._upDownSprite->color().a, 1);

  // Brumo stands on it, the bucket drawn in front of his feet; the stick is
  // drawn among the characters while carried and back on Default after.
  ASSERT_TRUE(w.WaitUntilTouchable(kStick, kStageBegins));
  EXPECT_LT(Distance(brumo->transform().position(), GameSceneWorld::PositionOf("Points/UpBucket")),
            kSlack);
  EXPECT_EQ(bucketDrag._upDownSprite->sortingLayerName(), Game1Manager::bucket_under_brumo_layer);
  auto& stick = *GameSceneWorld::Find(kStick)->GetComponent<StickController>();
  const platform::Vec2 from = Screen(stick.transform().TransformPoint(
      {stick._collider->offset().x, stick._collider->offset().y, 0}));
  const platform::Vec2 to = Screen(GameSceneWorld::PositionOf(kStickPlace));
  platform::Input::InjectPointerDown(0, from);
  w.Step();
  EXPECT_EQ(stick._spriteRenderer->sortingLayerName(), StickController::drag_sorting_layer);
  EXPECT_EQ(stick._spriteRenderer->sortingOrder(), StickController::drag_sorting_order);
  for (int i = 1; i <= kDragFrames; ++i) {
    platform::Input::InjectPointerMove(0, platform::Vec2::Lerp(from, to, float(i) / kDragFrames));
    w.Step();
  }
  w.Step(kDragFrames);
  platform::Input::InjectPointerUp(0, to);
  w.Step();
  EXPECT_EQ(stick._spriteRenderer->sortingLayerName(), StickController::rest_sorting_layer);
  EXPECT_EQ(stick._spriteRenderer->sortingOrder(), StickController::rest_sorting_order);
  // Brumo takes it in his left hand.
  ASSERT_TRUE(w.StepUntil([&] { return stick.transform().parent() == &brumo->transform(); }, 2));

  // The padlock: the end stage has Dadedu carry the bucket out of the way,
  // set it on its rim again and walk into the open gateway.
  ASSERT_TRUE(w.WaitUntilTouchable(kPadlock, kStageBegins));
  w.TapObject(kPadlock);
  ASSERT_TRUE(WaitUntilAt("Family/Dadedu", "Points/UpBucket", kAfterPadlock));
  EXPECT_LT(
      Distance(bucket->transform().position(), GameSceneWorld::PositionOf("Points/LeftBucket")),
      kSlack);
  EXPECT_NEAR(bucket->transform().eulerAngles().z, BucketController::turn_angle, 0.5f);
  EXPECT_EQ(bucketDrag._upDownSprite->sortingLayerName(), Game1Manager::bucket_carried_layer);
  EXPECT_FLOAT_EQ(stick._spriteRenderer->color().a, 0);  // faded as Brumo let it go

  EXPECT_TRUE(w.WaitForMap(kAfterPadlock));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game1));
  ExpectLines(w.spoken(), Concat({kIntroAndBucketTalk,
                                  {{"joy"},
                                   {BrumoSpeech::ItsBetterButStuckIsNoEnough},
                                   {BrumoSpeech::LetOpenGates},
                                   {BrumoSpeech::WellDone},
                                   {DadeduSpeech::HoorayHooray}}}));
}

// Nobody plays: each stage's helper item tips three times, one Delay (3 s in
// game mode 1) apart, and acts at the fourth time-out, so the level always
// ends. The bound adds up the script's waits, its lines (kLineSeconds each),
// its animations (their lengths in the skeleton data), its walks (0.5 s a
// unit between the scene's points) and the four time-outs of each stage,
// then a frame per chained step and two seconds for the fade to the map.
TEST_F(Game1Test, PlayedByNobodyTheHelpersCarryItToTheMapInTheScriptsTime) {
  Start();
  const Vec3 brumo = GameSceneWorld::PositionOf("Family/Brumo");
  const Vec3 dadedu = GameSceneWorld::PositionOf("Family/Dadedu");
  auto at = [](const char* point) {
    return GameSceneWorld::PositionOf(std::string("Points/") + point);
  };
  const Vec3 putDown = at("LeftBucket") +
                       Vec3{Game1Manager::bucket_put_down_dx, Game1Manager::bucket_put_down_dy, 0};
  using Anim = BrumoFamilyCharacterAnimations;
  auto brumoAnim = [](const std::string& a) { return AnimationSeconds("Family/Brumo", a); };
  const float line = GameSceneWorld::kLineSeconds;
  const float eyes = GameSceneWorld::Find("Family/Brumo/Face")
                         ->GetComponent<Game::Characters::CharacterEyesController>()
                         ->_controllSpeed;
  const float helper = 4 * Game::AHelperItem::default_delay;
  const float take = 0.6f;  // what TakeObject has a script wait
  constexpr float kShort = AGameManager::delay_short, kMiddle = AGameManager::delay_middle,
                  kLong = AGameManager::delay_long, kMini = AGameManager::delay_mini;

  const float intro = kLong + 3 * line + kMiddle;
  const float bucketStage = Walk(brumo, at("GatesDown")) + kShort + brumoAnim(Anim::LookHook) +
                            line + kShort + eyes + brumoAnim(Anim::ReachOut) + line + kMiddle +
                            Walk(at("GatesDown"), at("BrumoHome")) +
                            AnimationSeconds("Family/Dadedu", Anim::LookAround) + helper;
  const float stickStage = line + kShort + Walk(at("BrumoHome"), at("RightBucket")) +
                           brumoAnim(Anim::Jump) + kLong + brumoAnim(Anim::ReachOut) + eyes +
                           kShort + line + kMiddle + brumoAnim(Anim::LookAroundNDown) + helper;
  const float lockStage = line + kShort + helper + GatesLockController::jump_delay +
                          brumoAnim(Anim::Jump) + GatesLockController::open_delay;
  const float endStage = line + kShort + brumoAnim(Anim::Jump) + kMini +
                         Walk(at("RightBucket"), at("RightBucketNear")) +
                         Walk(dadedu, at("GatesLeft")) + kShort + take +
                         Walk(at("GatesLeft"), putDown) + kShort + kLong +
                         Walk(putDown, at("UpBucket")) - kShort;
  constexpr float kChainedSteps = 50, kFrame = 1.0f / 60, kToTheMap = 2;
  const float bound =
      intro + bucketStage + stickStage + lockStage + endStage + kChainedSteps * kFrame + kToTheMap;

  const float start = platform::Time::time();
  ASSERT_TRUE(w.WaitForMap(bound)) << "bound " << bound;
  const float elapsed = platform::Time::time() - start;
  // Not much sooner either: every wait of the script was waited.
  EXPECT_GT(elapsed, bound - kChainedSteps * kFrame - kToTheMap) << "bound " << bound;
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game1));
  const Line weNeedIt{"we need it"};
  ExpectLines(w.spoken(), Concat({kIntroAndBucketTalk,
                                  Repeat(weNeedIt, 3),
                                  {{"joy"}},
                                  {{BrumoSpeech::ItsBetterButStuckIsNoEnough}},
                                  Repeat(weNeedIt, 3),
                                  {{BrumoSpeech::LetOpenGates}},
                                  Repeat({BrumoSpeech::ClickIt}, 3),
                                  {{BrumoSpeech::WellDone}, {DadeduSpeech::HoorayHooray}}}));
}

// Game mode 2: a tap on the bucket or the stick places it at once, and the
// stages go on as after a drag.
TEST_F(Game1Test, InGameModeTwoATapPlacesTheBucketAndTheStick) {
  Start(2);
  ASSERT_TRUE(w.WaitUntilTouchable(kBucket, kStageBegins));
  w.TapObject(kBucket);
  w.StepSeconds(Game::DragNDrop3S::tween_speed + 0.1f);
  EXPECT_LT(Distance(bucket->transform().position(), GameSceneWorld::PositionOf(kBucketPlace)),
            kSlack);
  EXPECT_FALSE(bucket->GetComponent<Game::Game1::BucketController>()->IsActive);

  ASSERT_TRUE(w.WaitUntilTouchable(kStick, kStageBegins));
  w.TapObject(kStick);
  // Brumo takes it: it ends up in his hand.
  ASSERT_TRUE(w.StepUntil([] { return GameSceneWorld::Find("Family/Brumo/Stick") != nullptr; }, 2));

  ASSERT_TRUE(w.WaitUntilTouchable(kPadlock, kStageBegins));
  w.TapObject(kPadlock);
  EXPECT_TRUE(w.WaitForMap(kAfterPadlock));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game1));
  ExpectLines(w.spoken(), Concat({kIntroAndBucketTalk,
                                  {{"joy"},
                                   {BrumoSpeech::ItsBetterButStuckIsNoEnough},
                                   {BrumoSpeech::LetOpenGates},
                                   {BrumoSpeech::WellDone},
                                   {DadeduSpeech::HoorayHooray}}}));
}

// The padlock opens once: taps during its sequence, right after the first
// and half a second later, reach nothing, and its helper no longer counts.
TEST_F(Game1Test, ThePadlockOpensOnceWhateverTheTapsDuringItsSequence) {
  Start();
  ASSERT_TRUE(w.WaitUntilTouchable(kBucket, kStageBegins));
  w.DragObjectTo(kBucket, GameSceneWorld::PositionOf(kBucketPlace));
  ASSERT_TRUE(w.WaitUntilTouchable(kStick, kStageBegins));
  w.DragObjectTo(kStick, GameSceneWorld::PositionOf(kStickPlace));
  ASSERT_TRUE(w.WaitUntilTouchable(kPadlock, kStageBegins));
  GatesLockController& lock = Padlock();
  int touched = 0, opened = 0;
  lock.Touched += [&touched] { ++touched; };
  lock.LockOpened += [&opened] { ++opened; };
  const float turnedBefore = lock.transform().rawLocalEulerAngles().z;

  w.TapObject(kPadlock);
  EXPECT_FALSE(lock.IsActive);
  EXPECT_FALSE(GameSceneWorld::Touchable(kPadlock));
  w.TapObject(kPadlock);
  w.StepSeconds(0.5f);
  w.TapObject(kPadlock);
  ASSERT_TRUE(w.StepUntil([&] { return opened > 0; }, 5));
  w.StepSeconds(1);
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(lock.transform().rawLocalEulerAngles().z,
                  turnedBefore + GatesLockController::open_angle);
  auto* helper = Manager().GameHelper()->_lockHelper.get();
  EXPECT_FALSE(helper->IsActive);

  EXPECT_TRUE(w.WaitForMap(kAfterPadlock));
  int wellDone = 0;
  for (const auto& l : w.spoken()) wellDone += l == BrumoSpeech::WellDone;
  EXPECT_EQ(wellDone, 1);
}

// A drop that misses sends the bucket home; the stage waits for the next try.
TEST_F(Game1Test, AMissedDropSendsTheBucketHomeAndTheStageWaits) {
  Start();
  ASSERT_TRUE(w.WaitUntilTouchable(kBucket, kStageBegins));
  const Vec3 home = bucket->transform().position();
  const size_t lines = w.spoken().size();
  w.DragObjectTo(kBucket, GameSceneWorld::PositionOf("Points/BrumoHome") + Vec3{0, 1, 0});
  w.StepSeconds(Game::DragNDrop3S::tween_speed + 0.1f);
  EXPECT_LT(Distance(bucket->transform().position(), home), kSlack);
  EXPECT_TRUE(GameSceneWorld::Touchable(kBucket));
  EXPECT_EQ(w.spoken().size(), lines);  // no cheer
  EXPECT_FALSE(GameSceneWorld::Touchable(kStick));
}

}  // namespace
}  // namespace testing_support

// Brumo's and Dadedu's own actions: one pass of their animation on their
// track, then the track ends by itself and the body goes back to idle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "platform/object/game_object.h"
#include "tests/game/characters/character_world.h"

namespace {

using content::kit::FamilyMember;
using Game::Characters::BrumoCharacterModel;
using Game::Characters::BrumoFamilyCharacterModel;
using Game::Characters::DadeduCharacterModel;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::TrackEntry;
using platform::Vec3;
using testing_support::CharacterWorld;
// Plays each single-pass gesture of the two characters through one shared table test, then covers
// in separate tests what a table row cannot say: loops, sounds, chains of animations, and jumps or
// climbs that move the body. Each test builds a world, makes a character in it, calls an action
// and steps time by hand to the moment it wants to look at. The models come back as the family
// base type, so a cast to the concrete model has to match the member asked for.
constexpr int kBody = BrumoFamilyCharacterModel::GENERAL_TRACKINDEX;

struct ActionCase {
  const char* name;
  FamilyMember member;
  std::function<TrackEntry(BrumoFamilyCharacterModel&)> act;
  int track;
  std::string animation;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << c.name;
}

// Deduces the model class M from the member pointer and hides the call behind the base type, so
// both characters fit in one table. The static_cast is not checked at run time: a row pairing a
// Dadedu action with FamilyMember::Brumo would be undefined behaviour. It fits only actions
// without parameters; OpenDoor and MoveObjectWithLeg go through lambdas.
template <class M>
std::function<TrackEntry(BrumoFamilyCharacterModel&)> On(TrackEntry (M::*action)()) {
  return [action](BrumoFamilyCharacterModel& m) { return (static_cast<M&>(m).*action)(); };
}

class OnePassActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(OnePassActionTest, PlaysOnceOnItsTrackThenEndsItAndIdles) {
  const ActionCase& tc = GetParam();
  CharacterWorld w;
  auto c = w.Make(tc.member);
  BrumoFamilyCharacterModel& m = *c.model;
  TrackEntry entry = tc.act(m);
  EXPECT_EQ(entry.animationName(), tc.animation);
  EXPECT_EQ(entry.trackIndex(), tc.track);
  EXPECT_FALSE(entry.loop());
  // Measured from the entry, so the waits below follow the skeleton data when a gesture gets
  // longer or shorter.
  const float length = entry.animationEnd() - entry.animationStart();
  ASSERT_GT(length, 0.0f);
  w.StepSeconds(length + 0.1f);
  EXPECT_EQ(CharacterWorld::Current(m, tc.track), tc.animation);  // within the ending delay
  // Together with the 0.1 s above this is 1.1 s past the end of the pass, enough for the delay and
  // the fade to idle.
  w.StepSeconds(1.0f);
  // The body's track does not end up empty but goes on to idle, so rows on that track are settled
  // by the check after this one.
  if (tc.track != kBody) {
    EXPECT_EQ(CharacterWorld::Current(m, tc.track), "");
  }
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Idle1");
}

// Each row's name becomes part of a GoogleTest test name, so it must be unique and made of
// letters, digits or underscores. Both characters have a LookAround, hence the prefixes there.
INSTANTIATE_TEST_SUITE_P(
    Actions, OnePassActionTest,
    ::testing::Values(
        ActionCase{"BrumoLookAround", FamilyMember::Brumo, On(&BrumoCharacterModel::LookAround), 0,
                   "look_around_Brumo"},
        ActionCase{"LookUpUHands", FamilyMember::Brumo, On(&BrumoCharacterModel::LookUpUHands), 2,
                   "cut_scene/ruki"},
        ActionCase{"LookHook", FamilyMember::Brumo, On(&BrumoCharacterModel::LookHook), 0,
                   "look_hook"},
        ActionCase{"Stretch", FamilyMember::Brumo, On(&BrumoCharacterModel::Stretch), 2,
                   "stretches"},
        ActionCase{"ReachOut", FamilyMember::Brumo, On(&BrumoCharacterModel::ReachOut), 0,
                   "reach_out"},
        ActionCase{"JumpForJoy", FamilyMember::Brumo,
                   [](BrumoFamilyCharacterModel& m) {
                     return static_cast<BrumoCharacterModel&>(m).Jump();
                   },
                   0, "joy_jump"},
        ActionCase{"HoldCapacity", FamilyMember::Brumo, On(&BrumoCharacterModel::HoldCapacity), 2,
                   "water_cactus"},
        ActionCase{"OpenLock", FamilyMember::Brumo, On(&BrumoCharacterModel::OpenLock), 0,
                   "Tuve_key"},
        ActionCase{"OpenChestLock", FamilyMember::Brumo, On(&BrumoCharacterModel::OpenChestLock), 0,
                   "Tuve_key2"},
        ActionCase{"DadeduLookAround", FamilyMember::Dadedu, On(&DadeduCharacterModel::LookAround),
                   1, "look_around"},
        ActionCase{"LookUp", FamilyMember::Dadedu, On(&DadeduCharacterModel::LookUp), 1,
                   "cut_scene/looking_up"},
        ActionCase{"Cactus", FamilyMember::Dadedu, On(&DadeduCharacterModel::Cactus), 2, "kaktus"},
        ActionCase{"Hooray", FamilyMember::Dadedu, On(&DadeduCharacterModel::Hooray), 2, "Happy_1"},
        ActionCase{"OpenDoorHigh", FamilyMember::Dadedu,
                   [](BrumoFamilyCharacterModel& m) {
                     return static_cast<DadeduCharacterModel&>(m).OpenDoor("", true);
                   },
                   2, "Ji_key"},
        ActionCase{"OpenDoor", FamilyMember::Dadedu,
                   [](BrumoFamilyCharacterModel& m) {
                     return static_cast<DadeduCharacterModel&>(m).OpenDoor("", false);
                   },
                   2, "Ji_key2"},
        ActionCase{"PushAwayLeg", FamilyMember::Dadedu,
                   [](BrumoFamilyCharacterModel& m) {
                     return static_cast<DadeduCharacterModel&>(m).MoveObjectWithLeg(true);
                   },
                   0, "push_away_leg"},
        ActionCase{"PushBackLeg", FamilyMember::Dadedu,
                   [](BrumoFamilyCharacterModel& m) {
                     return static_cast<DadeduCharacterModel&>(m).MoveObjectWithLeg(false);
                   },
                   0, "push_back_leg"}),
    [](const auto& info) { return std::string(info.param.name); });

// A looping entry has no last pass to end on, so this action keeps the body's track until
// EndGeneralAnimation is called.
TEST(BrumoActionsTest, HoldBackCapacityLoopsUntilTheBodyTrackIsEnded) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  auto& brumo = static_cast<BrumoCharacterModel&>(*c.model);
  EXPECT_TRUE(brumo.HoldBackCapacity().loop());
  w.StepSeconds(4);
  EXPECT_EQ(CharacterWorld::Current(brumo, kBody), "draw_water_idel");
  brumo.EndGeneralAnimation();
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(brumo, kBody), "Idle1");
}

TEST(BrumoActionsTest, SieveFoodSkipsAheadAThirdOfTheWayInAndReturnsTwiceItsLength) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  auto& brumo = static_cast<BrumoCharacterModel&>(*c.model);
  const float d = brumo.SieveFood();
  // SieveFood returns seconds rather than an entry, so the entry is fetched from the body track
  // while it is still current.
  TrackEntry entry = brumo.skeletonAnimation->state().GetCurrent(kBody);
  ASSERT_EQ(entry.animationName(), "tuva_feed");
  const float length = entry.animationEnd() - entry.animationStart();
  EXPECT_FLOAT_EQ(d, 2 * length);
  w.StepSeconds(length / 3 + 0.02f);
  EXPECT_GE(entry.trackTime(), length * 0.34f);
  w.StepSeconds(length + 1.1f);
  EXPECT_EQ(CharacterWorld::Current(brumo, kBody), "Idle1");
}

// Speech runs beside the gesture that the table checks on track 2: one key serves as the current
// speech and as the sound in the voice group, and the talk animation takes track 1.
TEST(DadeduActionsTest, HoorayAlsoSaysHoorayHooray) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu);
  static_cast<DadeduCharacterModel&>(*c.model).Hooray();
  EXPECT_EQ(c.model->currentSpeech, "ji-4");
  EXPECT_TRUE(AudioController::IsSoundPlaying("ji-4", StreamGroup::VOICE));
  EXPECT_EQ(CharacterWorld::Current(*c.model, 1), "talk");
}

TEST(DadeduActionsTest, OpenDoorPlaysItsSoundAsAnEffect) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu);
  static_cast<DadeduCharacterModel&>(*c.model).OpenDoor("l13_wood", true);
  EXPECT_TRUE(AudioController::IsSoundPlaying("l13_wood", StreamGroup::FX));
}

TEST(DadeduActionsTest, StretchingCreaksAThirdOfTheWayInAndFallsSilentAtTheEnd) {
  CharacterWorld::Clips clips = CharacterWorld::DefaultClips();
  // A clip shorter than the gesture would run out by itself, and the silence checked at the end
  // would prove nothing.
  clips.push_back({"l13_wood", 5.0f});  // longer than the gesture
  // Removes by position, so it depends on the order of DefaultClips(). The list has to be ready
  // before the world is built from it.
  clips.erase(clips.begin() + 4);
  CharacterWorld w(clips);
  auto c = w.Make(FamilyMember::Dadedu);
  auto& dadedu = static_cast<DadeduCharacterModel&>(*c.model);
  TrackEntry entry = dadedu.Stretching();
  EXPECT_EQ(entry.animationName(), "open_board");
  const float length = entry.animationEnd() - entry.animationStart();
  // Brackets the start of the creak: silent 0.1 s before a third of the gesture, playing 0.1 s
  // after it.
  w.StepSeconds(length / 3 - 0.1f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("l13_wood", StreamGroup::FX));
  w.StepSeconds(0.2f);
  EXPECT_TRUE(AudioController::IsSoundPlaying("l13_wood", StreamGroup::FX));
  w.StepSeconds(length);
  // The creak began about one gesture length ago and its clip lasts longer than that, so silence
  // here means it was stopped.
  EXPECT_FALSE(AudioController::IsSoundPlaying("l13_wood", StreamGroup::FX));
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), "Idle1");
}

TEST(DadeduActionsTest, JumpOnHookHooksHangsAndHooksAgainThenIdles) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu);
  auto& dadedu = static_cast<DadeduCharacterModel&>(*c.model);
  std::vector<std::string> started;
  // Listens before the jump is started, so that the first jump_hook is caught as well.
  dadedu.skeletonAnimation->state().start.Add([&](TrackEntry e) {
    if (e.trackIndex() == kBody) started.push_back(e.animationName());
  });
  dadedu.JumpOnHook();
  w.StepSeconds(5);
  // The empty name is a start of its own: the body track passes through an entry without animation
  // before it goes to idle.
  const std::vector<std::string> expected = {"jump_hook", "jump_hook_idel", "jump_hook", "",
                                             "Idle1"};
  EXPECT_EQ(started, expected);
}

TEST(DadeduActionsTest, ARoofHatchJumpHangsOnTheMovingHandThenGetsDownAtTheEndPoint) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu, {0, -3, 0});
  auto& dadedu = static_cast<DadeduCharacterModel&>(*c.model);
  platform::GameObject& hand = platform::GameObject::Create("hand");
  platform::GameObject& end = platform::GameObject::Create("end");
  hand.transform().position({0.5f, -2, 0});
  end.transform().position({1.5f, -3, 0});
  EXPECT_EQ(dadedu.JumpOnRoofHatch(&hand.transform(), &end.transform()), 2.0f);
  EXPECT_TRUE(dadedu.isJumping);
  EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), "stairs_jamp");
  w.StepSeconds(0.3f);
  // The hand lifts him: he stays on it.
  for (int i = 0; i < 10; ++i) {
    // Ten moves of 0.05 over one second bring the hand from y = -2 to y = -1.5.
    hand.transform().position(hand.transform().position() + Vec3{0, 0.05f, 0});
    w.StepSeconds(0.1f);
  }
  EXPECT_TRUE(dadedu.isJumping);
  // Had he kept to where the hand was at the jump, he would be 0.5 below it, well outside the
  // tolerance.
  EXPECT_NEAR(dadedu.transform().position().y, hand.transform().position().y, 0.1f);
  // stairs_jamp (0.6 s) and stairs_jamp_idel (1 s) are over: he lets go.
  w.StepSeconds(0.4f);
  // 0.3 + 1.0 + 0.4 s make 1.7 s, just past the 1.6 s of the two animations.
  EXPECT_FALSE(dadedu.isJumping);
  EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), "stairs_jamp_down");
  w.StepSeconds(2.0f);
  EXPECT_NEAR(dadedu.transform().position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(dadedu.transform().position().y, -3.0f, 1e-3f);
  EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), "Idle1");
}

TEST(DadeduActionsTest, ClimbingAndStairsUseTheirAnimationsAndSpeeds) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu, {0, -3, 0});
  auto& dadedu = static_cast<DadeduCharacterModel&>(*c.model);
  platform::GameObject& up = platform::GameObject::Create("up");
  up.transform().position({0, -1, 0});  // two units up
  const platform::Ref<platform::Transform> path[] = {&up.transform()};
  const std::span<const platform::Ref<platform::Transform>> p(path);
  const struct {
    const char* name;
    std::function<float()> go;
    // Two units at 0.5 s each make 1.0 s; climbing down is also multiplied by the running factor
    // 0.32 and takes 0.32 s.
    float seconds;
    std::string animation;
    bool loop;
  } cases[] = {
      {"stairs", [&] { return dadedu.GoUpTheStairs(p); }, 1.0f, "stairs2", true},
      {"stairs one point", [&] { return dadedu.GoUpTheStairs(&up.transform()); }, 1.0f, "stairs2",
       true},
      {"climb on", [&] { return dadedu.ClimOn(p); }, 1.0f, "key2", true},
      {"climb down", [&] { return dadedu.ClimDown(p); }, 0.32f, "key_take2", false},
  };
  for (const auto& tc : cases) {
    // Each case leaves him at the top, where the next path would have no length and last zero
    // seconds.
    dadedu.transform().position({0, -3, 0});
    EXPECT_NEAR(tc.go(), tc.seconds, 1e-4f) << tc.name;
    EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), tc.animation) << tc.name;
    EXPECT_EQ(dadedu.skeletonAnimation->state().GetCurrent(kBody).loop(), tc.loop) << tc.name;
    w.StepSeconds(tc.seconds + 1.2f);
    EXPECT_NEAR(dadedu.transform().position().y, -1.0f, 1e-3f) << tc.name;
    // Three of the animations loop, so it is the arrival that sends the body to idle, not the end
    // of a pass.
    EXPECT_EQ(CharacterWorld::Current(dadedu, kBody), "Idle1") << tc.name;
  }
}

}  // namespace

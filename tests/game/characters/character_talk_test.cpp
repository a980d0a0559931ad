// Talking: the voice in the VOICE group, the mouth on the head track, the
// eyes on the look target for the line, and the fall back to idle.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/brumo_family_character_model.h"
#include "game/characters/character_eyes_controller.h"
#include "platform/object/game_object.h"
#include "tests/game/characters/character_world.h"

namespace {

using content::kit::FamilyMember;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Characters::BrumoFamilyCharacterModel;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using testing_support::CharacterWorld;
constexpr int kBody = BrumoFamilyCharacterModel::GENERAL_TRACKINDEX;
constexpr int kHead = BrumoFamilyCharacterModel::HEAD_TRACKINDEX;

struct TalkCase {
  const char* name;
  FamilyMember member;
  bool seated;  // IdleSit first, then TalkSit
  bool flag;    // sayAnimation / sayLookAnimation
  std::string head;
  std::string idleAfter;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const TalkCase& c, std::ostream* os) {
  *os << c.name;
}

class TalkLineTest : public ::testing::TestWithParam<TalkCase> {};

TEST_P(TalkLineTest, PlaysTheVoiceAndTheHeadTrackThenFadesBackToIdle) {
  const TalkCase& tc = GetParam();
  CharacterWorld w;
  auto c = w.Make(tc.member);
  BrumoFamilyCharacterModel& m = *c.model;
  if (tc.seated) m.IdleSit();
  auto sound = tc.seated ? m.TalkSit("brm-10", tc.flag) : m.Talk("brm-10", tc.flag);

  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_TRUE(AudioController::IsSoundPlaying("brm-10", StreamGroup::VOICE));
  EXPECT_EQ(m.currentSpeech, "brm-10");
  EXPECT_FALSE(m.IsTalkComplete());
  EXPECT_NEAR(m.PlayingSoundDuration(), 1.0f, 0.05f);
  w.Step();
  EXPECT_EQ(CharacterWorld::Current(m, kHead), tc.head);

  // The line ends by itself; the mouth keeps going through the delay...
  w.StepSeconds(1.2f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("brm-10", StreamGroup::VOICE));
  EXPECT_TRUE(m.IsTalkComplete());
  EXPECT_EQ(m.currentSpeech, "");
  EXPECT_EQ(m.PlayingSoundDuration(), 0.0f);
  EXPECT_EQ(CharacterWorld::Current(m, kHead), tc.head);
  // ... then fades out, and the body is put back to its idle.
  w.StepSeconds(1.0f);
  EXPECT_EQ(CharacterWorld::Current(m, kHead), "");
  EXPECT_EQ(CharacterWorld::Current(m, kBody), tc.idleAfter);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TalkLineTest,
    ::testing::Values(TalkCase{"Talk", FamilyMember::Brumo, false, false, "talk", "Idle1"},
                      TalkCase{"Say", FamilyMember::Dadedu, false, true, "Say", "Idle1"},
                      TalkCase{"TalkSit", FamilyMember::Grandmother, true, false,
                               "cut_scene/babka_sit_talk_n_1", "cut_scene/babka_sit"},
                      TalkCase{"TalkSitLook", FamilyMember::Grandmother, true, true,
                               "cut_scene/babka_sit_talk_n_2", "cut_scene/babka_sit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TalkTest, ASecondLineStopsTheFirstAtOnceWithoutAnIdleBetween) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Mother);
  BrumoFamilyCharacterModel& m = *c.model;
  auto first = m.Talk("brm-1");
  w.StepSeconds(0.5f);
  auto second = m.Talk("brm-10", true);

  EXPECT_FALSE(first.IsPlaying());
  EXPECT_FALSE(AudioController::IsSoundPlaying("brm-1", StreamGroup::VOICE));
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(m.currentSpeech, "brm-10");
  // Past the ending delay of the first line: its fade was dropped, so the
  // head never went idle and the second line is still the current one.
  w.StepSeconds(0.6f);
  EXPECT_EQ(CharacterWorld::Current(m, kHead), "Say");
  EXPECT_EQ(m.currentSpeech, "brm-10");
  EXPECT_TRUE(second.IsPlaying());
}

TEST(TalkTest, StopTalkSilencesTheLineAndEndsTheHeadTrack) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  BrumoFamilyCharacterModel& m = *c.model;
  auto sound = m.Talk("brm-1");
  w.StepSeconds(0.3f);
  m.StopTalk();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_TRUE(m.IsTalkComplete());
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(m, kHead), "");
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Idle1");
}

// A line without a clip plays nothing and ends on the next frame; that late
// ending must not end a line started meanwhile.
TEST(TalkTest, AnUnplayableLineEndsByItselfAndLeavesTheNextLineAlone) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  BrumoFamilyCharacterModel& m = *c.model;
  m.Talk("brm-404");
  w.StepSeconds(0.1f);
  EXPECT_TRUE(m.IsTalkComplete());

  m.Talk("brm-404");
  m.Talk("brm-10");
  w.StepSeconds(0.2f);
  EXPECT_EQ(m.currentSpeech, "brm-10");
  EXPECT_TRUE(AudioController::IsSoundPlaying("brm-10", StreamGroup::VOICE));
}

// A line silenced from outside (scene transitions stop every voice) ends
// the talk too, so the mouth does not go on over silence.
TEST(TalkTest, AVoiceStoppedFromOutsideEndsTheTalk) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  BrumoFamilyCharacterModel& m = *c.model;
  m.Talk("brm-1");
  w.StepSeconds(0.2f);
  AudioController::Release(StreamGroup::VOICE);
  EXPECT_TRUE(m.IsTalkComplete());
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(m, kHead), "");
}

TEST(TalkTest, TheEyesFollowTheLookTargetForTheLineThenReturnToRest) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  platform::GameObject& target = platform::GameObject::Create("target");
  target.transform().position({-6, 2, 0});
  w.Step();
  platform::Bone* eye = m.skeletonAnimation->skeleton().FindBone("EyeL");
  ASSERT_NE(eye, nullptr);
  const float rest_x = eye->worldX();
  const float rest_y = eye->worldY();
  const platform::Vec3 home = c.eyesTarget->position();

  m.Talk("brm-10", false, &target.transform());
  EXPECT_TRUE(c.eyes->ControlEyes());
  w.StepSeconds(0.8f);
  // The eye target chases the target; the pupils look up and to the left.
  EXPECT_LT(c.eyesTarget->position().x, home.x - 1.0f);
  EXPECT_LT(eye->worldX(), rest_x - 0.01f);
  EXPECT_GT(eye->worldY(), rest_y + 0.005f);
  EXPECT_LT(eye->x(), eye->data().x - 0.01f);
  EXPECT_TRUE(c.eyes->ControlEyes());

  w.StepSeconds(0.3f);  // the line (1 s) is over
  EXPECT_FALSE(c.eyes->ControlEyes());
  EXPECT_FALSE(c.eyes->_lookTarget);
  w.StepSeconds(Game::Characters::CharacterEyesController::kRestoreDuration + 0.1f);
  EXPECT_NEAR(c.eyesTarget->localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(c.eyesTarget->localPosition().y, 0.0f, 1e-4f);
  // The animation has the pupil again: back at its place in the head.
  EXPECT_NEAR(eye->x(), eye->data().x, 1e-4f);
  EXPECT_NEAR(eye->y(), eye->data().y, 1e-4f);
}

// A newer look is not cut short by the restore of an older, shorter one.
TEST(TalkTest, ALongerLookOutlivesTheRestoreOfTheLookItReplaced) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu);
  platform::GameObject& target = platform::GameObject::Create("target");
  c.eyes->LookAt(&target.transform(), 0.5f);
  w.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(c.eyes->LookAt(&target.transform(), 2.0f), c.eyes->_controllSpeed + 2.0f);
  w.StepSeconds(1.0f);
  EXPECT_TRUE(c.eyes->ControlEyes());
  w.StepSeconds(1.0f);
  EXPECT_FALSE(c.eyes->ControlEyes());
}

TEST(TalkTest, BoneControlSwitchesTheEyeHandlesOnlyOnAChange) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Mother);
  auto handles = [&] {
    std::vector<platform::BoneHandle::Mode> modes;
    for (auto& eye : c.eyes->_eyes)
      modes.push_back(eye->gameObject().GetComponent<platform::BoneHandle>()->mode());
    return modes;
  };
  using Mode = platform::BoneHandle::Mode;
  const struct {
    bool control;
    Mode mode;
  } steps[] = {{true, Mode::Override}, {true, Mode::Override}, {false, Mode::Follow}};
  for (const auto& s : steps) {
    c.eyes->SetBonesControl(s.control);
    EXPECT_EQ(c.eyes->ControlEyes(), s.control);
    EXPECT_EQ(handles(), std::vector<Mode>(2, s.mode));
  }
  EXPECT_EQ(c.eyes->Restore(), c.eyes->_controllSpeed);
}

}  // namespace

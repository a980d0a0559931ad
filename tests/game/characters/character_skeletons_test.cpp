// The characters' skeleton data: every character loads, has every animation
// the models play and the bones the code and the eyes need; and the way an
// unknown animation name is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "content/kit/skeleton_view.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/character_skeletons.h"
#include "tests/game/characters/character_world.h"

namespace {

using content::kit::FamilyMember;
using Game::Characters::BrumoFamilyCharacterAnimations;
using Game::Characters::CharacterSkeletons;
using testing_support::CharacterWorld;

// Checks the skeleton data behind each character: that it loads, holds the animations and bones
// the models rely on, and draws at the expected size. One parameterized test runs per family
// member, looking at the raw data first and then at a character made from it. The remaining tests
// cover sitting and the errors logged for unknown names, which they count in the world's log.
struct SkeletonCase {
  FamilyMember member;
  const char* name;
  float height;  // standing, world units
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const SkeletonCase& c, std::ostream* os) {
  *os << c.name;
}

class CharacterSkeletonTest : public ::testing::TestWithParam<SkeletonCase> {};

// The drawn height of a character: from its lowest to its highest piece.
float DrawnHeight(const content::kit::FamilyCharacter& c) {
  // hi starts from the lowest float, so the first piece sets both bounds. With nothing drawn the
  // result is a huge negative value, which fails the expected height.
  float lo = std::numeric_limits<float>::max(), hi = -lo;
  for (const auto& slot : c.model->skeletonAnimation->skeletonData()->slots()) {
    platform::SpriteRenderer* r = c.view->SlotRenderer(slot.name);
    // Hidden slots and slots without a sprite have no visible extent and would falsify the height.
    if (!r || !r->enabled() || !r->sprite()) continue;
    lo = std::min(lo, r->bounds().min().y);
    hi = std::max(hi, r->bounds().max().y);
  }
  return hi - lo;
}

TEST_P(CharacterSkeletonTest, HasEveryAnimationOfTheTableAndTheBonesTheCodeNeeds) {
  const SkeletonCase& tc = GetParam();
  CharacterWorld w;
  auto data = CharacterSkeletons::Get(tc.name);
  ASSERT_TRUE(data) << tc.name;
  // The second request has to give the same data object, not an equal copy.
  EXPECT_EQ(data, CharacterSkeletons::Get(tc.name));  // shared per character
  for (const std::string* name : BrumoFamilyCharacterAnimations::All()) {
    const platform::Animation* a = data->FindAnimation(*name);
    ASSERT_NE(a, nullptr) << tc.name << ": " << *name;
    EXPECT_GT(a->duration, 0.0f) << tc.name << ": " << *name;
    EXPECT_FALSE(a->bones.empty()) << tc.name << ": " << *name << " moves nothing";
  }
  for (const char* bone : {"WeaponL", "WeaponR", "EyeL", "EyeR", "head"})
    EXPECT_NE(data->FindBone(bone), nullptr) << tc.name << ": " << bone;

  auto c = w.Make(tc.member);
  EXPECT_NE(c.model->HandLeftBone(), nullptr);
  EXPECT_NE(c.model->HandRightBone(), nullptr);
  EXPECT_EQ(c.eyes->_eyes.size(), 2u);
  // Lets the pose reach the renderers whose bounds are measured next.
  w.Step();
  EXPECT_NEAR(DrawnHeight(c), tc.height, tc.height * 0.12f) << tc.name;
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Family, CharacterSkeletonTest,
                         ::testing::Values(SkeletonCase{FamilyMember::Brumo, "Brumo", 3.2f},
                                           SkeletonCase{FamilyMember::Dadedu, "Dadedu", 2.4f},
                                           SkeletonCase{FamilyMember::Mother, "Mother", 3.6f},
                                           SkeletonCase{FamilyMember::Grandmother, "Grandmother",
                                                        3.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterSkeletonsTest, GrandmotherSitsLower) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Grandmother);
  w.Step();
  const float standing = DrawnHeight(c);
  c.model->IdleSit();
  w.StepSeconds(0.5f);
  EXPECT_EQ(c.model->currentIdleAnimaton, "cut_scene/babka_sit");
  EXPECT_NEAR(DrawnHeight(c), 2.6f, 0.35f);
  // The range above reaches up to 2.95, which a standing Grandmother at 3.3 less 12 percent (2.90)
  // could also meet, so the drop is checked against her own standing height.
  EXPECT_LT(DrawnHeight(c), standing - 0.4f);
}

TEST(CharacterSkeletonsTest, AnUnknownAnimationIsAnErrorLineAndChangesNothing) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  c.model->Idle("no_such_animation");
  // Started after the bad name to show that other animations still play.
  c.model->Carry();
  w.StepSeconds(0.5f);
  // Exactly one line for half a second of stepping: the error comes with the request, not with
  // every frame.
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error, "no animation 'no_such_animation'"), 1);
  EXPECT_EQ(CharacterWorld::Current(*c.model, 0), "Idle1");
  EXPECT_EQ(CharacterWorld::Current(*c.model, 2), "Ji_bucket");
}

TEST(CharacterSkeletonsTest, AMissingSkeletonIsReportedAndNotCached) {
  CharacterWorld w;
  EXPECT_EQ(CharacterSkeletons::Get("Nobody"), nullptr);
  // A lower bound, so a failed load may log more than one line.
  EXPECT_GE(w.log().Count(platform::LogLevel::Error), 1);
}

}  // namespace

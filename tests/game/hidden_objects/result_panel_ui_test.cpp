// The result panel: it flies in over the darkened screen, hides the play
// interface, then shows its stars one after the other: one star is the third
// picture, two the first and second, three (or more) all of them.
#include "game/hidden_objects/result_panel_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/scene_loader.h"
#include "platform/scene/scene.h"
#include "scenes/scene_loader_base.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::ResultPanelUI;
using Game::UIManager;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::HOUIWorld;

// Plays the result panel headless inside a small built interface and checks what a player would
// see: which stars appear, in what order, where the panel lands and what its buttons load.
// ResultPanelTest calls ShowPanel and then Run, which steps the world frame by frame and notes
// each star's first active frame, so the order of the animation can be checked afterwards.
// ResultPanelButtonsTest registers the interface as the builder of a scene instead, so that
// loading the scene again builds it again and can be counted.
class ResultPanelTest : public ::testing::Test {
 protected:
  platform::GameObject& Star(int i) { return panel.starsContainer->GetChild(i).gameObject(); }
  // Steps for `seconds` and records, per star, the frame at which it
  // appeared and the scale the star before it had then.
  void Run(float seconds) {
    // Starts every run from "not seen", as one test calls Run once per case; -1 can't be mistaken
    // for frame 0.
    appeared.assign(HOUIWorld::kStars, -1);
    previous_scale.assign(HOUIWorld::kStars, platform::Vec3{});
    // Counts 60 frames to a second, so Run(5.0f) takes 300 steps.
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames; ++f) {
      w.Step();
      for (int i = 0; i < HOUIWorld::kStars; ++i) {
        // Keeps the first sighting only. A star that is already active before the run would be
        // noted at frame 0.
        if (appeared[i] >= 0 || !Star(i).activeSelf()) continue;
        appeared[i] = f;
        if (i > 0) previous_scale[i] = Star(i - 1).transform().localScale();
      }
    }
  }

  HOUIWorld w;
  // The order of these members matters: the interface needs a running world, and the panel is
  // reached through the interface.
  UIManager& ui = HOUIWorld::BuildInterface();
  ResultPanelUI& panel = *ui.GetResultPanel();
  std::vector<int> appeared;
  std::vector<platform::Vec3> previous_scale;
};

TEST_F(ResultPanelTest, TheStarsShownPerCount) {
  struct Case {
    int stars;
    std::vector<int> shown;
  };
  for (const Case& c :
       {Case{1, {2}}, Case{2, {0, 1}}, Case{3, {0, 1, 2}}, Case{5, {0, 1, 2}}, Case{0, {}}}) {
    SCOPED_TRACE(c.stars);
    // The panel is reused for all cases, so the star left by the first case (index 2) would
    // otherwise count as shown in the second, which expects 0 and 1.
    for (int i = 0; i < HOUIWorld::kStars; ++i) Star(i).SetActive(false);
    panel.ShowPanel(c.stars);
    Run(5.0f);
    for (int i = 0; i < HOUIWorld::kStars; ++i) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
      EXPECT_EQ(Star(i).activeSelf(), expected) << "star " << i;
      if (!expected) continue;
      EXPECT_EQ(Star(i).transform().localScale(), platform::Vec3::One());
      // Each star must end its turn at the angle it was built with: -10, 0 and 10 degrees. The
      // angle is read back as 0 to 360, so -10 for star 0 is expected as 350.
      EXPECT_NEAR(Star(i).transform().localEulerAngles().z,
                  10.0f * static_cast<float>(i - 1) + (i == 0 ? 360.0f : 0.0f), 0.01f);
    }
  }
}

TEST_F(ResultPanelTest, EachStarStartsWhenThePreviousHasGrown) {
  panel.ShowPanel(3);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_TRUE(panel.fadeObj->activeSelf());
  EXPECT_FALSE(Star(0).activeSelf());  // not before the panel has flown in
  Run(5.0f);
  ASSERT_GE(appeared[0], 0);
  for (int i = 1; i < HOUIWorld::kStars; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(appeared[i], appeared[i - 1]);
    // The one before had finished growing (its turn may still go on).
    EXPECT_EQ(previous_scale[i], platform::Vec3::One());
  }
}

TEST_F(ResultPanelTest, ThePanelFliesToItsPlaceAndThePlayInterfaceShrinksAway) {
  panel.ShowPanel(2);
  EXPECT_TRUE(
      Kelto::Audio::AudioController::IsSoundPlaying("Zvyk zaleta", Kelto::Audio::StreamGroup::FX));
  w.StepSeconds(0.5f);
  EXPECT_TRUE(
      Kelto::Audio::AudioController::IsSoundPlaying("fanfar", Kelto::Audio::StreamGroup::FX));
  w.StepSeconds(1.0f);
  // By now 0.5 + 1.0 = 1.5 seconds have passed since ShowPanel, and the flight and the shrinking
  // must both be over.
  EXPECT_EQ(panel.transform().localPosition(), (platform::Vec3{0, 15, 0}));
  for (const auto& hidden : panel.uiToHide) {
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->transform().localScale(), (platform::Vec3{0, 0, 0})) << hidden->name();
  }
}

TEST_F(ResultPanelTest, OneStarWithFewerThanThreePicturesTakesTheLast) {
  struct Case {
    int stars, pictures;
    std::vector<int> shown;
  };
  // One star takes the last index, so 2 of three pictures and 1 of two. Two stars with one picture
  // are cut to index 0, and no pictures or a negative count give an empty list.
  for (const Case& c : {Case{1, 3, {2}}, Case{1, 2, {1}}, Case{1, 1, {0}}, Case{2, 1, {0}},
                        Case{3, 0, {}}, Case{-1, 3, {}}}) {
    SCOPED_TRACE(std::to_string(c.stars) + " of " + std::to_string(c.pictures));
    EXPECT_EQ(ResultPanelUI::StarIndices(c.stars, c.pictures), c.shown);
  }
}

class ResultPanelButtonsTest : public ::testing::Test {
 protected:
  ResultPanelButtonsTest() {
    w.LoadScene("HOGame");
    w.Step();
  }
  std::string Active() { return w.scenes().activeScene()->name(); }

  // Declared before the world, so the counter is set before the builder that raises it can run.
  int builds = 0;
  HOUIWorld w{{{"HOGame", [this](platform::Scene&) {
                  ++builds;
                  HOUIWorld::BuildInterface();
                }}}};
};

TEST_F(ResultPanelButtonsTest, RestartPlaysTheSceneAgainThroughTheLoader) {
  ASSERT_EQ(Active(), "HOGame");
  UIManager::Instance->GetResultPanel()->Restart();
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "HOGame");
  EXPECT_TRUE(w.StepUntil([&] { return !SceneLoaderBase::IsLoadingLevel(); }, 10));
  EXPECT_EQ(Active(), "HOGame");
  // One build comes from the fixture and one from the restart.
  EXPECT_EQ(builds, 2);
}

TEST_F(ResultPanelButtonsTest, LoadSceneGoesStraightToTheNamedScene) {
  UIManager::Instance->GetResultPanel()->LoadScene("Map");
  w.Step(2);
  EXPECT_EQ(Active(), "Map");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  // Map has no builder here, so no new manager takes the place of the one that went with the old
  // scene.
  EXPECT_FALSE(UIManager::Instance);
}

}  // namespace

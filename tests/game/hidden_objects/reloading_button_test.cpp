// The hint button: one hint per refill; presses while it refills are
// ignored, and both pictures refill over the reload time.
#include "game/hidden_objects/reloading_button.h"

#include <gtest/gtest.h>

#include "platform/ui/event_system.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::ReloadingButton;
using testing_support::HOUIWorld;

class ReloadingButtonTest : public ::testing::Test {
 protected:
  ReloadingButtonTest() {
    button.OnClick += [this] { ++hints; };
    // Without this frame a tap would not reach OnClick.
    w.Step();  // the first frame wires the button
  }
  void Tap() { platform::EventSystem::Get().Click(button.gameObject()); }

  HOUIWorld w;
  // Declared after the world, because members are built in order and the interface needs a world
  // to live in.
  ReloadingButton& button = *HOUIWorld::BuildInterface().GetReloadingButton();
  int hints = 0;
};

TEST_F(ReloadingButtonTest, TakesItsPicturesFromItsFirstTwoChildren) {
  ASSERT_TRUE(button._button && button._backImage && button._questionImage);
  EXPECT_EQ(&button._backImage->gameObject(), &button.transform().GetChild(0).gameObject());
  EXPECT_EQ(&button._questionImage->gameObject(), &button.transform().GetChild(1).gameObject());
  EXPECT_TRUE(button.IsReloaded());
}

TEST_F(ReloadingButtonTest, TwoQuickPressesGiveOneHintUntilTheButtonHasRefilled) {
  // Counting from the first press, the taps fall at 0, 0.1, 1.6, 2.1, 2.3 and 4.4 s. Those at 0,
  // 2.1 and 4.4 give hints. The one at 2.1 counts although a tap was ignored 0.5 s before, so
  // ignored presses do not restart the refill.
  struct Press {
    float after;  // seconds since the last press
    int hints;
  };
  // Reload time 2 s.
  for (const Press& p : {Press{0, 1}, Press{0.1f, 1}, Press{1.5f, 1}, Press{0.5f, 2},
                         Press{0.2f, 2}, Press{2.1f, 3}}) {
    w.StepSeconds(p.after);
    Tap();
    EXPECT_EQ(hints, p.hints) << "after " << p.after;
  }
}

TEST_F(ReloadingButtonTest, BothPicturesEmptyAndRefillLinearly) {
  Tap();
  // Checked without stepping a frame: the press itself empties the pictures.
  EXPECT_FLOAT_EQ(button._backImage->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(button._questionImage->fillAmount(), 0.0f);
  EXPECT_FALSE(button.IsReloaded());
  w.StepSeconds(1.0f);
  EXPECT_NEAR(button._backImage->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(button._questionImage->fillAmount(), 0.5f, 0.02f);
  // Brings the total to 2.1 s, just past the reload time of 2 s.
  w.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(button._backImage->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(button._questionImage->fillAmount(), 1.0f);
  EXPECT_TRUE(button.IsReloaded());
}

// The object has no children, so there are no pictures to refill. IsReloaded must still turn true
// after the reload time, or the button would stay blocked for good.
TEST(ReloadingButtonAloneTest, WithoutPicturesTheButtonStillComesBack) {
  HOUIWorld w;
  auto& object = platform::GameObject::Create("Hint");
  object.AddComponent<platform::Button>();
  auto& button = object.AddComponent<ReloadingButton>();
  button._reloadTime = 1.0f;
  w.Step();
  button.Reload();
  EXPECT_FALSE(button.IsReloaded());
  w.StepSeconds(1.1f);
  EXPECT_TRUE(button.IsReloaded());
}

}  // namespace

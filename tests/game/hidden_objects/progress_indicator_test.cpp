// The progress bar of a static level: the text and the slider follow the
// items found, never beyond the count to find; the icon squeezes at start.
#include "game/hidden_objects/progress_indicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/tween/tweens.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::ProgressIndicator;
using testing_support::HOUIWorld;

// The counter stops at the total: 9 finds with a count of 4 show "4/4", and a count of 0 stays at
// "0/0" after two finds.
TEST(ProgressIndicatorTest, TheScoreFollowsTheFindsUpToTheCount) {
  HOUIWorld w;
  struct Case {
    int count;
    int finds;
    const char* text;
    float slider;
  };
  for (const Case& c : {Case{10, 0, "0/10", 0}, Case{10, 3, "3/10", 3}, Case{4, 4, "4/4", 4},
                        Case{4, 9, "4/4", 4}, Case{0, 2, "0/0", 0}}) {
    SCOPED_TRACE(c.text);
    // A fresh interface for each case keeps the finds of one case out of the next.
    ProgressIndicator& p = *HOUIWorld::BuildInterface().GetProgressIndicator();
    p.Init(c.count, platform::Sprite::Make("apple", 8, 8));
    for (int i = 0; i < c.finds; ++i) p.IncrementScore();
    EXPECT_EQ(p._counter, static_cast<int>(c.slider));
    EXPECT_EQ(p._text->text(), c.text);
    EXPECT_FLOAT_EQ(p._slider->maxValue(), static_cast<float>(c.count));
    EXPECT_FLOAT_EQ(p._slider->value(), c.slider);
    EXPECT_EQ(p._image->sprite()->name(), "apple");
  }
}

// Changing the total keeps the finds made so far, so 1/5 becomes 1/8. Ten more would make 11,
// which is held at 8. Init is also given no sprite here and must still work.
TEST(ProgressIndicatorTest, SetCountForFindChangesTheTotalShown) {
  HOUIWorld w;
  ProgressIndicator& p = *HOUIWorld::BuildInterface().GetProgressIndicator();
  p.Init(5, nullptr);
  p.IncrementScore();
  p.SetCountForFind(8);
  EXPECT_EQ(p._text->text(), "1/8");
  for (int i = 0; i < 10; ++i) p.IncrementScore();
  EXPECT_EQ(p._text->text(), "8/8");
}

TEST(ProgressIndicatorTest, InitSqueezesTheIconFourTimesAndItIsTheFlightTarget) {
  HOUIWorld w;
  ProgressIndicator& p = *HOUIWorld::BuildInterface().GetProgressIndicator();
  EXPECT_EQ(p.GetIconPosition(), p._image->transform().position());
  EXPECT_EQ(p.GetIconPosition(), (platform::Vec3{3, 4, 0}));
  p.Init(3, nullptr);
  platform::Transform& icon = p._image->transform();
  float smallest = 1;
  // Three seconds of frames at 60 a second. The smallest scale is recorded on the way, because the
  // icon is back at rest by the end.
  for (int frame = 0; frame < 60 * 3; ++frame) {
    w.Step();
    smallest = std::min(smallest, icon.localScale().x);
  }
  EXPECT_LT(smallest, 0.95f);
  EXPECT_TRUE(platform::Tweens::IsTweening(&icon));  // the fourth loop still runs
  // The tween still runs after 3 s and must be over by 4.2 s, with the scale exactly back at one
  // so that repeated squeezes leave no drift.
  w.StepSeconds(1.2f);
  EXPECT_FALSE(platform::Tweens::IsTweening(&icon));
  EXPECT_EQ(icon.localScale(), platform::Vec3::One());
}

}  // namespace

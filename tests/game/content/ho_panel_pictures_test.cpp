// The hidden-object interface's pictures: each is drawn (has opaque and
// clear pixels), has its size, and is one cached sprite however often asked.
#include "content/kit/ho_panel_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/resources/resources.h"
#include "tests/common/world.h"

namespace {

using platform::SpritePtr;

// The picture is made through a plain function pointer, so the loop can call it twice. The sizes
// are lower bounds.
struct Case {
  const char* name;
  SpritePtr (*make)();
  float min_width, min_height;
};

TEST(HOPanelPicturesTest, EachPictureIsDrawnSizedAndCached) {
  testing_support::World w;
  const Case cases[] = {
      {"star", &content::kit::HOResultStar, 260, 260},
      {"cell", &content::kit::HOCellBack, 56, 56},
      {"clock face", &content::kit::HOClockFace, 220, 220},
      {"clock fill", &content::kit::HOClockFill, 180, 180},
      {"clock hand", &content::kit::HOClockHand, 16, 96},
      {"hint back", &content::kit::HOHintBack, 200, 200},
      {"question", &content::kit::HOHintQuestion, 120, 120},
      {"trough", &content::kit::HOProgressTrough, 40, 40},
      {"fill", &content::kit::HOProgressFill, 32, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpritePtr sprite = c.make();
    // The lines below dereference both the sprite and its pixels, so a missing one ends the test
    // here.
    ASSERT_TRUE(sprite && sprite->pixels());
    EXPECT_GE(sprite->rect().width, c.min_width);
    EXPECT_GE(sprite->rect().height, c.min_height);
    int opaque = 0, clear = 0;
    const std::vector<uint8_t>& px = *sprite->pixels();
    // Alpha is the last of a pixel's four bytes, so the scan reads bytes 3, 7, 11 and so on.
    // Half-clear edge pixels count as neither.
    for (size_t i = 3; i < px.size(); i += 4) {
      if (px[i] == 255) ++opaque;
      if (px[i] == 0) ++clear;
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);  // rounded: the corners stay clear
    // Compares pointers: a second, identical drawing would fail.
    EXPECT_EQ(c.make(), sprite);
  }
}

TEST(HOPanelPicturesTest, TheClockHandTurnsAboutItsLowerEnd) {
  testing_support::World w;
  SpritePtr hand = content::kit::HOClockHand();
  // The pivot is a fraction of the picture: 0.5 is halfway across.
  EXPECT_FLOAT_EQ(hand->pivot().x, 0.5f);
  EXPECT_LT(hand->pivot().y, 0.2f);
}

}  // namespace

// The kit's pictures are drawn once and shared, kept a little after their
// scene (the map comes back after each level without a redraw) and let go
// when nobody needs them, so that memory stays flat over the story.
#include "content/kit/picture_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "tests/common/world.h"

namespace {

using content::kit::KeptPicture;
using content::kit::KeptPictureCount;
using platform::Sprite;
using platform::SpritePtr;

class PictureCacheTest : public ::testing::Test {
 protected:
  PictureCacheTest() { content::kit::ReleasePicturesOnSceneChanges(w.scenes()); }

  // A scene that shows the picture `picture` on an object, as the scenes do.
  void AddScene(const std::string& name, const std::string& picture, int side = 4) {
    w.RegisterScene(name, [this, picture, side](platform::Scene&) {
      platform::GameObject::Create("Shown").AddComponent<platform::SpriteRenderer>(
          Ask(picture, side));
    });
  }
  SpritePtr Ask(const std::string& picture, int side = 4) {
    return KeptPicture("Kit/Test/" + picture, [this, picture, side] {
      ++draws[picture];
      return Sprite::Make(picture, static_cast<float>(side), static_cast<float>(side));
    });
  }
  static bool Kept(const std::string& picture) {
    return platform::Resources::Load<Sprite>("Kit/Test/" + picture) != nullptr;
  }

  testing_support::World w;
  std::map<std::string, int> draws;
};

TEST_F(PictureCacheTest, TheSamePictureAskedTwiceIsOneSpriteDrawnOnce) {
  const SpritePtr a = Ask("Roof");
  EXPECT_EQ(Ask("Roof"), a);
  EXPECT_EQ(platform::Resources::Load<Sprite>("Kit/Test/Roof"), a);
  EXPECT_EQ(draws["Roof"], 1);
}

TEST_F(PictureCacheTest, TheMapComesBackAfterEachLevelWithoutARedraw) {
  AddScene("Map", "House");
  for (int level = 1; level <= 6; ++level)
    AddScene("Level" + std::to_string(level), "Room" + std::to_string(level));
  w.LoadScene("Map");
  for (int level = 1; level <= 6; ++level) {
    w.LoadScene("Level" + std::to_string(level));
    w.LoadScene("Map");
  }
  EXPECT_EQ(draws["House"], 1);
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(draws["Room" + std::to_string(level)], 1);
}

TEST_F(PictureCacheTest, PicturesNobodyNeedsAreLetGoSoMemoryStaysFlat) {
  for (int i = 1; i <= 12; ++i) AddScene("Level" + std::to_string(i), "Room" + std::to_string(i));
  const std::size_t before = KeptPictureCount();
  for (int i = 1; i <= 12; ++i) {
    w.LoadScene("Level" + std::to_string(i));
    // This scene's picture and the two before it, never the whole story's.
    EXPECT_LE(KeptPictureCount(), before + 3) << "after level " << i;
  }
  EXPECT_EQ(platform::Resources::Load<Sprite>("Kit/Test/Room1"), nullptr);
  // Asked again, it is drawn again, the same as before.
  w.LoadScene("Level1");
  EXPECT_EQ(draws["Room1"], 2);
}

TEST_F(PictureCacheTest, IdlePicturesBeyondTheBudgetGoLongestIdleFirst) {
  // Each picture as large as a scene's whole set: one fits the budget, two
  // do not.
  const int side = static_cast<int>(std::sqrt(0.6 * content::kit::kIdlePicturePixelsKept));
  AddScene("Menu", "Hill", side);
  AddScene("LivingRoom", "Sofa", side);
  AddScene("Map", "House", side);
  AddScene("Level", "Toy");
  w.LoadScene("Menu");
  w.LoadScene("LivingRoom");
  w.LoadScene("Map");
  // Two scene changes would keep the menu's hill; the budget lets it go.
  EXPECT_FALSE(Kept("Hill"));
  EXPECT_TRUE(Kept("Sofa"));
  w.LoadScene("Level");
  EXPECT_FALSE(Kept("Sofa"));
  EXPECT_TRUE(Kept("House"));
  w.LoadScene("Map");
  EXPECT_EQ(draws["House"], 1);

  // A picture someone holds is not idle and takes none of the budget.
  const SpritePtr held = Ask("Cloud", side);
  w.LoadScene("Level");
  w.LoadScene("Map");
  EXPECT_EQ(draws["House"], 1);
}

TEST_F(PictureCacheTest, APictureStillHeldIsNeverLetGo) {
  for (int i = 1; i <= 5; ++i) AddScene("Level" + std::to_string(i), "Room" + std::to_string(i));
  SpritePtr held = Ask("Cloud");  // a persistent object's picture
  for (int i = 1; i <= 5; ++i) w.LoadScene("Level" + std::to_string(i));
  EXPECT_EQ(Ask("Cloud"), held);
  EXPECT_EQ(draws["Cloud"], 1);

  // Once let go by its holder it goes with the scene changes like any other.
  held.reset();
  for (int i = 1; i <= 4; ++i) w.LoadScene("Level" + std::to_string(i));
  EXPECT_EQ(platform::Resources::Load<Sprite>("Kit/Test/Cloud"), nullptr);
  EXPECT_EQ(Ask("Cloud")->name(), "Cloud");
  EXPECT_EQ(draws["Cloud"], 2);
}

}  // namespace

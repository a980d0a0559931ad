// The item database: every kind in every size, each with a drawn picture that
// stays inside its canvas, a halo and shadow that line up with it, and a
// collider a child can hit; building an item gives the level what it reads.
#include "content/kit/ho_items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/hidden_objects/hidden_object.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "tests/common/world.h"

namespace {

using Game::HOSize;
using Game::HOTemplate;
using Game::HOType;
using platform::SpritePtr;

constexpr HOSize kSizes[] = {HOSize::Small, HOSize::Medium, HOSize::Large};

uint8_t AlphaAt(const platform::Sprite& s, int x, int y) {
  const int w = static_cast<int>(s.rect().width);
  return (*s.pixels())[static_cast<size_t>((y * w + x) * 4 + 3)];
}

// Counts pixels with any alpha, and fails on any at the canvas' edge: the
// picture must not be clipped.
int DrawnInside(const platform::Sprite& s) {
  const int w = static_cast<int>(s.rect().width), h = static_cast<int>(s.rect().height);
  int drawn = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (AlphaAt(s, x, y) == 0) continue;
      ++drawn;
      EXPECT_TRUE(x > 0 && y > 0 && x < w - 1 && y < h - 1)
          << "touches the edge at " << x << "," << y;
    }
  return drawn;
}

TEST(HOItemsTest, TheDatabaseHoldsEveryKindInEverySizeOnceUnderUniqueNames) {
  testing_support::World w;
  const std::vector<HOTemplate> all = content::kit::HOItemDatabase();
  EXPECT_EQ(all.size(), static_cast<size_t>((Game::kHOTypeCount - 1) * 3));
  std::set<std::pair<int, int>> kinds;
  std::set<std::string> names;
  for (const HOTemplate& t : all) {
    EXPECT_NE(t.type, HOType::Empty);
    kinds.insert({static_cast<int>(t.type), static_cast<int>(t.size)});
    names.insert(t.name);
    EXPECT_TRUE(t.build);
    EXPECT_EQ(t.sprite, content::kit::HOItemPicture(t.type, t.size));
  }
  EXPECT_EQ(kinds.size(), all.size());
  EXPECT_EQ(names.size(), all.size());
  EXPECT_TRUE(names.count("Сrown_Large"));  // the Cyrillic name, as the level data spells it
}

TEST(HOItemsTest, EveryPictureIsDrawnInsideItsCanvasWithHaloAndShadowAligned) {
  testing_support::World w;
  for (int i = 1; i < Game::kHOTypeCount; ++i) {
    for (HOSize size : kSizes) {
      const auto type = static_cast<HOType>(i);
      SCOPED_TRACE(Game::ToString(type) + " " + Game::ToString(size));
      SpritePtr picture = content::kit::HOItemPicture(type, size);
      SpritePtr halo = content::kit::HOItemOutline(type, size);
      SpritePtr shadow = content::kit::HOItemShadow(type, size);
      ASSERT_TRUE(picture && picture->pixels() && halo && halo->pixels() && shadow &&
                  shadow->pixels());
      const float side = static_cast<float>(content::kit::HOItemPixels(size));
      EXPECT_EQ(picture->rect().size(), platform::Vec2(side, side));
      EXPECT_EQ(halo->rect(), picture->rect());
      EXPECT_EQ(shadow->rect(), picture->rect());
      EXPECT_EQ(halo->pivot(), picture->pivot());

      const int drawn = DrawnInside(*picture);
      // A recognisable figure fills a good share of its canvas, not a dot.
      EXPECT_GT(drawn, static_cast<int>(side * side * 0.12f));
      EXPECT_GT(DrawnInside(*shadow), 0);
      // The halo rings the item and never covers its opaque pixels.
      int haloOverItem = 0;
      for (int y = 0; y < static_cast<int>(side); ++y)
        for (int x = 0; x < static_cast<int>(side); ++x)
          if (AlphaAt(*picture, x, y) == 255 && AlphaAt(*halo, x, y) > 0) ++haloOverItem;
      EXPECT_EQ(haloOverItem, 0);
      EXPECT_GT(DrawnInside(*halo), 0);
      EXPECT_EQ(content::kit::HOItemPicture(type, size), picture);  // cached
    }
  }
}

TEST(HOItemsTest, SizesGrowAndTheLargestIsAboutOnePointFourUnits) {
  testing_support::World w;
  const SpritePtr small = content::kit::HOItemPicture(HOType::Key, HOSize::Small);
  const SpritePtr medium = content::kit::HOItemPicture(HOType::Key, HOSize::Medium);
  const SpritePtr large = content::kit::HOItemPicture(HOType::Key, HOSize::Large);
  EXPECT_LT(small->boundsSize().x, medium->boundsSize().x);
  EXPECT_LT(medium->boundsSize().x, large->boundsSize().x);
  EXPECT_NEAR(large->boundsSize().x, 1.4f, 0.05f);
}

TEST(HOItemsTest, PicturesAreResourcesUnderTheirKindAndSizeAlsoAfterAReset) {
  for (int world = 0; world < 2; ++world) {
    SCOPED_TRACE(world);
    testing_support::World w;
    EXPECT_EQ(platform::Resources::Load<platform::Sprite>("Kit/HO/Сrown_Medium"), nullptr);
    SpritePtr crown = content::kit::HOItemPicture(HOType::Сrown, HOSize::Medium);
    EXPECT_EQ(platform::Resources::Load<platform::Sprite>("Kit/HO/Сrown_Medium"), crown);
    EXPECT_EQ(platform::Resources::Load<platform::Sprite>("Kit/HO/Сrown_Medium_shadow"),
              content::kit::HOItemShadow(HOType::Сrown, HOSize::Medium));
  }
}

TEST(HOItemsTest, EmptyHasNoPicture) {
  testing_support::World w;
  EXPECT_EQ(content::kit::HOItemPicture(HOType::Empty, HOSize::Small), nullptr);
  EXPECT_EQ(content::kit::HOItemShadow(HOType::Empty, HOSize::Large), nullptr);
}

TEST(HOItemsTest, ABuiltItemIsAHiddenObjectWithItsPicturesAndATouchableCollider) {
  testing_support::World w;
  for (HOSize size : kSizes) {
    SCOPED_TRACE(Game::ToString(size));
    const HOTemplate t = content::kit::HOItemTemplate(HOType::Сrown, size);
    platform::GameObject& o = platform::GameObject::Instantiate(
        t.name, nullptr, [&](platform::GameObject& g) { t.build(g); });
    auto* item = o.GetComponent<Game::HiddenObject>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, HOType::Сrown);
    EXPECT_EQ(item->size, size);
    ASSERT_TRUE(item->_sprRenderer && item->_outline && item->_shadow && item->_bxCollider);
    EXPECT_EQ(item->GetSprite(), t.sprite);
    EXPECT_EQ(item->_sprRenderer->sortingLayerName(), "Interactive");
    EXPECT_EQ(item->_outline->sprite(), content::kit::HOItemOutline(HOType::Сrown, size));
    EXPECT_EQ(item->_shadow->sprite(), content::kit::HOItemShadow(HOType::Сrown, size));
    EXPECT_EQ(item->_outline->color().a, 0);  // shown only by a hint
    // At one sorting order the item draws over its shadow and halo.
    EXPECT_GT(item->_sprRenderer->sequence(), item->_shadow->sequence());
    EXPECT_GT(item->_sprRenderer->sequence(), item->_outline->sequence());
    const platform::Vec2 box = item->_bxCollider->size();
    EXPECT_GE(box.x, 1.2f);
    EXPECT_GE(box.y, 1.2f);
    EXPECT_GE(box.x, t.sprite->boundsSize().x);
    EXPECT_TRUE(item->IsInteractible());
    // A point inside the touch target but outside a small picture still hits.
    EXPECT_TRUE(item->_bxCollider->OverlapPoint({0.58f, 0.58f}));
  }
}

}  // namespace

/*
 * Follows a single item through its life: it takes up its collider and renderers, turns on its
 * first frame, is found by one tap and blinks when hinted. MakeItem builds it with the children in
 * the order the item looks them up by, and the fixture supplies a settled world with a main
 * camera. Tests subscribe to OnMouseBDown to see finds and step frames after a tap before they
 * check the result.
 */
#include "game/hidden_objects/hidden_object.h"

#include <gtest/gtest.h>

#include "game/hidden_objects/ho_spawn.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/tween/tweens.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Game::HiddenObject;
using platform::GameObject;
using platform::Vec3;
using testing_support::FrameworkWorld;
using testing_support::Settled;

// An item as the level builds it: picture and collider on the object, the
// outline as child 0, the shadow as child 1.
HiddenObject& MakeItem(Vec3 at, float height = 2, platform::Transform* parent = nullptr) {
  // The picture has 100 pixels for each unit of the collider: height 2 gives 200 pixels and a box
  // 2 units high.
  auto sprite = platform::Sprite::Make("item", 100, height * 100);
  GameObject& o = GameObject::Instantiate("Item", parent, [&](GameObject& g) {
    g.AddComponent<platform::SpriteRenderer>(sprite);
    g.AddComponent<platform::BoxCollider2D>(platform::Vec2{1, height});
    GameObject& outline = GameObject::Create("Outline", &g.transform());
    // Alpha 0 is the outline at rest; a hint raises it and brings it back.
    outline.AddComponent<platform::SpriteRenderer>(sprite).color(platform::Color{1, 1, 1, 0});
    GameObject& shadow = GameObject::Create("Shadow", &g.transform());
    shadow.AddComponent<platform::SpriteRenderer>(sprite);
    // Added last, when the renderers, the collider and both children it looks for already exist.
    g.AddComponent<HiddenObject>();
  });
  o.transform().position(at);
  return *o.GetComponent<HiddenObject>();
}

class HiddenObjectTest : public ::testing::Test {
 protected:
  HiddenObjectTest() : w(Settled()) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().localPosition({0, 0, -10});
    // The size is half the height of the view, so y from -5 to 5 is on screen.
    camera.AddComponent<platform::Camera>().orthographicSize(5);
  }
  FrameworkWorld w;
};

TEST_F(HiddenObjectTest, TakesItsPartsAndTurnsOnTheFirstFrame) {
  HiddenObject& item = MakeItem({1, 1, 0});
  // The parts are checked before any step, since the item has them as soon as it is built. The
  // angle is set after that and applied by the first frame.
  item.rotate = 30;
  EXPECT_TRUE(item._bxCollider);
  EXPECT_EQ(item._outline.get(),
            item.transform().GetChild(0).gameObject().GetComponent<platform::SpriteRenderer>());
  EXPECT_EQ(item._shadow.get(),
            item.transform().GetChild(1).gameObject().GetComponent<platform::SpriteRenderer>());
  w.Step();
  EXPECT_NEAR(item.transform().localEulerAngles().z, 30, 1e-3);
}

TEST_F(HiddenObjectTest, ATapFindsTheItemOnce) {
  HiddenObject& item = MakeItem({1, 1, 0});
  platform::Ref<HiddenObject> ref(item);
  std::vector<HiddenObject*> found;
  item.OnMouseBDown += [&](HiddenObject* ho) { found.push_back(ho); };
  w.Step();

  w.TapWorld({1, 1, 0});
  w.Step(2);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], &item);
  EXPECT_FALSE(item.IsInteractible());
  EXPECT_TRUE(item.IsFound());
  EXPECT_FALSE(item._shadow->enabled());
  EXPECT_EQ(item._sprRenderer->sortingLayerName(), "foreground");

  // Neither another tap nor a forwarded one finds it again.
  w.TapWorld({1, 1, 0});
  w.Step(2);
  // Calling the handler directly skips the hit test, so the item itself has to refuse, whatever
  // its collider does.
  item.OnMouseDown();
  EXPECT_EQ(found.size(), 1u);
}

TEST_F(HiddenObjectTest, ANonInteractableItemIgnoresTaps) {
  HiddenObject& item = MakeItem({1, 1, 0});
  int found = 0;
  item.OnMouseBDown += [&](HiddenObject*) { ++found; };
  // Switched off before the first step, so the test also shows that the first frame does not
  // switch it on again.
  item.SetInteractible(false);
  w.Step();
  w.TapWorld({1, 1, 0});
  w.Step(2);
  EXPECT_EQ(found, 0);
  EXPECT_FALSE(item.IsFound());
}

TEST_F(HiddenObjectTest, LayersVisibilityAndOffset) {
  HiddenObject& item = MakeItem({0, 0, 0}, 2);
  item.SetSortingLayer({Game::SLayer::tower, 7});
  // Picture and shadow move together. The outline keeps its own layer here and stays enabled
  // below.
  for (auto* r : {item._sprRenderer.get(), item._shadow.get()}) {
    EXPECT_EQ(r->sortingLayerName(), "tower");
    EXPECT_EQ(r->sortingOrder(), 7);
  }
  EXPECT_NE(item._outline->sortingLayerName(), "tower");

  item.ActivateSpriteRenderers(false);
  EXPECT_FALSE(item._sprRenderer->enabled());
  EXPECT_FALSE(item._shadow->enabled());
  EXPECT_TRUE(item._outline->enabled());

  // Half of the half height (1 unit) downwards, whatever the item's scale.
  item.transform().localScale({3, 3, 3});
  // The item is 2 high, so its half height is 1 and half of that is 0.5. If the scale of 3
  // counted, the result would be -1.5.
  const Vec3 offset = item.GetOffset();
  EXPECT_FLOAT_EQ(offset.x, 0);
  EXPECT_FLOAT_EQ(offset.y, -0.5f);
  EXPECT_EQ(item.GetSprite(), item._sprRenderer->sprite());
}

TEST_F(HiddenObjectTest, HintBlinksTheOutlineThreeTimesAndRestoresTheScale) {
  HiddenObject& item = MakeItem({0, 0, 0});
  item.transform().localScale({2, 2, 2});
  w.Step();
  item.Hint();
  // One blink lasts 1 s: the outline is opaque at 0.5 s and clear again at 1 s. Three blinks take
  // 3 s, so the 3.2 s after the second hint cover them all.
  w.StepSeconds(0.5f);
  EXPECT_NEAR(item._outline->color().a, 1, 0.05f);
  w.StepSeconds(0.5f);
  EXPECT_NEAR(item._outline->color().a, 0, 0.05f);
  // A second hint while the first blinks restarts it cleanly.
  item.Hint();
  w.StepSeconds(3.2f);
  EXPECT_NEAR(item._outline->color().a, 0, 1e-3);
  EXPECT_FALSE(platform::Tweens::IsTweening(item._outline.get()));
  // The rest scale is 2 so that a reset to a plain 1 would show. The second hint must also not
  // take a scale from the middle of the first for the one to restore.
  const Vec3 s = item.transform().localScale();
  EXPECT_NEAR(s.x, 2, 1e-3);
  EXPECT_NEAR(s.y, 2, 1e-3);
}

}  // namespace

/*
 * Exercises the sprite renderer on three levels: the world bounds it reports, its place in the
 * sorted draw list, and what a render system passes on to a back end. The fixture keeps one engine
 * alive for each test, and its helpers create objects in that engine and read the draw order back
 * as object names. The last test attaches a recording back end between engine steps, so its
 * counters show in which frames rendering reached it.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/sorting_layers.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

class SpriteRendererTest : public ::testing::Test {
 protected:
  SpriteRenderer& Make(const std::string& name, SpritePtr sprite, std::string layer = "Default",
                       int order = 0) {
    GameObject& go = GameObject::Create(name);
    auto& r = go.AddComponent<SpriteRenderer>(std::move(sprite));
    r.sortingLayerName(layer);
    r.sortingOrder(order);
    return r;
  }
  // Builds a new list from the live renderers on each call, so the result reflects layer, order
  // and active state at that moment.
  std::vector<std::string> DrawnNames() {
    DrawList list;
    list.Build();
    std::vector<std::string> names;
    for (const DrawItem& item : list.items()) names.push_back(item.renderer->gameObject().name());
    return names;
  }

  Engine engine;
  SpritePtr square = Sprite::Make("square", 200, 100);  // 2 x 1 units, centred pivot
};

// One row of the bounds table. The z of min and max is not compared; depth is checked through the
// centre, which must equal position.z.
struct BoundsCase {
  const char* what;
  Vec2 pivot;
  Vec3 position, scale, euler;
  bool flipX, flipY;
  Vec3 min, max;
};

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleRotationAndFlips) {
  const BoundsCase cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 2, 3}, {1, 1, 1}, {}, false, false, {0, 1.5f, 3}, {2, 2.5f, 3}},
      {"bottom-left pivot", {0, 0}, {}, {1, 1, 1}, {}, false, false, {0, 0}, {2, 1}},
      {"feet pivot scaled", {0.5f, 0}, {0, -3}, {2, 3, 1}, {}, false, false, {-2, -3}, {2, 0}},
      {"negative scale mirrors", {0, 0}, {}, {-1, 1, 1}, {}, false, false, {-2, 0}, {0, 1}},
      {"flipX mirrors around the pivot", {0, 0}, {}, {1, 1, 1}, {}, true, false, {-2, 0}, {0, 1}},
      {"flipY mirrors around the pivot",
       {0.5f, 0},
       {},
       {1, 1, 1},
       {},
       false,
       true,
       {-1, -1},
       {1, 0}},
      {"quarter turn",
       {0.5f, 0.5f},
       {},
       {1, 1, 1},
       {0, 0, 90},
       false,
       false,
       {-0.5f, -1},
       {0.5f, 1}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // 200 by 100 pixels at 100 pixels per unit give 2 by 1 units. With the feet pivot, scale (2,
    // 3) makes that 4 by 3, so around (0, -3) x runs from -2 to 2 and y from -3 to 0.
    auto& r = Make("s", Sprite::Make("s", 200, 100, 100, c.pivot));
    r.transform().position(c.position);
    r.transform().localScale(c.scale);
    r.transform().localEulerAngles(c.euler);
    r.flipX(c.flipX);
    r.flipY(c.flipY);
    Bounds b = r.bounds();
    EXPECT_NEAR(b.min().x, c.min.x, 1e-5f);
    EXPECT_NEAR(b.min().y, c.min.y, 1e-5f);
    EXPECT_NEAR(b.max().x, c.max.x, 1e-5f);
    EXPECT_NEAR(b.max().y, c.max.y, 1e-5f);
    EXPECT_FLOAT_EQ(b.center.z, c.position.z);
    // A sprite is flat, so the box has no depth even when it is scaled or turned.
    EXPECT_EQ(b.extents.z, 0);
    DestroyImmediate(&r.gameObject());
  }
}

TEST_F(SpriteRendererTest, BoundsUseTheParentsScale) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().localScale({2, 2, 1});
  parent.transform().position({10, 0, 0});
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.transform().localPosition({1, 0, 0});
  auto& r = child.AddComponent<SpriteRenderer>(square);
  Bounds b = r.bounds();
  // The child's local x of 1 is doubled by the parent and then offset: 10 + 2 * 1 = 12. The size
  // doubles as well, from 2 by 1 to 4 by 2, while the shared sprite keeps its own size.
  EXPECT_NEAR(b.center.x, 12, 1e-5f);
  EXPECT_NEAR(b.size().x, 4, 1e-5f);
  EXPECT_NEAR(b.size().y, 2, 1e-5f);
  EXPECT_NEAR(square->boundsSize().x, 2, 1e-6f);
}

// A held thing turned in a mirrored hand: drawn where its points go.
TEST_F(SpriteRendererTest, ATurnedChildOfAMirroredParentIsDrawnWhereItsPointsAre) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().localScale({-1, 1, 1});
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.transform().localEulerAngles({0, 0, 90});
  auto& r = child.AddComponent<SpriteRenderer>(Sprite::Make("s", 200, 100, 100, {0, 0}));
  Bounds b = r.bounds();
  // The child's turn applies before the parent's mirror: (2, 1) turns to (-1, 2) and is mirrored
  // to (1, 2). Mirroring first would end at (-1, -2), so the order matters to the bounds below.
  const Vec3 tip = child.transform().TransformPoint({2, 1, 0});
  EXPECT_NEAR(tip.x, 1, 1e-5f);
  EXPECT_NEAR(tip.y, 2, 1e-5f);
  EXPECT_NEAR(b.min().x, 0, 1e-5f);
  EXPECT_NEAR(b.min().y, 0, 1e-5f);
  EXPECT_NEAR(b.max().x, 1, 1e-5f);
  EXPECT_NEAR(b.max().y, 2, 1e-5f);
}

TEST_F(SpriteRendererTest, SortingLayersAreOrderedCaseSensitiveAndUnknownIsDefault) {
  const std::vector<std::string> expected = {"Bg",         "Interior",   "Default",
                                             "tower",      "Character",  "Interactive",
                                             "Foreground", "foreground", "UI"};
  EXPECT_EQ(SortingLayers::names(), expected);
  EXPECT_LT(SortingLayers::Order("Foreground"), SortingLayers::Order("foreground"));

  testing_support::LogCapture log;
  auto& r = Make("r", square, "Foreground");
  EXPECT_EQ(r.sortingLayerName(), "Foreground");
  // Set twice on purpose: the fallback to Default happens both times, but the unknown name is
  // reported once.
  r.sortingLayerName("FOREGROUND");
  r.sortingLayerName("FOREGROUND");
  EXPECT_EQ(r.sortingLayerName(), "Default");
  EXPECT_EQ(r.sortingLayerOrder(), SortingLayers::Order("Default"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "FOREGROUND"), 1);
}

TEST_F(SpriteRendererTest, DrawListSortsByLayerThenOrderThenCreation) {
  // Creation order differs from draw order here. The layer outranks the order number, so "ui" at
  // -5 still comes last and "bg" at 100 first; "char-1a" and "char-1b" tie on both and keep their
  // creation order.
  Make("ui", square, "UI", -5);
  Make("char-2", square, "Character", 2);
  Make("bg", square, "Bg", 100);
  Make("char-1a", square, "Character", 1);
  Make("char-1b", square, "Character", 1);
  Make("fg-lower", square, "foreground", 0);
  Make("Fg-upper", square, "Foreground", 0);
  auto& hidden = Make("disabled", square, "UI", 0);
  // The next three are left out for different reasons: a disabled component, an inactive object
  // and a null sprite.
  hidden.enabled(false);
  Make("inactive", square, "UI", 0).gameObject().SetActive(false);
  Make("no-sprite", nullptr, "UI", 0);

  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"bg", "char-1a", "char-1b", "char-2",
                                                    "Fg-upper", "fg-lower", "ui"}));
}

// Records what the render system hands to a drawing back end.
class RecordingRenderer : public IRenderer {
 public:
  // Returning true is what makes the render system build a draw list for this back end.
  bool wantsDrawList() const override { return true; }
  void Render(const RenderFrame& frame) override {
    ++frames;
    cameras = frame.cameras;
    // The list pointer may be null, which counts as zero items.
    items = frame.drawList ? frame.drawList->size() : 0;
  }
  int frames = 0;
  size_t items = 0;
  std::vector<const Camera*> cameras;
};

TEST_F(SpriteRendererTest, RenderSystemBuildsTheListOnlyForABackEndThatDraws) {
  Make("a", square);
  Make("b", square);
  auto& far_cam = GameObject::Create("far").AddComponent<Camera>();
  auto& near_cam = GameObject::Create("near").AddComponent<Camera>();
  // The depths run against creation order, so the expected near-then-far sequence can come from
  // sorting by depth alone.
  far_cam.depth(1);
  near_cam.depth(-1);

  RenderSystem system;
  engine.Step();
  EXPECT_TRUE(system.drawList().empty());  // headless: nothing built

  RecordingRenderer recorder;
  system.renderer(&recorder);
  engine.StepFrames(2);
  EXPECT_EQ(recorder.frames, 2);
  EXPECT_EQ(recorder.items, 2u);
  EXPECT_EQ(recorder.cameras, (std::vector<const Camera*>{&near_cam, &far_cam}));

  // Detaching stops the calls: the step after it leaves the frame count at 2.
  system.renderer(nullptr);
  engine.Step();
  EXPECT_EQ(recorder.frames, 2);
}

}  // namespace
}  // namespace platform

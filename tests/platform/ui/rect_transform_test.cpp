/*
 * Checks how rectangles resolve from anchors, pivot, position and size, through parents and the
 * canvas scale, to screen pixels, and how image and canvas group settings combine. Tests change
 * the screen, the hierarchy or a component and read the result at once, without stepping the
 * engine, so a read must reflect the latest state. World rectangles are in screen pixels with y
 * upwards, while sizes and offsets are in canvas units; the two differ by the scale factor.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Meant for positions and sizes, where float rounding through the canvas scale makes exact
// equality too strict.
void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

using RectTransformTest = UiTest;

// Corners in screen pixels for one rectangle at two screen sizes.
TEST_F(RectTransformTest, ResolvesAnchorsAndPivotAgainstTheScreen) {
  // The first five vectors are in canvas units or fractions of the parent. At 960x540 the scale is
  // 0.5, so an offset of -10 and a width of 100 put the left edge at 960 - 5 - 50 = 905.
  struct Case {
    const char* name;
    Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
    Vec2 screen;
    Rect expected;  // screen pixels
  };
  const Case cases[] = {
      {"centred 1080p",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {1920, 1080},
       {860, 490, 200, 100}},
      {"centred 4:3 (scale 0.5)",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {200, 100},
       {960, 720},
       {430, 335, 100, 50}},
      {"top-right corner, pivot top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {1920, 1080},
       {1810, 1010, 100, 50}},
      {"top-right corner at half size",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -20},
       {100, 50},
       {960, 540},
       {905, 505, 50, 25}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {1920, 1080},
       {20, 10, 1880, 1060}},
      {"bottom strip, pivot bottom-left",
       {0, 0},
       {1, 0},
       {0, 0},
       {0, 5},
       {0, 80},
       {1920, 1080},
       {0, 5, 1920, 80}},
      {"bottom strip on 4:3 keeps reference height",
       {0, 0},
       {1, 0},
       {0, 0},
       {0, 5},
       {0, 80},
       {960, 720},
       {0, 2.5f, 960, 40}},
  };
  Canvas& canvas = MakeCanvas();
  // One rectangle serves all cases. Each pass writes the screen and all five layout values, so
  // nothing carries over from the case before.
  RectTransform& rt = MakeRect("r", canvas.gameObject(), {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Device::SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    rt.SetAnchors(c.anchor_min, c.anchor_max);
    rt.pivot(c.pivot);
    rt.anchoredPosition(c.anchored);
    rt.sizeDelta(c.size_delta);
    Rect r = rt.worldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-2f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-2f);
  }
}

TEST_F(RectTransformTest, NestedRectsAndOffsets) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("panel", canvas.gameObject(), {400, 200}, {100, 0});
  RectTransform& child = MakeRect("child", panel.gameObject(), {});
  // Stretched over the parent, so the offsets act as insets: 400 - 10 - 30 = 360 wide and 200 - 20
  // - 40 = 140 high. The upper ones are negative because they point inwards from the top right
  // corner.
  child.SetAnchors({0, 0}, {1, 1});
  child.offsetMin({10, 20});
  child.offsetMax({-30, -40});
  ExpectNear(child.size(), {360, 140});
  Rect r = child.worldRect();
  // The panel spans x 860..1260, y 440..640.
  EXPECT_NEAR(r.x, 870, 1e-3f);
  EXPECT_NEAR(r.y, 460, 1e-3f);
  EXPECT_NEAR(r.xMax(), 1230, 1e-3f);
  EXPECT_NEAR(r.yMax(), 600, 1e-3f);
  ExpectNear(child.offsetMin(), {10, 20});
  ExpectNear(child.offsetMax(), {-30, -40});

  // The anchors still span the parent's 400, so a width of 100 is reached with a size delta of
  // -300 rather than 100.
  child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(child.size().x, 100, 1e-3f);
  // The inset is measured down from the panel's top at 640, so the upper edge lands on 635 and the
  // lower on 585.
  child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
  r = child.worldRect();
  EXPECT_NEAR(r.yMax(), 635, 1e-3f);
  EXPECT_NEAR(r.height, 50, 1e-3f);
}

TEST_F(RectTransformTest, ADirectTransformWriteMovesTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("r", canvas.gameObject(), {100, 100}, {10, 10});
  // Brings the transform up to date with the rectangle first, because the position read next is
  // the base for the write.
  rt.Sync();
  Vec3 p = rt.transform().localPosition();
  rt.transform().localPosition({p.x + 5, p.y - 3, p.z});
  // The shift of (5, -3) is carried over to the anchored position, 10 + 5 and 10 - 3, instead of
  // being overwritten by the old layout values.
  ExpectNear(rt.anchoredPosition(), {15, 7});
  ExpectNear(rt.worldRect().center(), {975, 547});
}

TEST_F(RectTransformTest, ZeroScaleCollapsesTheRectangle) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("r", canvas.gameObject(), {100, 100});
  EXPECT_TRUE(rt.ContainsScreenPoint({960, 540}));
  rt.transform().localScale({0, 0, 0});
  // The point is the exact centre, so it fails because the area is gone and not because it lies
  // outside. With scale zero there is no way back from screen to local space, which the conversion
  // reports by returning false.
  EXPECT_FALSE(rt.ContainsScreenPoint({960, 540}));
  Vec2 local;
  EXPECT_FALSE(rt.ScreenPointToLocalPoint({960, 540}, &local));
}

// Expand takes the smaller of the width and height ratios. For 1024x768 these are 0.533 and 0.711,
// so 0.533 wins and the canvas becomes 1920 by 768 / 0.533 = 1440.
TEST_F(RectTransformTest, CanvasScalerExpandKeepsTheReferenceAreaVisible) {
  struct Case {
    Vec2 screen;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {{1920, 1080}, 1, {1920, 1080}},              // 16:9 at reference
      {{1280, 720}, 2.0f / 3, {1920, 1080}},        // 16:9 smaller
      {{1024, 768}, 1024.0f / 1920, {1920, 1440}},  // 4:3: width limits, taller canvas
      {{2340, 1080}, 1, {2340, 1080}},              // wide phone: height limits
  };
  Canvas& canvas = MakeCanvas();
  for (const Case& c : cases) {
    Device::SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    ExpectNear(canvas.canvasSize(), c.canvas);
    // Whatever the scale, the root rectangle covers the whole screen in pixels.
    ExpectNear(RectTransform::Of(canvas.gameObject()).worldRect().size(), c.screen);
  }
  auto& scaler = *canvas.gameObject().GetComponent<CanvasScaler>();
  scaler.screenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // At 1 the height ratio alone decides, so the width may show less than the reference.
  scaler.matchWidthOrHeight(1);
  Device::SetScreenSize(1024, 768);
  EXPECT_NEAR(canvas.scaleFactor(), 768.0f / 1080, 1e-4f);
  scaler.matchWidthOrHeight(0.5f);
  // Halfway is the geometric mean of both ratios, about 0.616, and not their average of 0.622.
  EXPECT_NEAR(canvas.scaleFactor(), std::sqrt((1024.0f / 1920) * (768.0f / 1080)), 1e-4f);
}

// Layout reads keep the canvas, its scaler and the parent they found: every
// change of those must still show in the next read.
TEST_F(RectTransformTest, ReadsFollowChangesOfCanvasScalerAndParent) {
  Device::SetScreenSize(960, 540);
  // The canvas comes before its RectTransform, and the scaler after the first read.
  GameObject& root = GameObject::Create("Root");
  // Without a scaler one unit is one pixel, so the first size read is the screen's 960x540.
  Canvas& canvas = root.AddComponent<Canvas>();
  RectTransform& rootRect = RectTransform::Of(root);
  GameObject& other = GameObject::Create("Other");
  RectTransform::Of(other).sizeDelta({300, 300});
  RectTransform& child = MakeRect("Child", root, {0, 0});
  // Stretched with no size of its own, so the child's size equals its parent's and shows which
  // parent the read used.
  child.SetAnchors({0, 0}, {1, 1});
  ExpectNear(child.size(), {960, 540});
  root.AddComponent<CanvasScaler>();  // 1920x1080, expand: scale 0.5
  // The screen is still 960x540; at scale 0.5 it measures 1920x1080 units. The read before had
  // found no scaler, and that finding must not stick.
  ExpectNear(child.size(), {1920, 1080});

  child.transform().SetParent(&other.transform());
  ExpectNear(child.size(), {300, 300});
  child.transform().SetParent(&root.transform());
  ExpectNear(child.size(), {1920, 1080});

  // A disabled canvas drives nothing: the root lays out as a plain rectangle.
  rootRect.sizeDelta({100, 50});
  // The 100x50 just written has no effect while the canvas drives the root, and comes to light as
  // soon as it's off.
  canvas.enabled(false);
  ExpectNear(child.size(), {100, 50});
  canvas.enabled(true);
  ExpectNear(child.size(), {1920, 1080});

  // The parent's RectTransform replaced.
  DestroyImmediate(&RectTransform::Of(other));
  child.transform().SetParent(&other.transform());
  // A parent without a RectTransform offers no area to stretch over, so the size is zero. Asking
  // for the parent's rectangle on the next line creates a new one, which the child must pick up
  // without being attached again.
  ExpectNear(child.size(), {0, 0});
  RectTransform::Of(other).sizeDelta({40, 20});
  ExpectNear(child.size(), {40, 20});
}

TEST_F(RectTransformTest, CanvasGroupsComposeDownTheTree) {
  Canvas& canvas = MakeCanvas();
  RectTransform& outer = MakeRect("outer", canvas.gameObject(), {100, 100});
  RectTransform& inner = MakeRect("inner", outer.gameObject(), {100, 100});
  Image& image = MakeImage("img", inner.gameObject(), {10, 10});
  auto& g1 = outer.gameObject().AddComponent<CanvasGroup>();
  auto& g2 = inner.gameObject().AddComponent<CanvasGroup>();
  g1.alpha(0.5f);
  g2.alpha(0.5f);
  image.color(Color(1, 1, 1, 0.8f));
  // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(image.effectiveColor().a, 0.2f, 1e-5f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(image.gameObject()));

  g1.interactable(false);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(image.gameObject()));
  // The inner group cuts off the outer one, so interaction is allowed again and the alpha is its
  // own 0.5 instead of 0.25.
  g2.ignoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(image.gameObject()));
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(image.gameObject()), 0.5f, 1e-5f);
  g2.enabled(false);  // a disabled group has no effect, also on the walk's end
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(image.gameObject()));
  // The same 0.5 as before, but now it comes from the outer group.
  EXPECT_NEAR(CanvasGroup::EffectiveAlpha(image.gameObject()), 0.5f, 1e-5f);
}

TEST_F(RectTransformTest, ImageFillIsClampedAndOriginFollowsTheMethod) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage("img", canvas.gameObject(), {10, 10});
  image.type(Image::Type::Filled);
  // The first pair spells out its type because the element type of the list is deduced from it;
  // the plain braces after it couldn't supply one.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
    image.fillAmount(in);
    EXPECT_EQ(image.fillAmount(), out);
  }
  image.fillMethod(Image::FillMethod::Radial360);
  // The method is set first because it decides which origins are valid: 3 is kept by Radial360.
  image.fillOrigin(3);
  EXPECT_EQ(image.fillOrigin(), 3);
  image.fillMethod(Image::FillMethod::Horizontal);
  // The 3 stored earlier doesn't survive the switch to Horizontal, and a 7 written afterwards also
  // reads back as 1, so the limit applies on both paths.
  EXPECT_EQ(image.fillOrigin(), 1);
  image.fillOrigin(7);
  EXPECT_EQ(image.fillOrigin(), 1);
}

}  // namespace
}  // namespace platform

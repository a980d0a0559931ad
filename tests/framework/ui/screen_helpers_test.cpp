// Alignment, aspect-ratio zoom, safe area, pivots and rotation on a headless
// screen with an orthographic camera of size 5 at the origin.
#include <gtest/gtest.h>

#include <cmath>

#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/common/framework_world.h"
#include "ui/alignment.h"
#include "ui/endless_rotation.h"
#include "ui/get_screen.h"
#include "ui/rect_transform_utils.h"
#include "ui/safe_area_alignment.h"
#include "ui/safe_area_container.h"
#include "ui/smart_aspect_ratio.h"

namespace {

using namespace Kelto;
using platform::Vec2;
using platform::Vec3;

class ScreenHelpersTest : public ::testing::Test {
 protected:
  // Objects made by a test live in the first scene, once it is there.
  ScreenHelpersTest() {
    // The scene name alone is not enough: the loader must also have finished, or the test objects
    // could be made while a load is still going on.
    world.StepUntil([] {
      return SceneManagement::SceneLoaderBase::GetCurrentSceneName() == "MainMenu" &&
             !SceneManagement::SceneLoaderBase::IsLoadingLevel();
    });
  }
  // The orthographic size is not set, so it stays at the default of 5 on which the expected
  // positions rest: the view runs from -5 to 5 in height, and its half width is 5 times the
  // aspect.
  platform::Camera& MakeCamera() {
    auto& o = platform::GameObject::Create("Main Camera");
    o.transform().position({0, 0, -10});
    auto& cam = o.AddComponent<platform::Camera>();
    cam.isMain(true);
    return cam;
  }
  testing_support::FrameworkWorld world;
};

struct ScreenSize {
  int w, h;
};

// Offsets are signed, so negative values move inwards from the right and top edges. At 1920x1080
// the half width is 5 * 1920 / 1080 = 8.889, which puts the badge at x 7.889 and y 5 - 0.5 = 4.5.
TEST_F(ScreenHelpersTest, RightAlignmentStaysOneUnitInsideTheEdgeOnAnyAspect) {
  for (ScreenSize s : {ScreenSize{1920, 1080}, ScreenSize{2340, 1080}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    world.SetScreen(s.w, s.h);
    platform::Camera& cam = MakeCamera();
    // The fields are set inside the build callback because the alignment has already been applied
    // when Instantiate returns; no frame is stepped before the position is read.
    auto& o = platform::GameObject::Instantiate("Badge", nullptr, [](platform::GameObject& g) {
      auto& a = g.AddComponent<Alignment>();
      a.hAlign = hAlignment::right;
      a.vAlign = vAlignment::top;
      a.xOffset = -1;
      a.yOffset = -0.5f;
    });
    const float half_width = 5.0f * s.w / s.h;
    EXPECT_NEAR(GetScreen::right(), half_width, 1e-4);
    EXPECT_NEAR(o.transform().position().x, half_width - 1, 1e-4);
    EXPECT_NEAR(o.transform().position().y, 4.5f, 1e-4);
    // Both objects go at once, without waiting for a frame, so that the next size starts with a
    // single main camera.
    platform::DestroyImmediate(&o);
    platform::DestroyImmediate(&cam.gameObject());
  }
}

TEST_F(ScreenHelpersTest, RelativeOffsetsRoundTripThroughGetRelativePosition) {
  MakeCamera();
  auto& o = platform::GameObject::Create("Thing");
  o.transform().position({4, -2, 3});
  auto& a = o.AddComponent<Alignment>();
  a.hAlign = hAlignment::left;
  a.vAlign = vAlignment::none;
  // Despite its name this call also changes the component: hAlign goes from left to
  // centerRelative. The x offset is a fraction of the half width, while an axis set to none gives
  // 0 rather than -2 / 5.
  const Vec2 offsets = a.GetRelativePosition();
  EXPECT_NEAR(offsets.x, 4.0f / GetScreen::right(), 1e-5);
  EXPECT_EQ(offsets.y, 0.0f);
  EXPECT_EQ(a.hAlign, hAlignment::centerRelative);
  // Applying the alignment again must land on the same x of 4 and leave the depth alone.
  a.SetAlignment();
  EXPECT_NEAR(o.transform().position().x, 4, 1e-4);
  EXPECT_EQ(o.transform().position().z, 3);
}

TEST_F(ScreenHelpersTest, SafeAreaAlignmentUsesTheSafeRectangle) {
  world.SetScreen(2000, 1000);
  // The rectangle is left, bottom, width and height in pixels, so 100 px stay free on either side
  // of the 2000.
  world.SetSafeArea({100, 0, 1800, 1000});
  MakeCamera();
  auto& o = platform::GameObject::Instantiate("Left", nullptr, [](platform::GameObject& g) {
    auto& a = g.AddComponent<SafeAreaAlignment>();
    a.hAlign = SafeAreaAlignment::hAlignment::left;
  });
  // 100 px of 2000 across a 20-unit wide view.
  EXPECT_NEAR(o.transform().position().x, -10 + 1, 1e-4);
}

// A screen size, the camera size expected as soon as the object is built, and whether the
// component is still on the object one frame later.
struct AspectCase {
  const char* name;
  int w, h;
  bool changed;
  float expected_size;  // for a camera of size 5
  bool stays;
};

TEST_F(ScreenHelpersTest, AspectRatioZoomFollowsTheTable) {
  // The default aspect, 1.7778. The full correction is 5 * d / aspect, so 16:10 gives 5 * 1.7778 /
  // 1.6 = 5.556. Half way first averages the aspect with d: 2:1 becomes 1.8889 and the size 4.706,
  // while 4:3 becomes 1.5556 and the size 5.714.
  const float d = 16.0f / 9.0f;
  const AspectCase cases[] = {
      {"16:9 is left alone", 1920, 1080, false, 5, true},
      {"2:1 matches 18:9, half way", 2000, 1000, true, 5 * d / ((d - 2.0f) * 0.5f + 2.0f), false},
      {"16:10 keeps the default width", 1600, 1000, true, 5 * d / 1.6f, false},
      {"4:3 matches 4:3, half way", 1024, 768, true,
       5 * d / ((d - 1024.0f / 768) * 0.5f + 1024.0f / 768), false},
      {"5:4 matches nothing", 1250, 1000, false, 5, false},
  };
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.name);
    world.SetScreen(c.w, c.h);
    auto& o = platform::GameObject::Instantiate("Cam", nullptr, [](platform::GameObject& g) {
      g.AddComponent<platform::Camera>();
      g.AddComponent<SmartAspectRatio>();
    });
    EXPECT_NEAR(o.GetComponent<platform::Camera>()->orthographicSize(), c.expected_size, 1e-4);
    // The size is right before this frame, but the removal of the component is checked after it.
    // It stays on the 16:9 screen alone; an adjusted camera and an unmatched aspect both lose it.
    world.Step();
    EXPECT_EQ(o.GetComponent<SmartAspectRatio>() != nullptr, c.stays);
    platform::DestroyImmediate(&o);
  }
}

TEST_F(ScreenHelpersTest, TheAspectTableRoundsHalvesToEvenAndCutsEntries) {
  const auto table = SmartAspectRatio::DefaultAspects();
  ASSERT_EQ(table.size(), 8u);
  // 37:18 = 2.0555 is cut to 2.05; 2.055 rounds to 2.06 → first entry above is 37:18.
  EXPECT_EQ(SmartAspectRatio::Choose(table, 2.055f)->x, 37);
  EXPECT_EQ(SmartAspectRatio::Choose(table, 2.0f)->x, 18);
  // An aspect with no entry gives null, so the result must be checked before it is used.
  EXPECT_EQ(SmartAspectRatio::Choose(table, 1.25f), nullptr);
  const float d = 16.0f / 9.0f;
  // The third argument sets the strength of the correction: 2 applies it in full, 5 * 1.7778 / 1.6
  // = 5.556, and 0 keeps the size of 5.
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 1.6f, 2, d), 5 * d / 1.6f);
  EXPECT_FLOAT_EQ(SmartAspectRatio::SizeForAspect(5, 1.6f, 0, d), 5);
}

TEST_F(ScreenHelpersTest, SafeAreaContainerWithIgnoreYInsetsOnlyLeftAndRight) {
  world.SetScreen(2000, 1000);
  world.SetSafeArea({100, 50, 1700, 900});
  auto& o = platform::GameObject::Instantiate("Safe", nullptr, [](platform::GameObject& g) {
    platform::RectTransform::Of(g);
    g.AddComponent<SafeAreaContainer>().ignoreY = true;
  });
  auto& rt = *o.GetComponent<platform::RectTransform>();
  // Anchors are fractions of the screen: 100 / 2000 = 0.05 on the left and (100 + 1700) / 2000 =
  // 0.9 on the right. The vertical inset of 50 px is ignored, so y still spans 0 to 1.
  EXPECT_FLOAT_EQ(rt.anchorMin().x, 0.05f);
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 0.9f);
  EXPECT_FLOAT_EQ(rt.anchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(rt.anchorMax().y, 1.0f);

  // The container notices a new safe area by itself on the next frame: 1000 / 2000 = 0.5.
  world.SetSafeArea({0, 0, 1000, 1000});
  world.Step();
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 0.5f);
}

// The canvas lays out only what changed: a new safe area moves what sits in
// the container on the frame it is seen, down to the Transforms the renderer
// reads (no geometry read syncs them here).
TEST_F(ScreenHelpersTest, ASafeAreaChangeMovesTheContainersContentThatFrame) {
  world.SetScreen(2000, 1000);
  world.SetSafeArea({0, 0, 2000, 1000});
  auto& canvas = platform::GameObject::Create("Canvas");
  platform::RectTransform::Of(canvas);
  canvas.AddComponent<platform::Canvas>();
  auto& safe = platform::GameObject::Create("Safe", &canvas.transform());
  // With a zero size delta the rectangle is exactly what its anchors span, so it matches the safe
  // area.
  platform::RectTransform::Of(safe).sizeDelta({0, 0});
  safe.AddComponent<SafeAreaContainer>();
  auto& corner = platform::GameObject::Create("Corner", &safe.transform());
  auto& rt = platform::RectTransform::Of(corner);
  // Anchors and pivot both sit in the upper right corner, so the position read below is that
  // corner of the safe area, whatever the size of the object.
  rt.SetAnchors({1, 1}, {1, 1});
  rt.pivot({1, 1});
  rt.sizeDelta({100, 50});
  world.Step();
  EXPECT_NEAR(corner.transform().position().x, 2000, 1e-3f);
  EXPECT_NEAR(corner.transform().position().y, 1000, 1e-3f);

  // The right edge moves to 132 + 1736 = 1868, but the top stays at 40 + 960 = 1000: y counts from
  // the bottom, so the 40 px are lost below.
  world.SetSafeArea({132, 40, 2000 - 264, 1000 - 40});
  world.Step();
  EXPECT_NEAR(corner.transform().position().x, 2000 - 132, 1e-3f);
  EXPECT_NEAR(corner.transform().position().y, 1000, 1e-3f);
  // Screen and safe area change before the same frame, and one step must take in both.
  world.SetScreen(1000, 1000);
  world.SetSafeArea({0, 0, 1000, 900});
  world.Step();
  EXPECT_NEAR(corner.transform().position().x, 1000, 1e-3f);
  EXPECT_NEAR(corner.transform().position().y, 900, 1e-3f);
}

TEST_F(ScreenHelpersTest, SafeAreaRefreshWaitsForAScreen) {
  auto& o = platform::GameObject::Create("Safe");
  auto& rt = platform::RectTransform::Of(o);
  const Vec2 before = rt.anchorMax();
  world.SetScreen(0, 0);
  // A screen of zero size gives no fractions to compute. The object has no container component, so
  // the anchor change seen further down must come from this call trying again on a later frame.
  SafeAreaContainer::Refresh(rt, false, false, {0, 0, 0, 0});
  EXPECT_EQ(rt.anchorMax(), before);  // untouched until the screen has a size
  world.SetScreen(1000, 500);
  world.SetSafeArea({0, 0, 500, 500});
  world.Step();
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 0.5f);
}

TEST_F(ScreenHelpersTest, ASafeAreaContainerWithoutRectangleReportsAndStops) {
  platform::GameObject::Instantiate(
      "Plain", nullptr, [](platform::GameObject& g) { g.AddComponent<SafeAreaContainer>(); });
  EXPECT_TRUE(world.log().Contains("Plain"));
  // A further frame must pass without trouble although the component has no rectangle to work on.
  world.Step();
}

TEST_F(ScreenHelpersTest, CenterPivotKeepsTheRectangleInPlace) {
  auto& o = platform::GameObject::Create("Panel");
  auto& rt = platform::RectTransform::Of(o);
  rt.sizeDelta({200, 100});
  rt.pivot({0, 1});
  rt.anchoredPosition({10, 20});
  o.transform().localScale({2, 1, 1});
  RectTransformUtils::CenterPivot(rt);
  EXPECT_EQ(rt.pivot(), (Vec2{0.5f, 0.5f}));
  // The pivot moves by +0.5 in x and -0.5 in y, and the position has to follow by that share of
  // the scaled size: 10 + 0.5 * 200 * 2 = 210 and 20 - 0.5 * 100 = -30.
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{10 + 0.5f * 200 * 2, 20 - 0.5f * 100}));
  const Vec2 items[] = {{2, 3}, {4, 0.5f}};
  // The vectors are multiplied component by component: 2 * 4 = 8 and 3 * 0.5 = 1.5.
  EXPECT_EQ(RectTransformUtils::MultiplyV2(items), (Vec2{8, 1.5f}));
}

TEST_F(ScreenHelpersTest, EndlessRotationTurnsByItsSpeedEachFrame) {
  auto& o = platform::GameObject::Create("Spinner");
  auto& r = o.AddComponent<EndlessRotation>();
  r.speed({0, 0, 3});
  // The speed is in degrees per frame, not per second: 10 frames of 3 make 30.
  world.Step(10);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 30, 1e-2);
}

}  // namespace

/*
 * Checks an orthographic camera against the simulated device screen: conversions between screen,
 * viewport and world points, the visible rectangle, and the choice of the main camera. The camera
 * takes its aspect from the current screen unless one is set, so tests change the device size and
 * read the camera again. Size is half the visible height in world units.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static device state, so it is reset on both sides of a test to keep sizes
  // from leaking between tests.
  void SetUp() override { Device::Reset(Profile::Desktop); }
  void TearDown() override { Device::Reset(Profile::Desktop); }

  Camera& MakeCamera(Vec3 position, float size = 5) {
    GameObject& go = GameObject::Create("Main Camera");
    go.transform().position(position);
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographicSize(size);
    return cam;
  }

  Engine engine;
};

// The table's world values are rounded to 4 decimals: about 0.01 px.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

struct ScreenCase {
  int width, height;
  Vec3 camera;
  float size;
  Vec3 screen;  // pixels, origin bottom left; z = distance in front
  Vec3 world;
};

TEST_F(CameraTest, ScreenWorldConversionsRoundTrip) {
  // Row four, traced: (1440, 270) is 0.75 and 0.25 of the screen, half way from the centre to the
  // right and bottom edges. Half the height is 3 and half the width 3 x 16/9 = 5.3333, so x = 2 +
  // 2.6667 and y = -1 - 1.5 = -2.5. Depth adds to the camera's z: -10 + 10 = 0.
  const ScreenCase cases[] = {
      // 16:9, size 5: 17.78 x 10 units centred on the camera.
      {1920, 1080, {0, 0, -10}, 5, {0, 0, 10}, {-8.8889f, -5, 0}},
      {1920, 1080, {0, 0, -10}, 5, {960, 540, 10}, {0, 0, 0}},
      {1920, 1080, {0, 0, -10}, 5, {1920, 1080, 10}, {8.8889f, 5, 0}},
      {1920, 1080, {2, -1, -10}, 3, {1440, 270, 10}, {2 + 2.6667f, -2.5f, 0}},
      // 4:3, size 5: 13.33 x 10 units.
      {1024, 768, {0, 0, -10}, 5, {0, 768, 10}, {-6.6667f, 5, 0}},
      {1024, 768, {0, 0, -10}, 5, {768, 192, 10}, {3.3333f, -2.5f, 0}},
      {1024, 768, {1, 1, -5}, 4, {512, 384, 0}, {1, 1, -5}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " " << c.screen.x << "," << c.screen.y);
    Device::SetScreenSize(c.width, c.height);
    Camera& cam = MakeCamera(c.camera, c.size);
    EXPECT_FLOAT_EQ(cam.aspect(), static_cast<float>(c.width) / c.height);
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    // Compared in pixels, where the rounding of the table is magnified: at size 3 and height 1080
    // one unit spans 180 pixels.
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 0.02f);
    Vec3 viewport = cam.WorldToViewportPoint(c.world);
    ExpectNear(viewport, {c.screen.x / c.width, c.screen.y / c.height, c.screen.z}, 1e-4f);
    ExpectNear(cam.ViewportToWorldPoint(viewport), c.world);
    // Removed at once, so cameras of earlier rows do not pile up.
    DestroyImmediate(&cam.gameObject());
  }
}

TEST_F(CameraTest, VisibleRectFollowsSizeAspectAndScreenChanges) {
  Device::SetScreenSize(1920, 1080);
  Camera& cam = MakeCamera({1, 2, -10});
  Rect r = cam.worldRect();
  EXPECT_NEAR(r.width, 17.7778f, 1e-3f);
  EXPECT_NEAR(r.height, 10, 1e-5f);
  EXPECT_NEAR(r.center().x, 1, 1e-5f);
  EXPECT_NEAR(r.center().y, 2, 1e-5f);

  Device::SetScreenSize(1024, 768);  // read at each use
  EXPECT_NEAR(cam.worldRect().width, 13.3333f, 1e-3f);
  // A set aspect overrides the screen: 10 units high x 2 = 20 wide. It holds until ResetAspect
  // returns to the screen's 4:3.
  cam.aspect(2);
  EXPECT_NEAR(cam.worldRect().width, 20, 1e-5f);
  cam.ResetAspect();
  EXPECT_NEAR(cam.aspect(), 4.0f / 3, 1e-6f);

  Device::SetScreenSize(0, 0);  // minimised: still finite
  // A plain width / height would be 0 / 0 here and turn each coordinate derived from it into NaN.
  EXPECT_TRUE(std::isfinite(cam.ScreenToWorldPoint({10, 10, 0}).x));
}

TEST_F(CameraTest, MainIsTheFirstEnabledMarkedCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& a = MakeCamera({});
  Camera& b = MakeCamera({});
  Camera& c = MakeCamera({});
  EXPECT_EQ(Camera::main(), &a);
  c.isMain(true);
  EXPECT_EQ(Camera::main(), &c);
  // The mark counts only while the camera is enabled, so the choice falls back to the earliest
  // created one.
  c.enabled(false);
  EXPECT_EQ(Camera::main(), &a);
  // An inactive object rules its camera out just as disabling the component does, in main and in
  // allCameras.
  a.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &b);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b}));
  DestroyImmediate(&b.gameObject());
  // Cameras a and c still exist, but neither is enabled and active, so the result is null.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform

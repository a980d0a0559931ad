// The living room's camera mover on its own, and the touch targets of the
// framing scenes: every button and toggle at least 1.2 world units wide and high.
#include "game/progress/living_room_camera_move.h"

#include <gtest/gtest.h>

#include <string>

#include "content/kit/menu_ui.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "tests/game/living_room/story_world.h"
#include "tests/game/parent/parent_screens.h"

namespace {

using Game::LivingRoomCameraMove;
using Game::Scenes;
using platform::Vec3;
using testing_support::StoryWorld;

TEST(LivingRoomCameraMove, MovesKeepTheOwnDepthAndMoveBackRestoresTheStart) {
  StoryWorld w;
  platform::GameObject& cam = platform::GameObject::Create("Test Camera");
  cam.transform().position({1, 2, -10});
  cam.AddComponent<platform::Camera>().orthographicSize(5);
  auto& mover = cam.AddComponent<LivingRoomCameraMove>();
  EXPECT_EQ(mover._defaultPosition, (Vec3{1, 2, -10}));
  EXPECT_FLOAT_EQ(mover._defaultSize, 5);
  platform::GameObject& point = platform::GameObject::Create("Point");
  point.transform().position({4, -1, 3});

  struct Case {
    const char* name;
    float size;
    Vec3 position;
    float expectedSize;
  };
  const Case cases[] = {
      {"zoom", 3.5f, {4, -1, -10}, 3.5f},
      {"size 0 keeps the size", 0, {4, -1, -10}, 5},
  };
  for (const Case& c : cases) {
    mover.MoveBack();
    w.StepSeconds(0.6f);
    mover.MoveCamera(&point.transform(), c.size);
    w.StepSeconds(0.25f);
    const float half = cam.GetComponent<platform::Camera>()->orthographicSize();
    if (c.size != 0) {
      EXPECT_LT(half, 5) << c.name;
    }
    w.StepSeconds(0.35f);
    EXPECT_EQ(cam.transform().position(), c.position) << c.name;
    EXPECT_FLOAT_EQ(cam.GetComponent<platform::Camera>()->orthographicSize(), c.expectedSize)
        << c.name;
  }
  // A new move replaces a running one.
  mover.MoveCamera(&point.transform(), 3);
  w.StepSeconds(0.2f);
  mover.MoveBack();
  w.StepSeconds(0.6f);
  EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10}));
  EXPECT_FLOAT_EQ(cam.GetComponent<platform::Camera>()->orthographicSize(), 5);
}

void ExpectLargeTargets(platform::Transform& t, int& count) {
  auto& o = t.gameObject();
  if (o.GetComponent<platform::Button>() || o.GetComponent<platform::Toggle>()) {
    ++count;
    if (auto* rect = o.GetComponent<platform::RectTransform>()) {
      const auto c = rect->GetWorldCorners();
      // Screen pixels of a 1920x1080 screen: 108 per world unit.
      EXPECT_GE(c[2].x - c[0].x, content::kit::kMinTouchTarget - 0.5f) << o.name();
      EXPECT_GE(c[2].y - c[0].y, content::kit::kMinTouchTarget - 0.5f) << o.name();
    }
  }
  for (int i = 0; i < t.childCount(); ++i) ExpectLargeTargets(t.GetChild(i), count);
}

TEST(FramingScenes, EveryTouchTargetIsLargeEnoughForSmallFingers) {
  StoryWorld w;
  struct Case {
    Scenes scene;
    const char* canvas;
    const char* open;  // tapped first to show a panel, or null
    int targets;
  };
  const Case cases[] = {
      // Five buttons (the parent button among them), the panel's three toggles
      // and its captions setting, two flags and its close button.
      {Scenes::MainMenu, "Menu Canvas", "Menu Canvas/SafeArea/SettingsButton", 12},
      // The skip button and the ear ("say it again").
      {Scenes::LivingRoom, "Skip Canvas", nullptr, 2},
  };
  for (const Case& c : cases) {
    if (!w.Settled(c.scene)) {
      ASSERT_TRUE(w.SwitchTo(c.scene)) << c.canvas;
    }
    platform::GameObject* canvas = StoryWorld::Find(c.canvas);
    ASSERT_NE(canvas, nullptr) << c.canvas;
    // Show everything that can be shown, then measure.
    if (c.open) {
      w.Tap(c.open);
      w.Step(2);
      // The settings are for grown-ups.
      testing_support::AnswerGate(w);
      w.StepSeconds(0.5f);
    }
    for (auto* o : {StoryWorld::Find("Skip Canvas/SafeArea/SkipButton")})
      if (o) o->SetActive(true);
    int count = 0;
    ExpectLargeTargets(canvas->transform(), count);
    EXPECT_EQ(count, c.targets) << c.canvas;
  }
}

}  // namespace

// The booted engine layer end to end, through the test world.
#include "tests/common/world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace testing_support {
namespace {

using namespace platform;

// Counts the three callbacks separately, so a test can tell a press from its release and from the
// frames held in between.
struct TouchCounter : Component {
  int down = 0, hold = 0, up = 0;
  void OnTouchDown() override { ++down; }
  void OnTouchHold() override { ++hold; }
  void OnTouchUp() override { ++up; }
};

// The target sits off the camera's axis at (2, 1), so a tap hits it only if the point is mapped
// properly through the camera. The scene argument stays unused: objects made while the scene loads
// become its roots, which is how FindRoot finds them later.
void BuildRoom(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.AddComponent<Camera>().isMain(true);
  camera.transform().localPosition({0, 0, -10});
  GameObject& button = GameObject::Create("Target");
  button.transform().localPosition({2, 1, 0});
  button.AddComponent<BoxCollider2D>(Vec2{1.2f, 1.2f});
  button.AddComponent<TouchCounter>();
}

TEST(World, TapsAndDragsReachTheColliderThroughTheMainCamera) {
  World world;
  world.RegisterScene("Room", BuildRoom);
  world.LoadScene("Room");
  auto* target = world.scenes().activeScene()->FindRoot("Target")->GetComponent<TouchCounter>();
  ASSERT_NE(target, nullptr);

  world.TapWorld({2, 1, 0});
  EXPECT_EQ(target->down, 1);
  EXPECT_EQ(target->up, 1);

  world.TapWorld({-3, -3, 0});  // a miss
  EXPECT_EQ(target->down, 1);

  // The drag ends well away from the target, yet up still rises: the release goes to the object
  // that took the press. Counts carry on from the first tap, hence 2.
  world.DragWorld({2, 1, 0}, {-4, 0, 0}, 5);
  EXPECT_EQ(target->down, 2);
  EXPECT_EQ(target->up, 2);
  EXPECT_GE(target->hold, 5);
}

TEST(World, APressOnUiDoesNotReachTheColliderBehindIt) {
  World world;
  world.RegisterScene("Room", [](Scene& scene) {
    BuildRoom(scene);
    GameObject& canvas = GameObject::Create("Canvas");
    RectTransform::Of(canvas);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    GameObject& panel = GameObject::Create("Button", &canvas.transform());
    RectTransform::Of(panel).sizeDelta({400, 400});
    panel.AddComponent<Image>();
    panel.AddComponent<Button>();
  });
  world.LoadScene("Room");
  Scene& room = *world.scenes().activeScene();
  auto* target = room.FindRoot("Target")->GetComponent<TouchCounter>();
  auto* button =
      room.FindRoot("Canvas")->transform().Find("Button")->gameObject().GetComponent<Button>();
  int clicks = 0;
  button->onClick += [&] { ++clicks; };

  // The collider at the screen centre is covered by the button.
  target->transform().localPosition({0, 0, 0});
  world.TapScreen({960, 540});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(target->down, 0);

  // The first tap finds nothing because the target is still at the origin. Once it has moved
  // there, the same point counts, which shows that the earlier zero came from the button covering
  // the collider.
  world.TapWorld({6, -3, 0});  // outside the button: nothing
  target->transform().localPosition({6, -3, 0});
  world.TapWorld({6, -3, 0});
  EXPECT_EQ(target->down, 1);
  EXPECT_EQ(clicks, 1);
}

TEST(World, KeysScreenAndDeviceSettings) {
  WorldOptions options;
  options.profile = Profile::Phone;
  options.screen_width = 2340;
  World world(options);
  EXPECT_EQ(Device::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Device::screenWidth(), 2340);

  bool back = false;
  // GetKeyDown holds for a single frame, so it is sampled inside the frame; the |= keeps a hit
  // even if later frames report false.
  world.engine().AddHandler(FramePhase::Updates,
                            [&] { back |= Input::GetKeyDown(KeyCode::Escape); });
  world.PressBack();
  EXPECT_TRUE(back);

  world.SetScreen(1024, 768);
  world.SetSafeArea({10, 0, 1004, 768});
  world.SetReachability(NetworkReachability::NotReachable);
  // The language is the part before the underscore; territory and encoding are dropped.
  world.SetLocale("ru_RU.UTF-8");
  EXPECT_EQ(Device::screenHeight(), 768);
  EXPECT_FLOAT_EQ(Device::safeArea().x, 10);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(Device::systemLanguage(), "ru");
}

TEST(World, BootsEverySystemAndStepsDeterministicTime) {
  World world;
  EXPECT_NO_FATAL_FAILURE(RoutineScheduler::Get());
  EXPECT_NO_FATAL_FAILURE(TweenManager::Get());
  world.StepSeconds(0.5f);
  EXPECT_NEAR(Time::unscaledTime(), 0.5f, 1e-4);
  // Half a second takes 30 frames, so a step is 1/60 s, and the count starts from zero with the
  // new world.
  EXPECT_EQ(Time::frameCount(), 30);
}

TEST(Platform, SavesPreferencesAtShutdown) {
  std::string dir = (std::filesystem::temp_directory_path() / "brumo-boot-XXXXXX").string();
  // mkdtemp replaces the X's inside the string's own buffer, so paths under dir can be built only
  // after this call.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  PlatformOptions options;
  options.prefs_path = dir + "/prefs.sqlite";
  {
    // The inner scope ends the platform's life before the file is opened again, so the value read
    // below must have come from disk.
    Platform boot(options);
    Prefs::SetInt("Game1", 1);
    boot.engine().Step();
  }
  ASSERT_TRUE(Prefs::Open(options.prefs_path));
  EXPECT_EQ(Prefs::GetInt("Game1"), 1);
  Prefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace testing_support

/*
 * Boots the engine layer over a temporary folder and turns test actions into injected input
 * followed by engine frames. World positions are projected through the main camera and then take
 * the same path as screen positions. Nothing moves between calls: time passes only while a step
 * method runs.
 */
#include "tests/common/world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"

namespace testing_support {

using platform::Vec2;
using platform::Vec3;

World::World(WorldOptions options) {
  // mkdtemp writes the final name over the X's, so it needs a modifiable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "brumo-world-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("World: cannot create a temporary folder");
  temp_dir_ = pattern;
  prefs_path_ = temp_dir_ + "/prefs.sqlite";

  platform::PlatformOptions po;
  po.profile = options.profile;
  po.prefs_path = prefs_path_;
  po.resources_dir = options.resources_dir;
  po.screen_width = options.screen_width;
  po.screen_height = options.screen_height;
  platform_ = std::make_unique<platform::Platform>(po);
  // Nothing of a test run goes to the user's folders.
  platform::Device::SetPersistentDataPath(temp_dir_ + "/data");
  platform::Device::SetTemporaryCachePath(temp_dir_ + "/cache");
  SetLocale(options.locale);
}

World::~World() {
  // The engine layer goes first, while its folder still exists; after Shutdown() this does
  // nothing. The error code keeps a failed removal from throwing out of the destructor.
  platform_.reset();
  std::error_code ec;
  std::filesystem::remove_all(temp_dir_, ec);
}

void World::LoadScene(const std::string& name) {
  // A failed ASSERT leaves this function only, before the step; the calling test goes on unless it
  // checks for the failure.
  ASSERT_TRUE(scenes().LoadScene(name)) << "scene " << name << " is not in the build";
  Step();
}

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine().Step();
}

void World::StepSeconds(float seconds) {
  engine().StepSeconds(seconds);
}

Vec2 World::WorldToScreen(Vec3 world) const {
  platform::Camera* camera = platform::Camera::main();
  EXPECT_NE(camera, nullptr) << "no main camera to aim through";
  if (!camera) return {};
  Vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

void World::TapScreen(Vec2 screen) {
  PressScreen(screen, 0);
}

void World::TapWorld(Vec3 world) {
  TapScreen(WorldToScreen(world));
}

void World::PressScreen(Vec2 screen, int hold_frames) {
  platform::Input::InjectPointerDown(0, screen);
  // The pointer stays down for one frame more than `hold_frames`: a tap (0) lasts one frame, a
  // hold of 5 lasts six.
  Step(1 + hold_frames);
  platform::Input::InjectPointerUp(0, screen);
  Step();
}

void World::DragScreen(Vec2 from, Vec2 to, int frames) {
  if (frames < 1) frames = 1;
  platform::Input::InjectPointerDown(0, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // The last move lands exactly on `to`. From x 0 to 100 in 10 frames, the moves are at 10, 20
    // and so on up to 100, and the drag takes 12 frames with the press and the release.
    platform::Input::InjectPointerMove(0, Vec2::Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
  platform::Input::InjectPointerUp(0, to);
  Step();
}

void World::DragWorld(Vec3 from, Vec3 to, int frames) {
  // Both ends are projected before the press, so a camera that moves during the drag does not bend
  // its path.
  DragScreen(WorldToScreen(from), WorldToScreen(to), frames);
}

void World::PressKey(platform::KeyCode key) {
  platform::Input::InjectKey(key, true);
  // A frame between the two events keeps the press and the release from falling into the same one.
  Step();
  platform::Input::InjectKey(key, false);
  Step();
}

void World::SetScreen(int width, int height) {
  platform::Device::SetScreenSize(width, height);
}

void World::SetSafeArea(platform::Rect area) {
  platform::Device::SetSafeArea(area);
}

void World::SetReachability(platform::NetworkReachability reachability) {
  platform::Device::SetInternetReachability(reachability);
}

void World::SetLocale(const std::string& locale) {
  platform::Device::SetSystemLanguage(locale);
}

}  // namespace testing_support

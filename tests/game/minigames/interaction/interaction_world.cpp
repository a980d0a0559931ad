/*
 * Runs a one-scene world and turns world positions into finger input for it. The constructor wraps
 * the test's builder behind a main camera, switches to the scene and waits out the fade. Each
 * gesture converts its point through that camera, injects it for finger 0 and steps a frame, so
 * the game has handled it on return. The last screen point is kept between calls, so Down must
 * come before MoveTo and Up.
 */
#include "tests/game/minigames/interaction/interaction_world.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"

namespace testing_support {

namespace {

void BuildScene(platform::Scene& scene, const std::function<void(platform::Scene&)>& build) {
  platform::GameObject& camera = platform::GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, -10});
  auto& cam = camera.AddComponent<platform::Camera>();
  cam.orthographicSize(5);
  cam.isMain(true);
  build(scene);
}

platform::Vec2 ScreenOf(platform::Vec3 world) {
  const platform::Vec3 p = platform::Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

}  // namespace

InteractionWorld::InteractionWorld(std::function<void(platform::Scene&)> build)
    : MinigameWorld(
          {{"Game1", [build = std::move(build)](platform::Scene& s) { BuildScene(s, build); }}}) {
  EXPECT_TRUE(SwitchTo(Game::Scenes::Game1));
  // The fade screen takes touches until it has faded out completely.
  StepSeconds(1);
}

// A reference cannot express a missing object, so the failure is recorded and the process aborted.
platform::GameObject& InteractionWorld::Find(const std::string& name) {
  platform::Scene* scene = platform::SceneManager::Get().activeScene();
  platform::GameObject* o = scene ? scene->FindRoot(name) : nullptr;
  if (!o) {
    ADD_FAILURE() << "no object " << name;
    std::abort();
  }
  return *o;
}

void InteractionWorld::Down(platform::Vec3 at) {
  finger_ = ScreenOf(at);
  platform::Input::InjectPointerDown(0, finger_);
  Step();
}

void InteractionWorld::MoveTo(platform::Vec3 to, int frames) {
  const platform::Vec2 from = finger_;
  const platform::Vec2 end = ScreenOf(to);
  // Counting from 1 makes the last frame land exactly on the end point.
  for (int i = 1; i <= frames; ++i) {
    finger_ = platform::Vec2::Lerp(from, end, static_cast<float>(i) / frames);
    platform::Input::InjectPointerMove(0, finger_);
    Step();
  }
}

void InteractionWorld::Up() {
  platform::Input::InjectPointerUp(0, finger_);
  Step();
}

void InteractionWorld::Drag(platform::Vec3 from, platform::Vec3 to, int frames, int hold) {
  Down(from);
  MoveTo(to, frames);
  Step(hold);
  Up();
}

}  // namespace testing_support

#include "content/scenes/main_menu.h"

#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

constexpr float kCameraZ = -10.0f;
constexpr float kCameraSize = 5.0f;

}  // namespace

void BuildMainMenu(platform::Scene& scene) {
  platform::GameObject& camera = platform::GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, kCameraZ});
  camera.AddComponent<platform::Camera>().orthographicSize(kCameraSize);
}

}  // namespace content

#include "content/scenes/init_scene.h"

#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

constexpr float kCameraZ = -10.0f;

}  // namespace

void BuildInitScene(platform::Scene& scene) {
  platform::GameObject& camera = platform::GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, kCameraZ});
}

}  // namespace content

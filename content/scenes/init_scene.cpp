/*
 * Creates one object named as the main camera and sets it at the kit's camera depth, adding no
 * component itself.
 */
#include "content/scenes/init_scene.h"

#include "content/kit/scene_camera.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"

namespace content {

void BuildInitScene(platform::Scene& scene) {
  platform::GameObject& camera = platform::GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, kit::kCameraZ});
}

}  // namespace content

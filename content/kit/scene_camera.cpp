/*
 * Creates a scene's main camera object, sets its view and returns the camera component.
 */
#include "content/kit/scene_camera.h"

#include "platform/object/game_object.h"

namespace content::kit {

platform::Camera& MakeMainCamera(platform::Scene& scene, platform::Color background) {
  platform::GameObject& o = platform::GameObject::Create("Main Camera", scene);
  // Stands back along z, so that sprites at z 0 lie before the camera.
  o.transform().localPosition({0, 0, kCameraZ});
  auto& camera = o.AddComponent<platform::Camera>();
  camera.isMain(true);
  camera.orthographicSize(kCameraSize);
  camera.backgroundColor(background);
  return camera;
}

}  // namespace content::kit

#include "content/build_scenes.h"

#include "content/scenes/init_scene.h"
#include "platform/scene/scene_manager.h"

namespace content {

void RegisterBuildScenes(platform::SceneManager& scenes) {
  scenes.Register("InitScene", BuildInitScene);
}

}  // namespace content

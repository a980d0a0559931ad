#include "content/build_scenes.h"

#include "content/build_templates.h"
#include "content/scenes/characters.h"
#include "content/scenes/init_scene.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/sample.h"
#include "platform/scene/scene_manager.h"

namespace content {

void RegisterBuildScenes(platform::SceneManager& scenes) {
  scenes.Register("InitScene", BuildInitScene);
  scenes.Register("MainMenu", BuildMainMenu);
  scenes.Register("Sample", BuildSample);
  scenes.Register("Characters", BuildCharacters);
  // The templates the scenes and the framework instantiate.
  RegisterTemplates();
}

}  // namespace content

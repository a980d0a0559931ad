/*
 * Fills the scene manager with name and builder pairs, then registers the object templates and
 * installs the parent gate. Only the builder functions are handed over here; none is called by
 * this code, so a scene's contents come from its own Build function. One call sets up all three,
 * and the scenes rely on the templates being there when they instantiate them.
 */
#include "content/build_scenes.h"

#include "content/build_templates.h"
#include "content/kit/parent_gate.h"
#include "content/scenes/characters.h"
#include "content/scenes/game1.h"
#include "content/scenes/game10.h"
#include "content/scenes/game11.h"
#include "content/scenes/game12.h"
#include "content/scenes/game13.h"
#include "content/scenes/game2.h"
#include "content/scenes/game3.h"
#include "content/scenes/game4.h"
#include "content/scenes/game5.h"
#include "content/scenes/game6.h"
#include "content/scenes/game7.h"
#include "content/scenes/game8.h"
#include "content/scenes/game9.h"
#include "content/scenes/goodbye.h"
#include "content/scenes/ho_game.h"
#include "content/scenes/init_scene.h"
#include "content/scenes/living_room.h"
#include "content/scenes/living_room_end.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/map.h"
#include "content/scenes/rate_me_scene.h"
#include "content/scenes/sample.h"
#include "platform/scene/scene_manager.h"

namespace content {

void RegisterBuildScenes(platform::SceneManager& scenes) {
  // The order of these calls is the build order, so a line put in the middle shifts the index of
  // each scene after it. Counting from 0, Map is 2, Game1 is 9 and Goodbye is 22. Add new scenes
  // with that in mind.
  scenes.Register("InitScene", BuildInitScene);
  scenes.Register("MainMenu", BuildMainMenu);
  scenes.Register("Map", BuildMap);
  scenes.Register("LivingRoom", BuildLivingRoom);
  scenes.Register("LivingRoomEnd", BuildLivingRoomEnd);
  scenes.Register("Sample", BuildSample);
  scenes.Register("Characters", BuildCharacters);
  scenes.Register("HOGame", BuildHOGame);
  scenes.Register("RateMeScene", BuildRateMeScene);
  scenes.Register("Game1", BuildGame1);
  scenes.Register("Game2", BuildGame2);
  scenes.Register("Game3", BuildGame3);
  scenes.Register("Game4", BuildGame4);
  scenes.Register("Game5", BuildGame5);
  scenes.Register("Game6", BuildGame6);
  scenes.Register("Game7", BuildGame7);
  scenes.Register("Game8", BuildGame8);
  scenes.Register("Game9", BuildGame9);
  scenes.Register("Game10", BuildGame10);
  scenes.Register("Game11", BuildGame11);
  scenes.Register("Game12", BuildGame12);
  scenes.Register("Game13", BuildGame13);
  scenes.Register("Goodbye", BuildGoodbye);
  // The templates the scenes and the framework instantiate.
  RegisterTemplates();
  // Everything for grown-ups asks this gate first.
  kit::InstallParentGate();
}

}  // namespace content

// MapBackKey: the map's back key. It closes the hidden-object panel when the
// panel is open (as its close button does); otherwise it goes back to the
// main menu like any SwitchBackToScene.
#pragma once

#include "game/progress/map_additional.h"
#include "game/switch_back_to_scene.h"
#include "platform/object/ref.h"

namespace Game {

class MapBackKey : public SwitchBackToScene {
 public:
  platform::Ref<MapAdditional> panel;

  MapBackKey() { target_scene = Scenes::MainMenu; }

 protected:
  void OnKey(platform::KeyCode key) override;
};

}  // namespace Game

// MainMenuManger: the main menu's play buttons.
//
// A play button stores the chosen game mode (the analytics manager's shared
// `game_mode`, which the hints and drag placement read) and leaves the menu:
// for the map once the menu's marker level `_scene` has been completed, else
// for the living-room introduction, so a new player always sees the story
// first. The menu's scene holds one of these; its buttons call `PlayGame`
// (or `SwitchToMap`). Creating it applies the framework's unlock-progress
// switch to the record.
#pragma once

#include "game/scenes.h"
#include "platform/object/component.h"

namespace Game {

class MainMenuManger : public platform::Component {
 public:
  // Its completion means that the introduction has been seen.
  Scenes _scene = Scenes::Game2;

  void Awake() override;

  // Button sound, game mode, then the switch of SwitchToMap.
  void PlayGame(int gameMode);
  // The map when SceneIsOpen(), else the living room (default fade); no
  // sound, the game mode untouched.
  void SwitchToMap();
  bool SceneIsOpen() const;
};

}  // namespace Game

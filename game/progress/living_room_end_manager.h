// LivingRoomEndManager: the end scene after the last level. Mother, seated,
// gets her toy back: the children look at her, she says her line, and the
// scene returns to the map 2.8 s after the line ends. The steps are
// QDOVirtual delayed calls (killed with the scene).
#pragma once

#include "game/minigames/framework/a_game_manager.h"

namespace Game {

class LivingRoomEndManager : public AGameManager {
 public:
  void Start() override;
  void Tutorial_Intro() override;
};

}  // namespace Game

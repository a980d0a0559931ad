#include "game/progress/map_controller.h"

#include "game/progress/game_progress.h"

namespace Game {

void MapController::SaveCurrentLevel() {
  if (GameProgress::RecordCurrentScene()) _buildWay = true;
}

}  // namespace Game

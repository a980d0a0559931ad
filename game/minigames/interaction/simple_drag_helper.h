// SimpleDragHelper: the hint item of one draggable. A drag in progress
// restarts its countdown at every hold frame; the drop stops it (with a joy
// line from Brumo when asked); acting for the player places the object
// (`SimpleDragController::DoInstadePlayer`).
#pragma once

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/minigames/interaction/simple_drag_controller.h"

namespace Game {

class SimpleDragHelper : public AHelperItem {
 public:
  // Default: the controller on its own object.
  platform::Ref<SimpleDragController> _dragController;
  platform::Ref<Characters::BrumoCharactersManager> _characters;
  bool _joyOnDrop = false;

  platform::Ref<SimpleDragController> DragController() const { return _dragController; }
  void DragController(platform::Ref<SimpleDragController> c) { _dragController = c; }

  bool CanActive() const override { return _dragController && _dragController->IsActive; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnShowTip() override;
  void OnDoInstadePlayer() override;
  void DragComplete();
  void PlayerIsActive();
};

}  // namespace Game

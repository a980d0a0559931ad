// StickController: the stick of game 1 that Brumo, standing on the bucket,
// needs to reach the gate's lock. While dragged it is drawn among the
// characters; at rest it lies on the default layer. Once dropped on its
// place Brumo takes it in his left hand, and only then is the drop told.
#pragma once

#include <string>

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game1 {

class StickController : public SimpleDragController {
 public:
  static inline const std::string drag_sorting_layer = "Character";
  static constexpr int drag_sorting_order = 11;
  static inline const std::string rest_sorting_layer = "Default";
  static constexpr int rest_sorting_order = 0;

  // Default: its own renderer.
  platform::Ref<platform::SpriteRenderer> _spriteRenderer;
  platform::Ref<Characters::BrumoCharactersManager> _characters;

  void Awake() override;
  void CheckDragStart() override;
  // Every drag's end, a miss as well as a drop.
  void CheckDragEnd(bool success) override;
  // Brumo takes the stick, then `DragComplete` is raised.
  void OnDragComplete() override;

 private:
  void SetLayer(const std::string& layer, int order);
};

}  // namespace Game::Game1

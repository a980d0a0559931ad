// ChestController: the small chest in game 5's cupboard, holding the key. It
// opens and shuts on a tap like any lid; opening it enables the animator of
// its contents, which throws the key out. The key stays still (not
// draggable) until the script's key step.
#pragma once

#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/base/math.h"
#include "platform/object/ref.h"
#include "platform/render/animator.h"

namespace Game::Game5 {

class ChestController : public OpenThingByTouch {
 public:
  static constexpr float key_show_duration = 0.2f;

  platform::Ref<SimpleDragController> _keyController;
  // Disabled until the chest first opens; enabling it plays the drop.
  platform::Ref<platform::Animator> _contentDropAnimator;
  // The key's local x and y at creation.
  platform::Vec2 _keyDefaultPosition;

  void Awake() override;
  // Enables the contents' animator, whatever `active` says: the contents
  // only ever come out.
  void SetChestContentActive(bool active);

 protected:
  void OnOpen() override;
};

}  // namespace Game::Game5

// Game3CloudHint: a bubble picturing several draggables; each picture goes
// away when its draggable has been placed. A picture matches a draggable by
// the name of the draggable's scene object (all pictures of that name).
//
// The draggables are listed through `DragObject::Of(controller)`: any
// controller with a `DragComplete` event taking listeners of no argument and
// a scene object (the interaction layer's drag controllers). The completion
// handlers are never unsubscribed; each holds handles only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace Game {

class Game3CloudHint : public platform::Component {
 public:
  struct DragObject {
    platform::Ref<platform::GameObject> object;
    // Adds a listener to the draggable's completion event (if it still exists).
    std::function<void(platform::Delegate<void()>)> subscribe;

    template <class Drag>
    static DragObject Of(Drag& drag) {
      platform::Ref<Drag> ref(drag);
      return {platform::Ref<platform::GameObject>(drag.gameObject()),
              [ref](platform::Delegate<void()> listener) {
                if (ref) ref->DragComplete += std::move(listener);
              }};
    }
  };

  std::vector<DragObject> _dragObjects;
  std::vector<platform::Ref<platform::GameObject>> _hintObjects;

  void OnEnable() override;
  // Deactivates every hint object named like `dragObject`.
  void HideItem(const platform::GameObject& dragObject);
  void HideItem(const std::string& name);
};

}  // namespace Game

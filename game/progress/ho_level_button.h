// HOLevelButton: one hidden-object level in the map's panel. A press stores
// the choice in `HOManager` (which list, which level `id`) and switches to
// the hidden-object scene with the default fade.
#pragma once

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Game {

class HOLevelButton : public platform::Component {
 public:
  int _levelId = 0;
  bool _takeFromScroll = false;
  platform::Ref<platform::GameObject> _lock;
  // The image of the button's first child.
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Button> _button;

  void Awake() override;
  // Shows the level open and listens to the button.
  void Start() override;
  void OnDestroy() override;

  void SetHOLevel();
};

}  // namespace Game

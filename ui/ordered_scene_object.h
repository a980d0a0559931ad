// A scene object that takes part in the ordered views: it registers at the
// next order when enabled and leaves when disabled or destroyed, until the
// manager first changes its visibility. From then on (`ignoreNext`) the
// manager alone activates and deactivates it, and its own enable and disable
// no longer register or unregister it; destroying it still does.
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "ui/i_ordered_view.h"

namespace Kelto {

class OrderedSceneObject : public platform::Component, public IOrderedView {
 public:
  bool ignoreNext = false;
  // Scene events: listeners set by the scene.
  platform::Event<> OnShown;
  platform::Event<> OnHide;

  void OnVisibilityChanged(bool visible) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Kelto

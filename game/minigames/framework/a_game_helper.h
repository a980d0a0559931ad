// AGameHelper: a mini-game's hint coordinator. Each game derives its own
// helper holding that game's helper items; the manager hands the item of the
// current stage to `InitiateHelperItem`, and player activity restarts that
// item's countdown and hides its tip.
#pragma once

#include "game/minigames/framework/a_helper_item.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game {

class AGameHelper : public platform::Component {
 public:
  // The item counting now (the last one initiated).
  platform::Ref<AHelperItem> currentHelper;

  // Listens to PlayerActivity while enabled.
  void OnEnable() override;
  void OnDisable() override;
  // Makes `item` current and starts its countdown. The previous current item
  // is left as it is: it keeps counting if it was active.
  virtual void InitiateHelperItem(platform::Ref<AHelperItem> item);

  // Player activity: restart the current item's countdown, hide its tip.
  void TouchDownHelper();
};

}  // namespace Game

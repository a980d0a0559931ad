// HintHand: the hint button's pointing hand. `PointAt` shows `hand` (a
// child picture, inactive until then) over a hinted item for kShowSeconds,
// following the item while the wall scrolls; it hides at once when the item
// goes (found, flown away).
#pragma once

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game {

class HintHand : public platform::Component {
 public:
  static constexpr float kShowSeconds = 3;

  platform::Ref<platform::GameObject> hand;

  void PointAt(platform::Transform& item);
  bool IsShowing() const { return hand && hand->activeSelf(); }
  void LateUpdate() override;

 private:
  void Follow();

  platform::Ref<platform::Transform> target_;
  float until_ = 0;
};

}  // namespace Game

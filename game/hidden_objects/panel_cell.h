#pragma once

#include <functional>

#include "game/hidden_objects/ho_type.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

// One cell of the top panel of a scrolling level: the picture of one kind of
// item and how many of that kind are still to find. The icon's colour in the
// template is the not-yet-found look; the first find tints it white for good.
class PanelCell : public platform::Component {
 public:
  HOType type = HOType::Empty;
  platform::Ref<platform::Text> _textCounter;
  platform::Ref<platform::Image> _hoImage;
  // Items of this kind still to find. Not clamped: it may reach 0 and below.
  int counterValue = 0;

  void SetImage(platform::SpritePtr sprite);
  // Stores the value and shows it.
  void SetCounterValue(int value);
  void UpdateCounter();
  void CounterDecrement();
  // Tints the icon white and punches the cell; `callback` runs at the end.
  // A call while the previous one still plays completes the previous first
  // (its callback runs), so the punch never starts from a squeezed scale.
  void UnfadeShadow(std::function<void()> callback);

  void OnDestroy() override;

 private:
  platform::Sequence unfade_;
};

}  // namespace Game

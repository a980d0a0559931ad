#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Game {

// The progress bar of a static level: "found/total" in a text and on a
// slider, next to the icon of the one kind of item to collect. The icon is
// also where found items fly to (`GetIconPosition`).
class ProgressIndicator : public platform::Component {
 public:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Text> _text;
  platform::Ref<platform::Slider> _slider;
  int _countForFind = 0;
  int _counter = 0;

  // Stores the count, shows the icon with a few squeezes, sizes the slider to
  // the count and shows the score.
  void Init(int countForFind, platform::SpritePtr sprite);
  // Also resizes the slider and shows the new total at once.
  void SetCountForFind(int countForFind);
  void UpdateScore();
  // Never beyond `_countForFind`.
  void IncrementScore();
  platform::Vec3 GetIconPosition() const;

  void OnDestroy() override;

 private:
  platform::Tween icon_punch_;
};

}  // namespace Game

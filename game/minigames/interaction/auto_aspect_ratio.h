// AutoAspectRatio: stretches scene objects (a backdrop, a floor) sideways to
// the screen's aspect. The scenes are drawn for 16:9; the ratio is the
// screen's width over a 16:9 width of the same height, plus 0.02 so that no
// seam shows at the edges (so 1.02 on a 16:9 screen). Every entry gets the
// first entry's x scale times the ratio, whatever its own was.
#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game {

class AutoAspectRatio : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> _transformsToResize;

  void Start() override;
  void Scale();
  // The ratio times `etalonX`; the ratio is 1 while the screen has no size.
  float GetScaleRatio(float etalonX) const;

 private:
  static double Ratio();
};

}  // namespace Game

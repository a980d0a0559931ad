// Places a world object at an edge or the centre of the screen's safe area
// (the part no cut-out or system bar covers), converted to world points by
// the main camera; without `relativeSafeArea` the camera's whole view is the
// reference, as for `Alignment`. Applied once, like `Alignment`.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/render/camera.h"

namespace Kelto {

class SafeAreaAlignment : public platform::Component {
 public:
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };

  bool awakeApply = true;
  bool relativeSafeArea = true;
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void Awake() override;
  void Start() override;

  void SetAlignment();
  static platform::Vec3 CalculatePosition(const platform::Camera* mainCamera, hAlignment horizontal,
                                          vAlignment vertical, platform::Vec3 position,
                                          float xOffset, float yOffset, bool relativeSafeArea);
};

}  // namespace Kelto

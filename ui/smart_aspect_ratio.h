// Chooses the main camera's zoom from the screen's aspect ratio, once, when
// created on the camera's object; then removes itself (unless the screen
// already has the default ratio, in which case it stays and does nothing).
//
// Each `Aspect` entry says how much of the default (16:9) width to keep
// visible on screens at least as wide as x:y: type 0 leaves the camera alone,
// 2 keeps the whole default width, 1 goes half way. The first entry, in
// table order, whose ratio (cut to two decimals) the screen's rounded ratio
// reaches is taken.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/component.h"

namespace Kelto {

class SmartAspectRatio : public platform::Component {
 public:
  struct Aspect {
    int32_t x = 0;
    int32_t y = 0;
    float type = 0;
  };

  static std::vector<Aspect> DefaultAspects();

  int defaultAspectX = 16;
  int defaultAspectY = 9;
  std::vector<Aspect> aspects = DefaultAspects();

  void Awake() override;

  // size × d / ((d − aspect) × (1 − fraction / 2) + aspect).
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);
  // The entry the screen ratio `r` selects; nullptr when none does.
  static const Aspect* Choose(const std::vector<Aspect>& aspects, float r);

  // Whether the component ran its adjustment (false while it stays idle).
  bool applied() const { return applied_; }

 private:
  bool applied_ = false;
};

}  // namespace Kelto

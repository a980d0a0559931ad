/*
 * Keeps the fill origin a valid index for the fill method, whichever of the two is set last.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace platform {

namespace {
int OriginCount(Image::FillMethod m) {
  switch (m) {
    case Image::FillMethod::Horizontal:
    case Image::FillMethod::Vertical:
      return 2;
    default:
      return 4;
  }
}
}  // namespace

void Image::fillMethod(FillMethod m) {
  fill_method_ = m;
  // Going from Radial360 to Horizontal turns origin 3 into 1.
  fill_origin_ = std::clamp(fill_origin_, 0, OriginCount(m) - 1);
}

void Image::fillOrigin(int origin) {
  fill_origin_ = std::clamp(origin, 0, OriginCount(fill_method_) - 1);
}

}  // namespace platform

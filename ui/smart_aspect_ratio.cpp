/*
 * Rescales an orthographic camera once for screens whose shape differs from the default. Awake
 * works out the ratio of the longer side to the shorter, Choose picks a table entry for it, and
 * SizeForAspect turns the entry's type into a new size.
 */
#include "ui/smart_aspect_ratio.h"

#include <cmath>

#include "platform/base/math.h"
#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"

namespace Kelto {

std::vector<SmartAspectRatio::Aspect> SmartAspectRatio::DefaultAspects() {
  // Choose takes the first match, so the entries go from the widest ratio to the narrowest; with
  // 4:3 in front, every wider screen would stop there.
  return {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
          {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction,
                                      float default_aspect) {
  // With size 5, aspect 1.6 and default 16:9, fraction 0 gives 5, fraction 1 about 5.26 and
  // fraction 2 about 5.56.
  return size * default_aspect / ((default_aspect - aspect) * (1 - fraction / 2) + aspect);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::Choose(const std::vector<Aspect>& aspects,
                                                         float r) {
  // Halves go to even (the default rounding mode), as the table was tuned with.
  const float rounded = std::nearbyint(r * 100.0f) / 100.0f;
  for (const Aspect& a : aspects) {
    if (a.y == 0) continue;  // an empty entry would divide by zero
    // A 2340 x 1080 screen rounds to 2.17 and so reaches 13:6, which is cut to 2.16.
    const float e = std::floor(static_cast<float>(a.x) / static_cast<float>(a.y) * 100.0f) / 100.0f;
    if (rounded > e || platform::mathf::Approximately(rounded, e)) return &a;
  }
  return nullptr;
}

void SmartAspectRatio::Awake() {
  const float w = static_cast<float>(platform::Device::screenWidth());
  const float h = static_cast<float>(platform::Device::screenHeight());
  if (w < 1 || h < 1 || defaultAspectX <= 0 || defaultAspectY <= 0) {
    platform::Destroy(this);
    return;
  }
  float r, d;
  if (h < w) {
    r = w / h;
    d = static_cast<float>(defaultAspectX) / static_cast<float>(defaultAspectY);
  } else {
    r = h / w;
    d = static_cast<float>(defaultAspectY) / static_cast<float>(defaultAspectX);
  }
  if (platform::mathf::Approximately(r, d)) return;
  // Set even when the camera is then left alone, because no entry matched or its type is 0.
  applied_ = true;
  const Aspect* chosen = Choose(aspects, r);
  auto* cam = gameObject().GetComponent<platform::Camera>();
  if (chosen && chosen->type != 0 && cam) {
    cam->orthographicSize(SizeForAspect(cam->orthographicSize(), cam->aspect(), chosen->type, d));
  }
  platform::Destroy(this);
}

}  // namespace Kelto

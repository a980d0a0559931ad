#include "platform/base/math.h"

#include <cmath>

namespace platform {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 e) {
  // Most turns are about z alone. A turn by +0 is exactly the identity, so
  // it goes without its sine and cosine; -0 is not (its zeros are negative).
  auto turn = [](float degrees, Vec3 axis) {
    return degrees == 0 && !std::signbit(degrees) ? Quat{} : AngleAxis(degrees, axis);
  };
  // z first, then x, then y: q = qy * qx * qz.
  return turn(e.y, {0, 1, 0}) * turn(e.x, {1, 0, 0}) * turn(e.z, {0, 0, 1});
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler() for the y * x * z order.
  float sinx = 2.0f * (w * x - y * z);
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinx) > 0.9999f) {
    // Gimbal lock: fold z into y.
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinx) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  auto pos = [](float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
  };
  return {pos(ex), pos(ey), pos(ez)};
}

}  // namespace platform

// Small value types of the engine: vectors, colours, rotations and rectangles.
// Angles are in degrees throughout, as the scene data and the game speak them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Tolerance of the approximate comparisons (vectors, colours, floats).
inline constexpr float kEpsilon = 1e-5f;

namespace mathf {
inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline bool Approximately(float a, float b) {
  // The tolerance is relative with a floor: near 1000 it is about 0.001, and for magnitudes up to
  // 1 it stays at 1e-6, so values close to zero can still match.
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Moves `current` toward `target` by at most `max_delta`.
inline float MoveTowards(float current, float target, float max_delta) {
  // Landing on the target when it is within reach prevents overshoot: from 0 to 10 in steps of 3
  // gives 3, 6, 9, 10. A negative step moves away from the target.
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}
// Wraps an angle into (-180, 180].
inline float WrapAngle(float degrees) {
  // fmod keeps the sign and leaves a value inside (-360, 360), so one correction is enough: 270
  // becomes -90, and -180 becomes 180 because the lower end is excluded.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
// Signed shortest difference from `from` to `to` in degrees.
inline float DeltaAngle(float from, float to) {
  // From 350 to 10 the raw difference is -340, which wraps to 20, the short way round.
  return WrapAngle(to - from);
}
}  // namespace mathf

// A plain 2D value. The operators return new values, and the compound forms are built on them, so
// each formula stands in one place.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  Vec2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison per component; results of arithmetic need a tolerance instead.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; compare it with a squared limit.
  constexpr float SqrLength() const { return x * x + y * y; }
  Vec2 Normalized() const {
    float l = Length();
    // A vector no longer than kEpsilon gives zero rather than a division by almost nothing, so
    // callers must expect a result without unit length.
    return l > kEpsilon ? *this / l : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
  return v * s;
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vec2 be passed wherever a Vec3 is wanted, with z = 0. The way back is explicit because
  // it drops z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's
  constexpr explicit operator Vec2() const { return {x, y}; }
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float l = Length();
    return l > kEpsilon ? *this / l : Vec3{};
  }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    // The order of the operands sets the sign: x cross y gives +z, y cross x gives -z.
    // Quat::Rotate depends on this.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // The engine's approximate equality: the difference is shorter than 1e-5.
  static bool Approximately(Vec3 a, Vec3 b) { return (a - b).SqrLength() < 1e-10f; }
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float max_delta) {
    Vec3 d = target - current;
    float len = d.Length();
    // The second test matters when max_delta is smaller than a tiny distance: it avoids dividing
    // by a length near zero.
    if (len <= max_delta || len < kEpsilon) return target;
    return current + d / len * max_delta;
  }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

struct Color {
  // A default colour is opaque white, the neutral value for multiplying, not the transparent
  // Clear().
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0xRRGGBB and an alpha in [0, 1].
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Each byte is shifted down, masked and scaled: 0xFF8000 gives r = 1, g = 128/255 (about
    // 0.502), b = 0. Bits above the lower 24 are ignored.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }
  // Arithmetic covers alpha too and does not clamp, so a sum can leave [0, 1].
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A rotation. The scene speaks Euler angles in degrees (applied z, then x, then
// y, as the engine the content was designed for); quaternions compose them.
struct Quat {
  // The default is the identity rotation, not an all-zero quaternion.
  float x = 0, y = 0, z = 0, w = 1;
  static Quat Euler(Vec3 degrees);
  static Quat AngleAxis(float degrees, Vec3 axis);
  Vec3 ToEuler() const;  // each angle in [0, 360)
  // The product turns by `o` first and then by this one, so a parent's rotation goes on the left.
  // Swapping the operands generally gives another rotation.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 Rotate(Vec3 v) const;
  // Negating the vector part inverts only a unit quaternion; there is no division by the squared
  // length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // Compares components, so q and -q count as different although they turn vectors alike.
  bool operator==(const Quat&) const = default;
};

// Axis-aligned rectangle given by its minimum corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  // The maximum is derived from the size, so moving x shifts the whole rectangle. With a negative
  // width it lies below xMin and Contains is false for every point.
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr bool Contains(Vec2 p) const {
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned bounds given by centre and half extents, as renderers report them.
struct Bounds {
  Vec3 center;
  Vec3 extents;
  constexpr Vec3 min() const { return center - extents; }
  constexpr Vec3 max() const { return center + extents; }
  // Extents are half sizes: extents of 2 on an axis span 4.
  constexpr Vec3 size() const { return extents * 2; }
  constexpr bool Contains(Vec3 p) const {
    // Only x and y are compared, edges included; the point's depth plays no part.
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
           p.y >= center.y - extents.y && p.y <= center.y + extents.y;
  }
};

}  // namespace platform

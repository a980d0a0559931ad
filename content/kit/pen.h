// A pen for the kit's procedural pictures: it paints in units of its own
// (y up) mapped onto a picture, parts filled lighter at their top and
// outlined in the house's dark brown, details flat.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/pictures.h"
#include "platform/base/math.h"
#include "platform/render/picture.h"

namespace content::kit {

class Pen {
 public:
  // Unit (0, 0) at `origin` pixels, one unit `scale` pixels; parts get
  // outlines of `line` pixels and blend toward white by `shine` at the top.
  Pen(platform::Picture& p, platform::Vec2 origin, float scale, float line, float shine)
      : p_(p), o_(origin), s_(scale), line_(line), shine_(shine) {}

  platform::Vec2 At(float x, float y) const { return {o_.x + x * s_, o_.y + y * s_}; }
  float Len(float v) const { return v * s_; }

  void Part(const platform::Shape& shape, platform::Color c) { Part(shape, c, shine_, line_); }
  void Part(const platform::Shape& shape, platform::Color c, float shine) {
    Part(shape, c, shine, line_);
  }
  void Part(const platform::Shape& shape, platform::Color c, float shine, float line) {
    const platform::Rect b = shape.bounds();
    p_.FillAndOutline(
        shape,
        platform::Paint::Linear({0, b.y}, {0, b.yMax()}, c,
                                platform::Color::Lerp(c, platform::Color::White(), shine)),
        line, palette::kOutline);
  }
  void Part(const platform::Shape& shape, const platform::Paint& paint) {
    p_.FillAndOutline(shape, paint, line_, palette::kOutline);
  }
  void Flat(const platform::Shape& shape, const platform::Paint& paint) { p_.Fill(shape, paint); }
  void Line(const platform::Shape& shape) { Line(shape, line_); }
  void Line(const platform::Shape& shape, float line) {
    p_.Outline(shape, line, palette::kOutline);
  }
  // Offset and softness in pixels.
  void Shadow(const platform::Shape& shape, platform::Vec2 offset, float softness,
              platform::Color color) {
    p_.Shadow(shape, offset, softness, color);
  }
  // A soft highlight, so round things read as round.
  void Shine(float x, float y, float rx, float ry, float alpha) {
    p_.Fill(Ellipse(x, y, rx, ry), platform::Color::White().WithAlpha(alpha));
  }

  platform::Shape Circle(float x, float y, float r) const {
    return platform::Shape::Circle(At(x, y), Len(r));
  }
  platform::Shape Ellipse(float x, float y, float rx, float ry) const {
    return platform::Shape::Ellipse(At(x, y), {Len(rx), Len(ry)});
  }
  // Corner at (x, y).
  platform::Shape Box(float x, float y, float w, float h, float r) const {
    const platform::Vec2 a = At(x, y);
    return platform::Shape::RoundedRect({a.x, a.y, Len(w), Len(h)}, Len(r));
  }
  platform::Shape Centered(float cx, float cy, float w, float h, float r) const {
    return Box(cx - w / 2, cy - h / 2, w, h, r);
  }
  platform::Shape Poly(const std::vector<platform::Vec2>& units) const {
    std::vector<platform::Vec2> pts;
    pts.reserve(units.size());
    for (platform::Vec2 u : units) pts.push_back(At(u.x, u.y));
    return platform::Shape::Polygon(std::move(pts));
  }
  platform::Shape Star(float x, float y, int points, float outer, float inner) const {
    return platform::Shape::Star(At(x, y), points, Len(outer), Len(inner));
  }
  // An ellipse turned by `degrees` counter-clockwise.
  platform::Shape Tilted(float x, float y, float rx, float ry, float degrees) const {
    constexpr int kSteps = 32;
    const float t = degrees * platform::kPi / 180;
    std::vector<platform::Vec2> pts;
    for (int i = 0; i < kSteps; ++i) {
      const float a = 2 * platform::kPi * static_cast<float>(i) / kSteps;
      const float ex = rx * std::cos(a), ey = ry * std::sin(a);
      pts.push_back(
          At(x + ex * std::cos(t) - ey * std::sin(t), y + ex * std::sin(t) + ey * std::cos(t)));
    }
    return platform::Shape::Polygon(std::move(pts));
  }
  // A straight stroke of half-width `r` with square ends.
  platform::Shape Bar(platform::Vec2 a, platform::Vec2 b, float r) const {
    const platform::Vec2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const platform::Vec2 n =
        len > 0 ? platform::Vec2{-d.y / len * r, d.x / len * r} : platform::Vec2{};
    return Poly({a + n, b + n, b - n, a - n});
  }
  // A stroke of radius `r` from a to b with round ends.
  platform::Shape Capsule(float ax, float ay, float bx, float by, float r) const {
    constexpr int kSteps = 12;
    const float base = std::atan2(by - ay, bx - ax);
    std::vector<platform::Vec2> pts;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = base - platform::kPi / 2 + platform::kPi * static_cast<float>(i) / kSteps;
      pts.push_back(At(bx + r * std::cos(a), by + r * std::sin(a)));
    }
    for (int i = 0; i <= kSteps; ++i) {
      const float a = base + platform::kPi / 2 + platform::kPi * static_cast<float>(i) / kSteps;
      pts.push_back(At(ax + r * std::cos(a), ay + r * std::sin(a)));
    }
    return platform::Shape::Polygon(std::move(pts));
  }
  // The band between two radii over an arc.
  platform::Shape Arc(float x, float y, float outer, float inner, float from, float to) const {
    constexpr int kSteps = 24;
    std::vector<platform::Vec2> pts;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / kSteps;
      pts.push_back(At(x + outer * std::cos(a), y + outer * std::sin(a)));
    }
    for (int i = kSteps; i >= 0; --i) {
      const float a = from + (to - from) * static_cast<float>(i) / kSteps;
      pts.push_back(At(x + inner * std::cos(a), y + inner * std::sin(a)));
    }
    return platform::Shape::Polygon(std::move(pts));
  }
  // The part of an ellipse between two heights (a ball's band, a nose cone).
  platform::Shape Slice(float x, float y, float rx, float ry, float y0, float y1) const {
    constexpr int kSteps = 16;
    auto half = [&](float yy) {
      const float v = (yy - y) / ry;
      return rx * std::sqrt(std::max(0.0f, 1 - v * v));
    };
    std::vector<platform::Vec2> pts;
    for (int i = 0; i <= kSteps; ++i) {
      const float yy = y0 + (y1 - y0) * static_cast<float>(i) / kSteps;
      pts.push_back(At(x + half(yy), yy));
    }
    for (int i = kSteps; i >= 0; --i) {
      const float yy = y0 + (y1 - y0) * static_cast<float>(i) / kSteps;
      pts.push_back(At(x - half(yy), yy));
    }
    return platform::Shape::Polygon(std::move(pts));
  }

 private:
  platform::Picture& p_;
  platform::Vec2 o_;
  float s_, line_, shine_;
};

}  // namespace content::kit

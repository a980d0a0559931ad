#include "platform/render/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace platform {
namespace {

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

float SmoothStep01(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Area covered by a shape at a pixel whose centre is `d` from the edge.
float EdgeCoverage(float d) {
  return Clamp01(0.5f - d);
}

}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, Color a, Color b) {
  return Paint(Kind::Linear, from, to, 1, a, b);
}

Paint Paint::Radial(Vec2 center, float radius, Color inner, Color outer) {
  return Paint(Kind::Radial, center, center, radius > 1e-4f ? radius : 1e-4f, inner, outer);
}

Color Paint::At(Vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return a_;
    case Kind::Linear: {
      Vec2 axis = p1_ - p0_;
      float len2 = axis.SqrLength();
      float t = len2 > 1e-8f ? Vec2::Dot(p - p0_, axis) / len2 : 0;
      return Color::Lerp(a_, b_, Clamp01(t));
    }
    case Kind::Radial:
      return Color::Lerp(a_, b_, Clamp01(Vec2::Distance(p, p0_) / radius_));
  }
  return a_;
}

bool Paint::EvenAlongRows() const {
  // A gradient up or down multiplies x by a zero axis component: every pixel
  // of a row gets the same colour.
  return kind_ == Kind::Solid || (kind_ == Kind::Linear && p1_.x - p0_.x == 0);
}

Shape Shape::RoundedRect(Rect r, float radius) {
  Shape s;
  s.kind_ = Kind::RoundedRect;
  s.half_ = {std::fabs(r.width) / 2, std::fabs(r.height) / 2};
  s.center_ = r.center();
  s.radius_ = std::clamp(radius, 0.0f, std::min(s.half_.x, s.half_.y));
  s.bounds_ = {s.center_.x - s.half_.x, s.center_.y - s.half_.y, 2 * s.half_.x, 2 * s.half_.y};
  return s;
}

Shape Shape::Circle(Vec2 center, float radius) {
  return Ellipse(center, {radius, radius});
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii) {
  Shape s;
  s.kind_ = Kind::Ellipse;
  s.center_ = center;
  s.half_ = {std::max(std::fabs(radii.x), 1e-3f), std::max(std::fabs(radii.y), 1e-3f)};
  s.bounds_ = {center.x - s.half_.x, center.y - s.half_.y, 2 * s.half_.x, 2 * s.half_.y};
  return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
  Shape s;
  s.kind_ = Kind::Polygon;
  if (points.size() < 3) points.clear();
  if (!points.empty()) {
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    s.bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    s.edges_.reserve(points.size());
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec2 e = points[i] - points[j];
      s.edges_.push_back({points[j], points[i], e, std::max(e.SqrLength(), 1e-12f)});
    }
  }
  return s;
}

Shape Shape::Star(Vec2 center, int points, float outer_radius, float inner_radius) {
  std::vector<Vec2> pts;
  points = std::max(points, 2);
  for (int i = 0; i < 2 * points; ++i) {
    float angle = 90.0f * kDeg2Rad + i * kPi / points;
    float r = (i % 2 == 0) ? outer_radius : inner_radius;
    pts.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * r);
  }
  return Polygon(std::move(pts));
}

float Shape::Distance(Vec2 p) const {
  switch (kind_) {
    case Kind::RoundedRect: {
      Vec2 q{std::fabs(p.x - center_.x) - (half_.x - radius_),
             std::fabs(p.y - center_.y) - (half_.y - radius_)};
      Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius_;
    }
    case Kind::Ellipse: {
      // First-order distance: exact on circles, close to the edge of
      // ellipses, which is all the coverage needs.
      Vec2 d = p - center_;
      Vec2 n{d.x / half_.x, d.y / half_.y};
      Vec2 g{d.x / (half_.x * half_.x), d.y / (half_.y * half_.y)};
      float k0 = n.Length();
      float k1 = g.Length();
      if (k1 < 1e-8f) return -std::min(half_.x, half_.y);
      return k0 * (k0 - 1) / k1;
    }
    case Kind::Polygon: {
      if (edges_.empty()) return 1e9f;
      float best = 1e30f;
      bool inside = false;
      for (const Edge& edge : edges_) {
        const Vec2 a = edge.a, b = edge.b, e = edge.e, w = p - a;
        float t = Clamp01(Vec2::Dot(w, e) / edge.length2);
        best = std::min(best, (w - e * t).SqrLength());
        // Even-odd crossing of a ray to +x.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / e.y * e.x) inside = !inside;
      }
      float d = std::sqrt(best);
      return inside ? -d : d;
    }
  }
  return 1e9f;
}

Shape::RowBounds Shape::EllipseRow(float y, float lo, float hi) const {
  // With n = (dx / a, dy / b), k0 = |n| and b' the shorter radius, the
  // estimate k0 (k0 - 1) / k1 has k1 between k0 / a' and k0 / b', so it is
  // at least (k0 - 1) b' outside and at most (k0 - 1) b' inside: bounds on
  // k0, which on one row are bounds on |dx|. lo < 0 < hi.
  const double a = half_.x, b = half_.y, shorter = std::min(a, b);
  const double ny = (static_cast<double>(y) - center_.y) / b;
  const double k_in = 1 + lo / shorter, k_out = 1 + hi / shorter;
  const double in2 = k_in > 0 ? k_in * k_in - ny * ny : -1;
  const double out2 = k_out * k_out - ny * ny;
  const double r_out = out2 > 0 ? a * std::sqrt(out2) : 0;
  const double r_in = in2 > 0 ? a * std::sqrt(in2) : -1;  // -1: no inner span
  return {static_cast<float>(center_.x - r_out), static_cast<float>(center_.x + r_out),
          static_cast<float>(center_.x - r_in), static_cast<float>(center_.x + r_in)};
}

Picture::Picture(int width, int height) : Picture(width, height, 0, height) {}

Picture::Picture(int width, int height, int first_row, int rows)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      y0_(std::clamp(first_row, 0, height_)),
      rows_(std::clamp(rows, 0, height_ - y0_)),
      px_(static_cast<size_t>(width_) * rows_, Color::Clear()) {}

void Picture::Blend(int x, int y, Color c, float cover) {
  float a = c.a * cover;
  if (a <= 0) return;
  Color& d = px_[static_cast<size_t>(y - y0_) * width_ + x];
  float k = 1 - a;
  d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
}

template <class CoverageAt>
void Picture::Cover(Rect area, const Paint& paint, CoverageAt coverage) {
  int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  int y0 = std::max(y0_, static_cast<int>(std::floor(area.y)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(area.xMax())));
  int y1 = std::min(y0_ + rows_, static_cast<int>(std::ceil(area.yMax())));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      float c = coverage(p);
      if (c > 0) Blend(x, y, paint.At(p), c);
    }
  }
}

namespace {
// What one pass paints: `paint` by `coverage(d)`, which is `inside` for
// every d <= lo of the pass.
template <class CoverageOf>
struct Layer {
  const Paint* paint;
  float inside;
  CoverageOf coverage;
  bool even = false;  // one colour per row
  Color row;
};
template <class CoverageOf>
Layer<CoverageOf> LayerOf(const Paint& paint, float inside, CoverageOf coverage) {
  return {&paint, inside, coverage, false, Color::Clear()};
}
}  // namespace

template <class... Layers>
void Picture::CoverShape(Rect area, const Shape& shape, Vec2 offset, float lo, float hi,
                         Layers... layers) {
  // A distance this far past lo or hi is past it whatever its rounding.
  constexpr float kSure = 0.01f;
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  const int y0 = std::max(y0_, static_cast<int>(std::floor(area.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(area.xMax())));
  const int y1 = std::min(y0_ + rows_, static_cast<int>(std::ceil(area.yMax())));
  ((layers.even = layers.paint->EvenAlongRows()), ...);
  const bool exact = shape.ExactDistance();
  for (int y = y0; y < y1; ++y) {
    const float py = y + 0.5f;
    ((layers.row = layers.even ? layers.paint->At({x0 + 0.5f, py}) : Color::Clear()), ...);
    // Layer by layer over the run, so each pixel gets them in order.
    auto blend = [&](const auto& layer, int from, int end, float c) {
      if (c <= 0) return;
      for (int x = from; x < end; ++x)
        Blend(x, y, layer.even ? layer.row : layer.paint->At({x + 0.5f, py}), c);
    };
    int from = x0, to = x1;
    int inner_from = x1, inner_to = x1;  // pixels surely at `inside`
    if (!exact) {
      // Pixel x's centre is x + 0.5 - offset.x in the shape's space; one
      // pixel of slack to each side keeps the spans safe from rounding.
      const Shape::RowBounds b = shape.EllipseRow(py - offset.y, lo - kSure, hi + kSure);
      const float shift = offset.x - 0.5f;
      from = std::max(x0, static_cast<int>(std::ceil(b.outer_from + shift)) - 1);
      to = std::min(x1, static_cast<int>(std::floor(b.outer_to + shift)) + 2);
      if (b.inner_to > b.inner_from) {
        inner_from = static_cast<int>(std::ceil(b.inner_from + shift)) + 1;
        inner_to = std::max(inner_from, static_cast<int>(std::floor(b.inner_to + shift)));
      }
    }
    for (int x = from; x < to;) {
      if (x >= inner_from && x < inner_to) {
        const int end = std::min(inner_to, to);
        (blend(layers, x, end, layers.inside), ...);
        x = end;
        continue;
      }
      const Vec2 p{x + 0.5f, py};
      const float d = shape.Distance(p - offset);
      // A true distance changes by at most a pixel per pixel: the next
      // pixels within |d| of this one stay past lo or hi with it.
      float same = 0;
      if (exact && d >= hi + kSure) same = d - hi - kSure;
      if (exact && d <= lo - kSure) same = lo - kSure - d;
      const int end =
          std::min(to, x + 1 + static_cast<int>(std::min(same, static_cast<float>(to - x))));
      (blend(layers, x, end, layers.coverage(d)), ...);
      x = end;
    }
  }
}

namespace {
Rect Grow(Rect r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}
}  // namespace

namespace {
auto OutlineCoverage(float thickness) {
  return [thickness](float d) { return Clamp01(EdgeCoverage(d) - EdgeCoverage(d + thickness)); };
}
}  // namespace

void Picture::Fill(const Shape& shape, const Paint& paint) {
  CoverShape(Grow(shape.bounds(), 1), shape, {}, -0.5f, 0.5f, LayerOf(paint, 1, EdgeCoverage));
}

void Picture::Outline(const Shape& shape, float thickness, const Paint& paint) {
  if (thickness <= 0) return;
  CoverShape(Grow(shape.bounds(), 1), shape, {}, -0.5f - thickness, 0.5f,
             LayerOf(paint, 0, OutlineCoverage(thickness)));
}

void Picture::FillAndOutline(const Shape& shape, const Paint& fill, float thickness,
                             const Paint& line) {
  if (thickness <= 0) {
    Fill(shape, fill);
    return;
  }
  CoverShape(Grow(shape.bounds(), 1), shape, {}, -0.5f - thickness, 0.5f,
             LayerOf(fill, 1, EdgeCoverage), LayerOf(line, 0, OutlineCoverage(thickness)));
}

void Picture::Shadow(const Shape& shape, Vec2 offset, float softness, Color color) {
  softness = std::max(softness, 0.0f);
  Rect area = Grow(shape.bounds(), softness + 1);
  area.x += offset.x;
  area.y += offset.y;
  const Paint paint = color;
  if (softness < 0.5f) {
    CoverShape(area, shape, offset, -0.5f, 0.5f, LayerOf(paint, 1, EdgeCoverage));
    return;
  }
  CoverShape(area, shape, offset, -softness, softness, LayerOf(paint, 1, [softness](float d) {
               return SmoothStep01((softness - d) / (2 * softness));
             }));
}

void Picture::Draw(const Picture& other, Vec2 at, float opacity) {
  int ox = static_cast<int>(std::lround(at.x));
  int oy = static_cast<int>(std::lround(at.y));
  opacity = Clamp01(opacity);
  for (int y = other.y0_; y < other.y0_ + other.rows_; ++y) {
    int ty = y + oy;
    if (ty < y0_ || ty >= y0_ + rows_) continue;
    for (int x = 0; x < other.width_; ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= width_) continue;
      const Color& s = other.px_[static_cast<size_t>(y - other.y0_) * other.width_ + x];
      float a = s.a * opacity;
      if (a <= 0) continue;
      Color& d = px_[static_cast<size_t>(ty - y0_) * width_ + tx];
      float k = 1 - a;
      d = {s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k, a + d.a * k};
    }
  }
}

void Picture::Clear(const Paint& paint) {
  Cover({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, paint,
        [](Vec2) { return 1.0f; });
}

Color Picture::Pixel(int x, int y) const {
  if (x < 0 || y < y0_ || x >= width_ || y >= y0_ + rows_) return Color::Clear();
  Color c = px_[static_cast<size_t>(y - y0_) * width_ + x];
  if (c.a <= 0) return Color::Clear();
  return {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
}

namespace {

// Straight-alpha RGBA8 of premultiplied pixels; transparent ones keep the
// zeros `out` starts with.
void ToBytes(const std::vector<Color>& px, uint8_t* out) {
  // Rounds half away from zero like lround, without a library call per
  // channel: v + 0.5 is exact in double for v in [0, 255].
  auto to8 = [](float v) {
    const float scaled = Clamp01(v) * 255;
    if (!(scaled >= 0)) return uint8_t{0};  // NaN, where lround's answer wraps to 0 too
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5));
  };
  for (const Color& c : px) {
    if (c.a > 0) {
      const float inv = 1 / c.a;
      out[0] = to8(c.r * inv);
      out[1] = to8(c.g * inv);
      out[2] = to8(c.b * inv);
      out[3] = to8(c.a);
    }
    out += 4;
  }
}

Sprite::Params SpriteParams(std::string name, int width, int height, float pixels_per_unit,
                            Vec2 pivot, Sprite::Params::Border border) {
  Sprite::Params p;
  p.name = std::move(name);
  p.rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  p.pivot = pivot;
  p.pixelsPerUnit = pixels_per_unit;
  p.border = border;
  return p;
}

}  // namespace

SpritePtr Picture::ToSprite(std::string name, float pixels_per_unit, Vec2 pivot,
                            Sprite::Params::Border border) const {
  Sprite::Params p = SpriteParams(std::move(name), width_, height_, pixels_per_unit, pivot, border);
  // A sprite without pixels: not worth converting them only to drop them.
  if (!Sprite::keepPixels()) return Sprite::Make(std::move(p));
  auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * 4);
  ToBytes(px_, bytes->data() + static_cast<size_t>(y0_) * width_ * 4);
  p.pixels = std::move(bytes);
  return Sprite::Make(std::move(p));
}

SpritePtr Picture::PaintInBands(int width, int height, int band_rows,
                                const std::function<void(Picture&)>& paint, std::string name,
                                float pixels_per_unit, Vec2 pivot, Sprite::Params::Border border) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  Sprite::Params p = SpriteParams(std::move(name), width, height, pixels_per_unit, pivot, border);
  if (!Sprite::keepPixels()) return Sprite::Make(std::move(p));
  band_rows = std::max(band_rows, 1);
  auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; y += band_rows) {
    Picture band(width, height, y, band_rows);
    paint(band);
    ToBytes(band.px_, bytes->data() + static_cast<size_t>(y) * width * 4);
  }
  p.pixels = std::move(bytes);
  return Sprite::Make(std::move(p));
}

}  // namespace platform

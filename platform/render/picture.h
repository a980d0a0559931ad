// Procedural pictures: shapes painted on the CPU into one RGBA image that
// becomes a sprite.
//
// A `Picture` is a canvas of pixels with the origin at the bottom left and y
// up, the way sprites store them, so a point in a picture is a point in the
// sprite's pixel rectangle. Shapes are signed distance fields in pixels
// (negative inside); every operation derives its coverage from the distance
// at the pixel centre, which gives one pixel of anti-aliasing and lets
// outlines and soft shadows share the shape of the fill.
//
// Pixels are kept premultiplied while painting, so layering (source over) is
// exact; `ToSprite` turns them into the straight-alpha RGBA8 rows sprites
// carry. Nothing here touches SDL: pictures are made headless too, and the
// window back end uploads the sprite's pixels to a texture on first use and
// keeps it cached.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace platform {

// What a shape is filled with: a colour or a two-colour gradient.
class Paint {
 public:
  Paint(Color c) : kind_(Kind::Solid), a_(c), b_(c) {}  // NOLINT: a colour is a paint
  // From `a` at `from` to `b` at `to`, constant across the line between them.
  static Paint Linear(Vec2 from, Vec2 to, Color a, Color b);
  // `inner` at the centre to `outer` at `radius` and beyond.
  static Paint Radial(Vec2 center, float radius, Color inner, Color outer);

  Color At(Vec2 p) const;
  // The same colour all along any row of pixels (solid, or a gradient up or down).
  bool EvenAlongRows() const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Paint(Kind k, Vec2 p0, Vec2 p1, float r, Color a, Color b)
      : kind_(k), p0_(p0), p1_(p1), radius_(r), a_(a), b_(b) {}
  Kind kind_;
  Vec2 p0_, p1_;
  float radius_ = 1;
  Color a_, b_;
};

// A closed shape given by its signed distance (pixels, negative inside).
class Shape {
 public:
  // `radius` is clamped to half the shorter side.
  static Shape RoundedRect(Rect r, float radius);
  static Shape Circle(Vec2 center, float radius);
  static Shape Ellipse(Vec2 center, Vec2 radii);
  // Any simple polygon, either winding; fewer than three points is empty.
  static Shape Polygon(std::vector<Vec2> points);
  // A star of `points` tips between two radii, the first tip pointing up.
  static Shape Star(Vec2 center, int points, float outer_radius, float inner_radius);

  float Distance(Vec2 p) const;
  // Where the distance is negative (inside).
  Rect bounds() const { return bounds_; }

 private:
  enum class Kind { RoundedRect, Ellipse, Polygon };
  // Painting asks the distance at few pixels far from the edge. Rounded
  // rectangles and polygons give the true distance to the edge, which
  // changes by at most one pixel per pixel, so a pixel at distance d has
  // neighbours within |d| on the same side. The ellipse's distance is an
  // estimate that may change faster; it answers, for the row of pixel
  // centres at height `y`, the x (shape space) within which the estimate is
  // surely at most `lo` ([inner_from, inner_to], possibly empty) and outside
  // which it is surely at least `hi` ([outer_from, outer_to]).
  friend class Picture;
  bool ExactDistance() const { return kind_ != Kind::Ellipse; }
  struct RowBounds {
    float outer_from, outer_to, inner_from, inner_to;
  };
  RowBounds EllipseRow(float y, float lo, float hi) const;
  Kind kind_ = Kind::Polygon;
  Vec2 center_, half_;
  float radius_ = 0;
  // A polygon's sides, from `a` to `b` along `e` (b - a), with e's squared
  // length kept off zero: the distance reads them for every pixel.
  struct Edge {
    Vec2 a, b, e;
    float length2;
  };
  std::vector<Edge> edges_;
  Rect bounds_;
};

class Picture {
 public:
  // Transparent; negative sizes read as 0.
  Picture(int width, int height);
  // Only rows [first_row, first_row + rows) of a picture of that size: what
  // is painted outside them is dropped, and they read transparent.
  Picture(int width, int height, int first_row, int rows);

  int width() const { return width_; }
  int height() const { return height_; }

  void Fill(const Shape& shape, const Paint& paint);
  // A band of `thickness` pixels just inside the shape's edge, so an outlined
  // shape keeps the size of its fill.
  void Outline(const Shape& shape, float thickness, const Paint& paint);
  // Fill, then Outline, of one shape: the same pixels for half the distances.
  void FillAndOutline(const Shape& shape, const Paint& fill, float thickness, const Paint& line);
  // The shape moved by `offset`, its edge blurred over `softness` pixels to
  // each side; paint it first so that the fill covers it.
  void Shadow(const Shape& shape, Vec2 offset, float softness, Color color);
  // Layers `other` over this picture with its bottom-left corner at `at`
  // (whole pixels), multiplied by `opacity`.
  void Draw(const Picture& other, Vec2 at, float opacity = 1);
  // The whole picture covered by a paint (backgrounds).
  void Clear(const Paint& paint);

  // Straight-alpha colour of a pixel, (0, 0) bottom left; transparent outside.
  Color Pixel(int x, int y) const;
  // Alpha of a pixel; 0 outside.
  float Coverage(int x, int y) const { return Pixel(x, y).a; }

  // A sprite of the picture's size holding its pixels (RGBA8, bottom row
  // first); rows a band does not hold are transparent.
  SpritePtr ToSprite(std::string name, float pixels_per_unit = 100, Vec2 pivot = {0.5f, 0.5f},
                     Sprite::Params::Border border = {}) const;
  // The sprite `paint` gives on a picture of `width` x `height`, painted
  // band by band of `band_rows` rows: `paint` runs once per band and must
  // paint the same each time. Pixel for pixel the sprite of one whole
  // picture, with a painting buffer of one band: a large picture holds four
  // floats a pixel while it is painted.
  static SpritePtr PaintInBands(int width, int height, int band_rows,
                                const std::function<void(Picture&)>& paint, std::string name,
                                float pixels_per_unit = 100, Vec2 pivot = {0.5f, 0.5f},
                                Sprite::Params::Border border = {});

 private:
  // Source-over of `paint` at coverage `cover` into one pixel.
  void Blend(int x, int y, Color straight, float cover);
  // Blends `paint` over every pixel of `area` by `coverage(pixel centre)`.
  template <class CoverageAt>
  void Cover(Rect area, const Paint& paint, CoverageAt coverage);
  // Blends each layer's paint over every pixel of `area` by its coverage of
  // d, the distance of the pixel centre minus `offset` to `shape`, the layers
  // in order. Each coverage is constant for d <= lo and 0 for d >= hi, which
  // lets pixels far from the edge go without their distance.
  template <class... Layers>
  void CoverShape(Rect area, const Shape& shape, Vec2 offset, float lo, float hi, Layers... layers);

  int width_, height_;
  int y0_, rows_;          // the rows held
  std::vector<Color> px_;  // premultiplied, rows y0_ up, bottom to top
};

}  // namespace platform

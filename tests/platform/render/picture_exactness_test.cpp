// Painting skips the distance of pixels far from a shape's edge; every pixel
// must still come out as if each one had been measured. The reference here
// measures every pixel of the area, the plain way, and the sprites' bytes
// are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace platform {
namespace {

// Premultiplied pixels painted one by one from the distance at each centre.
class Reference {
 public:
  Reference(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color::Clear()) {}

  // The bounds grow by one pixel because coverage reaches half a pixel past the edge.
  void Fill(const Shape& s, const Paint& paint) {
    Cover(Grow(s.bounds(), 1), paint, [&](Vec2 p) { return Edge(s.Distance(p)); });
  }
  // Coverage of the shape minus coverage of the same shape shrunk by t, which leaves a band inside
  // the edge. With t = 6, a pixel at d = -3 gets 1 - 0 = 1, one at d = -10 gets 1 - 1 = 0, and one
  // right on the edge gets 0.5.
  void Outline(const Shape& s, float t, const Paint& paint) {
    if (t <= 0) return;
    Cover(Grow(s.bounds(), 1), paint, [&](Vec2 p) {
      const float d = s.Distance(p);
      return Clamp01(Edge(d) - Edge(d + t));
    });
  }
  // The area is grown by the softness and then moved, while the distance is taken at the point
  // moved back by the offset; the two shifts must agree or the shadow is cut off.
  void Shadow(const Shape& s, Vec2 offset, float soft, Color color) {
    soft = std::max(soft, 0.0f);
    Rect area = Grow(s.bounds(), soft + 1);
    area.x += offset.x;
    area.y += offset.y;
    Cover(area, color, [&](Vec2 p) {
      const float d = s.Distance(p - offset);
      // Below half a pixel of softness the plain edge is used, which also keeps a softness of 0
      // out of the division below.
      if (soft < 0.5f) return Edge(d);
      const float t = Clamp01((soft - d) / (2 * soft));
      // Smooth fall from 1 at d = -soft to 0 at d = soft. With soft = 10, d = 0 gives 0.5, and d =
      // 5 gives t = 0.25 and 0.0625 * 2.5 = 0.156.
      return t * t * (3 - 2 * t);
    });
  }

  // Blends over what is there like any other paint, so a half-transparent colour doesn't wipe
  // earlier pixels.
  void Clear(const Paint& paint) {
    Cover({0, 0, static_cast<float>(w_), static_cast<float>(h_)}, paint, [](Vec2) { return 1.0f; });
  }

  // Turns the premultiplied floats into straight-alpha RGBA bytes, the layout compared with the
  // sprite's pixels.
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    for (const Color& c : px_) {
      // A fully transparent pixel has no colour to recover, so it becomes four zero bytes instead
      // of dividing by zero.
      const float inv = c.a > 0 ? 1 / c.a : 0;
      out.push_back(to8(c.r * inv));
      out.push_back(to8(c.g * inv));
      out.push_back(to8(c.b * inv));
      out.push_back(to8(c.a));
    }
    return out;
  }

 private:
  static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
  // Distance is negative inside: d = -0.5 or less gives 1, d = 0 gives 0.5, and d = 0.5 or more
  // gives 0.
  static float Edge(float d) { return Clamp01(0.5f - d); }
  static Rect Grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
  }
  // Clips the area to the picture, then asks for the coverage at the centre of each remaining
  // pixel and blends the paint there by source-over.
  template <class F>
  void Cover(Rect area, const Paint& paint, F coverage) {
    // Rounding outwards keeps pixels that the area only partly touches; the clipping keeps the
    // index into px_ valid for shapes that hang over the border.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
    const int x1 = std::min(w_, static_cast<int>(std::ceil(area.xMax())));
    const int y1 = std::min(h_, static_cast<int>(std::ceil(area.yMax())));
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Vec2 p{x + 0.5f, y + 0.5f};
        const float cover = coverage(p);
        if (cover <= 0) continue;
        const Color c = paint.At(p);
        const float a = c.a * cover;
        if (a <= 0) continue;
        Color& d = px_[static_cast<size_t>(y) * w_ + x];
        const float k = 1 - a;
        // The paint's colour is straight and is multiplied by its alpha here, while d is already
        // premultiplied. Alpha 0.8 at coverage 0.5 gives a = 0.4, and over a pixel of alpha 0.5
        // the result is 0.4 + 0.5 * 0.6 = 0.7. The results are compared as bytes, so even
        // regrouping this arithmetic can shift a rounding.
        d = {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k};
      }
    }
  }
  int w_, h_;
  std::vector<Color> px_;
};

constexpr int kW = 160, kH = 120;

// The shape is made by a function, so it is built inside the test and not while the static table
// is set up. The name becomes part of the test's name, so it must be unique and hold just letters
// and digits.
struct ShapeCase {
  const char* name;
  std::function<Shape()> make;
};

std::vector<Vec2> Arrow() {
  return {{20, 20}, {140, 60}, {20, 100}, {60, 60}};  // concave at (60, 60)
}
// A polygon of 32 points on an ellipse, turned about its centre. For {80, 60}, radii 60 and 25 and
// 30 degrees, the first point is (80 + 51.96, 60 + 30).
std::vector<Vec2> TiltedEllipse(Vec2 c, float rx, float ry, float degrees) {
  std::vector<Vec2> pts;
  const float t = degrees * kPi / 180;
  for (int i = 0; i < 32; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 32;
    const float ex = rx * std::cos(a), ey = ry * std::sin(a);
    pts.push_back(
        {c.x + ex * std::cos(t) - ey * std::sin(t), c.y + ex * std::sin(t) + ey * std::cos(t)});
  }
  return pts;
}

const ShapeCase kShapes[] = {
    {"Circle",
     [] {
       return Shape::Circle({80, 60}, 40);
     }},
    {"CircleOffTheGrid",
     [] {
       return Shape::Circle({80.37f, 59.81f}, 33.3f);
     }},
    {"WideEllipse",
     [] {
       return Shape::Ellipse({80, 60}, {75, 18});
     }},
    {"TallEllipse",
     [] {
       return Shape::Ellipse({80, 60}, {12, 55});
     }},
    {"ThinEllipse",
     [] {
       return Shape::Ellipse({80, 60}, {70, 1.5f});
     }},
    {"TinyEllipse",
     [] {
       // 1.2 pixels wide and centred on a pixel centre, so it is hardly wider than the soft edge
       // itself.
       return Shape::Ellipse({80.5f, 60.5f}, {0.6f, 2});
     }},
    {"EllipseOverTheEdge",
     [] {
       return Shape::Ellipse({10, 110}, {60, 40});
     }},
    {"RoundedRect",
     [] {
       return Shape::RoundedRect({10, 10, 140, 100}, 18);
     }},
    {"SharpRectOffTheGrid",
     [] {
       return Shape::RoundedRect({10.3f, 9.6f, 121.7f, 77.2f}, 0);
     }},
    {"Pill",
     [] {
       // A radius of 50 is more than a height of 30 has room for.
       return Shape::RoundedRect({10, 40, 140, 30}, 50);
     }},
    {"ThinBar",
     [] {
       // Spans y from 59.4 to 60.6, so the centres of rows 59 and 60 lie 0.1 inside an edge and
       // get 0.6; no pixel is fully covered.
       return Shape::RoundedRect({5, 59.4f, 150, 1.2f}, 0);
     }},
    {"RectBiggerThanThePicture",
     [] {
       // The edges lie at least 30 pixels outside the picture, so a fill covers it whole and an
       // outline leaves no mark.
       return Shape::RoundedRect({-40, -30, 260, 200}, 30);
     }},
    {"Triangle",
     [] {
       return Shape::Polygon({{4, 4}, {156, 4}, {80, 116}});
     }},
    {"Star",
     [] {
       return Shape::Star({80, 60}, 5, 55, 24);
     }},
    {"ManyPointedStar",
     [] {
       return Shape::Star({80, 60}, 12, 58, 40);
     }},
    {"ConcaveArrow", [] { return Shape::Polygon(Arrow()); }},
    {"SelfCrossingBowTie",
     [] {
       return Shape::Polygon({{10, 10}, {150, 110}, {150, 10}, {10, 110}});
     }},
    {"TiltedEllipsePolygon",
     [] {
       return Shape::Polygon(TiltedEllipse({80, 60}, 60, 25, 30));
     }},
    {"EmptyPolygon",
     [] {
       return Shape::Polygon({{0, 0}, {100, 100}});
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase.
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class PictureExactnessTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PictureExactnessTest, EveryPixelAsIfEachWereMeasured) {
  const Shape shape = GetParam().make();
  const Rect b = shape.bounds();
  const Color red = Color::Hex(0xE8554E), cream = Color::Hex(0xF6E7C8);
  const Color brown = Color::Hex(0x4A2E1F), sky = Color::Hex(0x9FD8F5).WithAlpha(0.5f);
  const Paint vertical = Paint::Linear({0, b.y}, {0, b.yMax()}, red, cream);
  const Paint slanted = Paint::Linear({b.x, b.y}, {b.xMax(), b.yMax()}, cream, red.WithAlpha(0.6f));
  const Paint radial = Paint::Radial(b.center(), b.width / 2, Color::White(), red);
  const Paint solid = brown.WithAlpha(0.8f);

  // Layered in this order onto both pictures.
  struct Step {
    // Both functions must make the same drawing with the same arguments, since their outputs are
    // compared byte for byte.
    const char* what;
    std::function<void(Picture&)> fast;
    std::function<void(Reference&)> ref;
  };
  const std::vector<Step> steps = {
      {"background", [&](Picture& p) { p.Clear(sky); }, [&](Reference& r) { r.Clear(sky); }},
      {"soft shadow",
       [&](Picture& p) {
         p.Shadow(shape, {0, -5}, 10, brown.WithAlpha(0.35f));
       },
       [&](Reference& r) {
         r.Shadow(shape, {0, -5}, 10, brown.WithAlpha(0.35f));
       }},
      {"crisp shadow off the grid",
       [&](Picture& p) {
         p.Shadow(shape, {2.3f, -3.7f}, 0.3f, brown.WithAlpha(0.5f));
       },
       [&](Reference& r) {
         r.Shadow(shape, {2.3f, -3.7f}, 0.3f, brown.WithAlpha(0.5f));
       }},
      {"vertical gradient fill", [&](Picture& p) { p.Fill(shape, vertical); },
       [&](Reference& r) { r.Fill(shape, vertical); }},
      {"slanted gradient fill", [&](Picture& p) { p.Fill(shape, slanted); },
       [&](Reference& r) { r.Fill(shape, slanted); }},
      {"radial fill", [&](Picture& p) { p.Fill(shape, radial); },
       [&](Reference& r) { r.Fill(shape, radial); }},
      {"thick outline", [&](Picture& p) { p.Outline(shape, 6, solid); },
       [&](Reference& r) { r.Outline(shape, 6, solid); }},
      {"gradient fill and outline in one pass",
       [&](Picture& p) { p.FillAndOutline(shape, vertical, 5, solid); },
       [&](Reference& r) {
         // The reference has no combined call: one pass must equal a fill followed by an outline.
         r.Fill(shape, vertical);
         r.Outline(shape, 5, solid);
       }},
      {"hairline outline", [&](Picture& p) { p.Outline(shape, 0.7f, vertical); },
       [&](Reference& r) { r.Outline(shape, 0.7f, vertical); }},
  };
  // Each step alone onto an empty picture, and all of them layered.
  Picture layered(kW, kH);
  Reference layered_ref(kW, kH);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Picture one(kW, kH);
    Reference one_ref(kW, kH);
    s.fast(one);
    s.ref(one_ref);
    // Alone, a step shows its own error; layered, it also tests blending over what the earlier
    // steps left.
    EXPECT_EQ(*one.ToSprite("one")->pixels(), one_ref.Bytes());
    s.fast(layered);
    s.ref(layered_ref);
    EXPECT_EQ(*layered.ToSprite("layered")->pixels(), layered_ref.Bytes());
  }

  // Painted band by band, in bands that do not divide the height and with
  // a picture stamped across their seams: the same bytes as one picture.
  Picture stamp(40, 30);
  stamp.Fill(Shape::Ellipse({20, 15}, {18, 13}), red.WithAlpha(0.7f));
  // Draws without keeping state, so it can be run again for another target. The stamp covers rows
  // 52 to 82 and loses its first 10 columns at the left edge.
  auto paint = [&](Picture& p) {
    for (const Step& s : steps) s.fast(p);
    p.Draw(stamp, {-10, 52}, 0.6f);
  };
  Picture whole(kW, kH);
  paint(whole);
  const SpritePtr banded = Picture::PaintInBands(kW, kH, 7, paint, "banded");
  EXPECT_EQ(*banded->pixels(), *whole.ToSprite("whole")->pixels());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PictureExactnessTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace platform

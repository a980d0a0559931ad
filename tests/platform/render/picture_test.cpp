// Procedural pictures: where shapes cover, what they are painted with, and the
// sprite they become.
#include "platform/render/picture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct CoverageCase {
  const char* name;
  Shape shape;
  int x, y;
  bool covered;
};

TEST(Picture, ShapesCoverTheirInsideOnly) {
  // A pixel is judged at its centre: pixel (14, 14) lies in the circle's bounding box, but (14.5,
  // 14.5) is 24.7 from (32, 32), beyond the radius of 20.
  const CoverageCase cases[] = {
      {"circle centre", Shape::Circle({32, 32}, 20), 32, 32, true},
      {"circle just inside", Shape::Circle({32, 32}, 20), 32 + 18, 32, true},
      {"circle outside", Shape::Circle({32, 32}, 20), 32 + 22, 32, false},
      {"circle's box corner", Shape::Circle({32, 32}, 20), 14, 14, false},
      {"ellipse along its long axis", Shape::Ellipse({32, 32}, {28, 10}), 32 + 25, 32, true},
      {"ellipse off its short axis", Shape::Ellipse({32, 32}, {28, 10}), 32, 32 + 13, false},
      {"rounded rect centre", Shape::RoundedRect({4, 4, 56, 40}, 12), 32, 24, true},
      {"rounded rect edge middle", Shape::RoundedRect({4, 4, 56, 40}, 12), 5, 24, true},
      {"rounded rect cut corner", Shape::RoundedRect({4, 4, 56, 40}, 12), 5, 5, false},
      {"triangle inside", Shape::Polygon({{4, 4}, {60, 4}, {4, 60}}), 10, 10, true},
      {"triangle past its slant", Shape::Polygon({{4, 4}, {60, 4}, {4, 60}}), 40, 40, false},
      {"clockwise triangle inside", Shape::Polygon({{4, 4}, {4, 60}, {60, 4}}), 10, 10, true},
      {"star tip", Shape::Star({32, 32}, 5, 28, 12), 32, 32 + 24, true},
      {"between star tips", Shape::Star({32, 32}, 5, 28, 12), 32 + 10, 32 + 20, false},
      {"degenerate polygon", Shape::Polygon({{0, 0}, {60, 60}}), 30, 30, false},
  };
  for (const auto& c : cases) {
    Picture p(64, 64);
    p.Fill(c.shape, Color::White());
    EXPECT_EQ(p.Coverage(c.x, c.y) > 0.99f, c.covered) << c.name;
    // Together with the check above this rejects partial coverage: 0.5 fails here when the case
    // expects nothing, and fails above when it expects full cover.
    EXPECT_EQ(p.Coverage(c.x, c.y) < 0.01f, !c.covered) << c.name;
  }
}

TEST(Picture, EdgesAreAntiAliasedByDistance) {
  Picture p(64, 64);
  p.Fill(Shape::RoundedRect({10.5f, 0, 40, 64}, 0), Color::White());
  // The edge at x = 10.5 cuts pixel 10 in half.
  EXPECT_NEAR(p.Coverage(10, 32), 0.5f, 0.01f);
  // The centres of pixels 11 and 9 are a whole pixel from the edge, past the half pixel over which
  // coverage fades.
  EXPECT_FLOAT_EQ(p.Coverage(11, 32), 1);
  EXPECT_FLOAT_EQ(p.Coverage(9, 32), 0);
}

TEST(Picture, GradientsRunBetweenTheirEnds) {
  Picture p(100, 10);
  p.Clear(Paint::Linear({0, 0}, {100, 0}, Color::Black(), Color::White()));
  // Gradients are sampled at pixel centres, so the first pixel has 0.5 / 100 = 0.005 and not 0.
  EXPECT_NEAR(p.Pixel(0, 5).r, 0.005f, 0.01f);
  EXPECT_NEAR(p.Pixel(49, 5).r, 0.495f, 0.01f);
  EXPECT_NEAR(p.Pixel(99, 5).r, 0.995f, 0.01f);

  Picture r(64, 64);
  r.Clear(Paint::Radial({32, 32}, 32, Color::White(), Color::Black()));
  // The pixel's centre is 0.71 from the gradient's centre, and 1 - 0.71 / 32 is about 0.978, so
  // exact white can't be expected.
  EXPECT_GT(r.Pixel(32, 32).r, 0.97f);
  EXPECT_FLOAT_EQ(r.Pixel(0, 0).r, 0);  // beyond the radius: the outer colour
}

TEST(Picture, OutlineStaysInsideTheFillAndShadowLiesUnder) {
  const Color brown = Color::Hex(0x4A2E1F);
  const Shape disc = Shape::Circle({40, 40}, 24);
  Picture p(96, 96);
  // The order matters: the fill must hide the shadow beneath it, and the outline must replace the
  // rim of the fill.
  p.Shadow(disc, {6, -6}, 4, Color(0, 0, 0, 0.5f));
  p.Fill(disc, Color::Hex(0x2BB3A3));
  p.Outline(disc, 4, brown);

  // This pixel's centre is 22.5 from the disc's centre, inside the outline's band from 20 to 24.
  const Color edge = p.Pixel(40 + 22, 40);  // 2 px inside the edge
  EXPECT_NEAR(edge.r, brown.r, 0.01f);
  EXPECT_NEAR(edge.g, brown.g, 0.01f);
  EXPECT_FLOAT_EQ(p.Coverage(40, 40), 1);
  EXPECT_NEAR(p.Pixel(40, 40).g, Color::Hex(0x2BB3A3).g, 0.01f);  // the fill, not the outline
  EXPECT_FLOAT_EQ(p.Coverage(40 - 26, 40), 0);                    // no outline outside

  // The shadow shows below-right of the disc, soft and lighter than the fill.
  const float shadow = p.Coverage(40 + 6, 40 - 6 - 26);
  // The pixel is 8 outside the disc but 1.5 outside the moved shadow. With softness 4 the fade
  // gives about 0.23, and times the colour's alpha of 0.5 that is about 0.12.
  EXPECT_GT(shadow, 0.05f);
  EXPECT_LT(shadow, 0.5f);
  // On the side away from the offset the pixel is 42 from the shadow's centre, beyond its reach of
  // 24 + 4 = 28.
  EXPECT_FLOAT_EQ(p.Coverage(40 - 6, 40 + 6 + 28), 0);
}

TEST(Picture, ComposedPicturesBecomeOneSprite) {
  Picture badge(20, 20);
  badge.Fill(Shape::Circle({10, 10}, 10), Color(1, 0, 0, 1));
  Picture card(64, 32);
  card.Clear(Color(0, 0, 1, 0.5f));
  card.Draw(badge, {40, 6});
  // The badge covers x from -10 to 10, so its middle column lands on the card's column 0.
  card.Draw(badge, {-10, 6}, 0.5f);  // half off the left edge, half opaque

  EXPECT_NEAR(card.Pixel(50, 16).r, 1, 0.01f);
  EXPECT_FLOAT_EQ(card.Coverage(50, 16), 1);
  EXPECT_NEAR(card.Pixel(20, 16).b, 1, 0.01f);
  EXPECT_NEAR(card.Coverage(20, 16), 0.5f, 0.01f);
  // Half-opaque red over half-opaque blue.
  EXPECT_NEAR(card.Coverage(0, 16), 0.75f, 0.01f);
  // Pixel gives straight colour: red contributes 0.5 of a total alpha of 0.75, so r is about
  // 0.667.
  EXPECT_NEAR(card.Pixel(0, 16).r, 0.5f / 0.75f, 0.01f);

  SpritePtr s = card.ToSprite("card", 32, {0, 0}, {4, 4, 4, 4});
  EXPECT_EQ(s->rect().width, 64);
  EXPECT_EQ(s->rect().height, 32);
  // 64 pixels at 32 per unit are 2 units.
  EXPECT_FLOAT_EQ(s->boundsSize().x, 2);
  EXPECT_EQ(s->border().left, 4);
  ASSERT_TRUE(s->pixels());
  ASSERT_EQ(s->pixels()->size(), 64u * 32u * 4u);
  // Bottom row first, straight alpha.
  const uint8_t* px = s->pixels()->data() + (16 * 64 + 50) * 4;
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[2], 0);
  EXPECT_EQ(px[3], 255);
}

// A run that reads no pixels makes sprites of their size only; sprites
// made before keep theirs, and turning pixels back on gives them again.
TEST(Picture, SpritesWithoutPixelsKeepEverythingButTheirPixels) {
  Picture card(64, 32);
  card.Clear(Color(0, 0, 1, 1));
  const SpritePtr before = card.ToSprite("card", 32, {0.25f, 0}, {4, 4, 4, 4});
  // The switch is shared by every sprite, so the destructor turns it back on even when a failed
  // ASSERT leaves the test early; otherwise later tests would get sprites without pixels.
  struct Restore {
    ~Restore() { Sprite::keepPixels(true); }
  } restore;
  Sprite::keepPixels(false);

  Sprite::Params made;
  made.rect = {0, 0, 2, 2};
  // 2 x 2 pixels of four bytes make 16.
  made.pixels = std::make_shared<const std::vector<uint8_t>>(16, uint8_t{255});
  // Covers both ways to a sprite, from a picture and straight from parameters, as both must obey
  // the switch.
  const SpritePtr sprites[] = {card.ToSprite("card", 32, {0.25f, 0}, {4, 4, 4, 4}),
                               Sprite::Make(made)};
  EXPECT_EQ(sprites[0]->pixels(), nullptr);
  EXPECT_EQ(sprites[1]->pixels(), nullptr);
  EXPECT_EQ(sprites[0]->rect().width, before->rect().width);
  EXPECT_EQ(sprites[0]->rect().height, before->rect().height);
  EXPECT_EQ(sprites[0]->pivot().x, before->pivot().x);
  EXPECT_EQ(sprites[0]->border().left, before->border().left);
  EXPECT_FLOAT_EQ(sprites[0]->boundsSize().x, before->boundsSize().x);
  ASSERT_TRUE(before->pixels());
  EXPECT_EQ(before->pixels()->size(), 64u * 32u * 4u);

  Sprite::keepPixels(true);
  ASSERT_TRUE(card.ToSprite("card")->pixels());
  // Compares pointers, not contents: the sprite shares the buffer it was given instead of copying
  // it.
  EXPECT_EQ(Sprite::Make(made)->pixels(), made.pixels);
}

}  // namespace
}  // namespace platform

/*
 * Builds hidden-object rooms: painted walls, decorations, furniture and covers, with the spawn
 * points where items can appear. The first half holds measures and picture painters; the public
 * builders at the end turn those pictures into objects with renderers, colliders and game
 * components. Pictures and builders share the same layout helpers (CellCorner, DrawerCentreY,
 * FrameOf), so a door, drawer or item lands exactly where the picture shows its compartment.
 * Interactive pieces are wired inside Instantiate callbacks. Pictures are named after their
 * parameters, so a new parameter that changes the look belongs in the name too.
 */
#include "content/kit/ho_furniture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pen.h"
#include "content/kit/pictures.h"
#include "game/hidden_objects/by_jump_away.h"
#include "game/hidden_objects/by_move_away.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace content::kit::ho {
namespace {

using Game::HOSize;
using Game::HOSpawn;
using platform::BoxCollider2D;
using platform::Color;
using platform::GameObject;
using platform::Paint;
using platform::Rect;
using platform::Shape;
using platform::Sprite;
using platform::SpritePtr;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
namespace pal = palette;

constexpr float kPpu = 100;     // furniture pictures
constexpr float kWallPpu = 22;  // wall sections are scaled up
constexpr int kMargin = 16;     // pixels kept around a piece for its shadow
constexpr float kLineBold = 8;  // what can be tapped reads a little bolder
constexpr float kShineAlpha = 0.4f;
constexpr float kTouchTarget = 1.2f;
constexpr float kPi = platform::kPi;

// Wall.
constexpr float kWallBottom = kFloorFrontY;
// Spans the floor strip as well as the wall, since it starts at the floor's front edge rather than
// at kFloorY.
constexpr float kWallHeight = kCeilingY - kWallBottom;
constexpr float kSkirting = 0.26f;
constexpr float kWainscotTop = kFloorY + 1.75f;
constexpr float kRail = 0.14f;
constexpr float kStripeStep = 1.6f;
constexpr float kPlankStep = 2.2f;
constexpr int kPlankRows = 6;
constexpr float kBeamStep = 4.6f;
constexpr float kPost = 0.36f;
// A world height like kFloorY, not a distance: WallPicture converts it to picture space,
// WallSection to the wall object's local space.
constexpr float kTieBeamY = 3.7f;
constexpr float kTieBeam = 0.34f;
constexpr float kBraceDrop = 1.5f;  // knee braces run from the tie beam down the posts
constexpr float kBraceReach = 1.3f;

// Cupboards.
constexpr float kCell = 1.8f;
constexpr float kCupboardFrame = 0.18f;
constexpr float kCupboardDivider = 0.16f;
constexpr float kCupboardFeet = 0.28f;
constexpr float kCupboardCrown = 0.26f;
constexpr float kCrownOverhang = 0.12f;
constexpr float kDoorOverlap = 0.06f;  // a door laps onto the frame around its compartment
// 1.8 + 2 * 0.06 = 1.92, for the picture and the collider alike.
constexpr float kDoor = kCell + 2 * kDoorOverlap;
constexpr float kDoorSwing = 110;  // degrees about y: seen edge-on beside its hinge
constexpr float kDoorDuration = 0.4f;

// Chests.
constexpr float kFront = 1.3f;
constexpr float kDrawerGap = 0.1f;
constexpr float kChestSide = 0.16f;
constexpr float kChestTop = 0.22f;
constexpr float kChestTopOverhang = 0.1f;
constexpr float kChestFeet = 0.3f;
constexpr float kPullOut = 0.45f;
// The item's centre above the drawer's centre: its lower part behind the
// pulled-out front, the rest showing above it.
constexpr float kItemInDrawer = kFront / 2 + 0.08f;
// The drawer's inside reaches from behind its front to the top of its slot.
constexpr float kInsideTop = kFront / 2 + kPullOut + 0.03f;

// Covers.
constexpr float kCoverDuration = 0.8f;

// The wall, decor and body orders are used on the Bg layer, the two drawer orders on Default, the
// door and cover orders on tower. Equal numbers in different groups therefore do not compete.
constexpr int kOrderWall = 0;
constexpr int kOrderDecor = 5;
constexpr int kOrderBody = 10;
constexpr int kOrderDrawerInside = 0;
constexpr int kOrderDrawerFront = 20;
constexpr int kOrderDoor = 0;
constexpr int kOrderCover = 10;

// Colours the palette lacks, kept close to it.
constexpr Color kInside = Color::Hex(0x3B2418);
constexpr Color kCardboard = Color::Hex(0xD9A066);
constexpr Color kStraw = Color::Hex(0xE0B46A);
constexpr Color kTerracotta = Color::Hex(0xD0704A);
constexpr Color kLeafGreen = Color::Hex(0x5E9E3A);
constexpr Color kOrange = Color::Hex(0xF7913C);
constexpr Color kBeam = Color::Hex(0x77492B);

// Six lower-case digits for use in picture names. Channels are clamped before rounding, so each
// one fits two digits: 0.5 becomes 80, and 1 or more becomes ff. Alpha takes no part.
std::string Hex(Color c) {
  char buf[16];
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// Rounds to two decimals and drops trailing zeros, which keeps size-dependent picture names short
// and stable: 2.50 gives "2.5" and 1.254 gives "1.25".
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
  return buf;
}

// The furniture's pictures live under "Kit/HO/<name>".
SpritePtr Painted(const std::string& name, float w, float h, Vec2 pivot,
                  const std::function<void(Pen&)>& paint, float ppu = kPpu, int margin = kMargin) {
  return kit::Painted("HO/" + name, w, h, pivot, paint, ppu, margin);
}

// Returns the renderer so that a caller can go on to mirror it, as the braces and doors do.
SpriteRenderer& Put(GameObject& o, SpritePtr sprite, Game::SLayer layer, int order) {
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(Game::ToString(layer));
  r.sortingOrder(order);
  return r;
}

// `at` is local to the parent, so pieces nested under furniture move with it.
GameObject& Piece(const std::string& name, Transform& parent, Vec2 at) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition({at.x, at.y, 0});
  return o;
}

// Every spawn point here is made through this function, whether on a shelf, in a cupboard, in a
// drawer or under a cover, so all share kItemSorting.
HOSpawn& AddSpawn(GameObject& o, std::vector<HOSize> sizes, float scaleFactor) {
  auto& spawn = o.AddComponent<HOSpawn>();
  spawn.availableSizes = std::move(sizes);
  spawn.sortingSettings = kItemSorting;
  spawn.scaleFactor = scaleFactor;
  return spawn;
}

// ---- Wall -----------------------------------------------------------------

// Whole cells of about `step` across `width`, so that every section starts
// and ends on a cell edge and sections join without a seam.
float CellOf(float width, float step) {
  // For a width of 10 and a step of 4.6, 10 / 4.6 rounds to 2 cells of 5 each. The lower limit of
  // 1 matters for widths under half a step: they get a single cell instead of a division by zero.
  const float n = std::max(1.0f, std::round(width / step));
  return width / n;
}

// Takes whole pixels, since a picture cannot be a fraction of one wide: 220 pixels at 22 per unit
// are 10 units. WallSection stretches the result to the exact width. The name carries the pixel
// width, the three colours and the beams flag, all that the painting depends on.
SpritePtr WallPicture(int pixelWidth, const RoomStyle& style) {
  const float w = static_cast<float>(pixelWidth) / kWallPpu;
  const std::string name = "Wall_" + std::to_string(pixelWidth) + "_" + Hex(style.wall) + "_" +
                           Hex(style.pattern) + "_" + Hex(style.floor) + (style.beams ? "_b" : "");
  return Painted(
      name, w, kWallHeight, {w / 2, kWallHeight / 2},
      [&](Pen& d) {
        // Heights from the picture's bottom (the floor's front edge).
        auto y = [](float world) { return world - kWallBottom; };
        const float line = 2;
        const float out = 1;  // shapes run past the side edges: no outline or fringe there
        // Wall and its faint pattern.
        d.Flat(d.Box(-out, y(kFloorY), w + 2 * out, kWallHeight, 0),
               Paint::Linear(d.At(0, y(kFloorY)), d.At(0, kWallHeight), Darker(style.wall, 0.04f),
                             Lighter(style.wall, 0.08f)));
        // Each stripe sits in the middle of its cell, so none is cut by a section's edge. The loop
        // bound stops half a cell short of the width: with 6 cells across 10 units the last start
        // is 8.33, and rounding errors cannot let a seventh through at 10.
        const float stripe = CellOf(w, kStripeStep);
        const Color faint = style.pattern.WithAlpha(0.3f);
        // Stripes only: small dots would show the picture's coarse pixels.
        for (float x = 0; x < w - stripe * 0.5f; x += stripe)
          d.Flat(d.Box(x + stripe * 0.5f - 0.22f, y(kWainscotTop), 0.44f, kWallHeight, 0), faint);
        // The lower wall, a little darker, under a wooden rail.
        d.Flat(d.Box(-out, y(kFloorY), w + 2 * out, kWainscotTop - kFloorY, 0),
               Darker(style.wall, 0.1f));
        const Shape rail = d.Box(-out, y(kWainscotTop) - kRail / 2, w + 2 * out, kRail, 0);
        d.Part(rail, pal::kWoodLight, 0.2f, line);
        if (style.beams) {
          const float cell = CellOf(w, kBeamStep);
          const Color beam = kBeam;
          // Posts stand on the cell edges, both section ends included: for 10 units and a cell of
          // 5 they are at 0, 5 and 10. The outer two are cut in half by the picture's edge, and
          // the neighbouring section supplies the other halves. The extra half cell in the bound
          // keeps rounding from dropping the last post.
          for (float x = 0; x < w + cell * 0.5f; x += cell) {
            const Shape post = d.Box(x - kPost / 2, y(kFloorY), kPost, kWallHeight, 0);
            d.Part(post, beam, 0.1f, line);
          }
          // Painted after the posts, so the beam runs across them unbroken.
          d.Part(d.Box(-out, y(kTieBeamY) - kTieBeam / 2, w + 2 * out, kTieBeam, 0), beam, 0.15f,
                 line);
          // Fills everything above the tie beam up to the picture's top, covering the stripes and
          // the post tops there.
          d.Part(d.Box(-out, y(kTieBeamY) + kTieBeam / 2, w + 2 * out, kWallHeight, 0),
                 Darker(beam, 0.1f), 0.1f, line);
        }
        // Skirting board.
        d.Part(d.Box(-out, y(kFloorY), w + 2 * out, kSkirting, 0), Lighter(pal::kWoodLight, 0.15f),
               0.2f, line);
        // Wooden floor: boards across, their joints staggered.
        const float rowH = (kFloorY - kWallBottom) / kPlankRows;
        const float plank = CellOf(w, kPlankStep);
        for (int row = 0; row < kPlankRows; ++row) {
          // Rows are counted from the back, so row 0 touches the wall and the last one ends at the
          // picture's bottom edge.
          const float y0 = y(kFloorY) - (row + 1) * rowH;
          // Nearer rows a little darker.
          const Color c = Darker(style.floor, 0.04f * static_cast<float>(row % 2 + row));
          // From back to front the darkening steps are 0, 0.08, 0.08, 0.16, 0.16 and 0.24.
          d.Flat(d.Box(-out, y0, w + 2 * out, rowH, 0), c);
          d.Flat(d.Box(-out, y0 + rowH - 0.05f, w + 2 * out, 0.05f, 0), Darker(style.floor, 0.35f));
          // Even rows have joints on the section's edges, odd rows half a plank further in, so the
          // staggering carries on into the next section. The small tolerance in the loop keeps the
          // joint at the right edge in spite of rounding.
          const float shift = (row % 2) * plank * 0.5f;
          for (float x = shift; x <= w + 0.01f; x += plank)
            d.Flat(d.Box(x - 0.03f, y0, 0.06f, rowH, 0), Darker(style.floor, 0.3f));
        }
        // The shadow of the wall on the floor, just under the skirting.
        d.Flat(d.Box(-out, y(kFloorY) - 0.16f, w + 2 * out, 0.16f, 0),
               Paint::Linear(d.At(0, y(kFloorY) - 0.16f), d.At(0, y(kFloorY)), Color(0, 0, 0, 0),
                             Color(0.16f, 0.1f, 0.05f, 0.25f)));
      },
      kWallPpu, 0);
}

// ---- Decorations ------------------------------------------------------------

// A hill between x0 and x1 standing on `base`, highest (`height`) at the
// share `peak` of the way across: kept inside its window or frame.
Shape Mound(const Pen& d, float x0, float x1, float base, float height, float peak) {
  constexpr int kSteps = 24;
  // The two base corners come first, then the top line from left to right, which closes the shape
  // at x1.
  std::vector<Vec2> pts{{x1, base}, {x0, base}};
  for (int i = 0; i <= kSteps; ++i) {
    const float u = static_cast<float>(i) / kSteps;
    // `v` climbs from 0 at the left end to 1 at the peak and falls back to 0, so the hill starts
    // at 35% of its height: with 0.55 that is about 0.19 at the ends and 0.55 at the top. The peak
    // has to be below 1, or the last step divides zero by zero.
    const float v = u < peak ? u / peak : (1 - u) / (1 - peak);
    pts.push_back({x0 + (x1 - x0) * u, base + height * (0.35f + 0.65f * std::sin(v * kPi / 2))});
  }
  return d.Poly(pts);
}

SpritePtr BracePicture() {
  // Runs from the post (bottom right) up to the tie beam (top left).
  return Painted("Brace", kBraceReach, kBraceDrop, {kBraceReach, 0}, [](Pen& d) {
    d.Part(d.Bar({0.12f, kBraceDrop - 0.12f}, {kBraceReach - 0.12f, 0.12f}, 0.13f), kBeam, 0.15f,
           5);
  });
}

SpritePtr WindowPicture() {
  return Painted("Window", 2.3f, 2.5f, {1.15f, 1.25f}, [](Pen& d) {
    const Shape frame = d.Box(0, 0.12f, 2.3f, 2.38f, 0.28f);
    Shade(d, frame);
    d.Part(frame, pal::kWoodLight, 0.25f);
    const Shape glass = d.Box(0.2f, 0.42f, 1.9f, 1.88f, 0.16f);
    d.Flat(glass,
           Paint::Linear(d.At(0, 0.42f), d.At(0, 2.3f), Lighter(pal::kSky, 0.3f), pal::kSky));
    d.Flat(d.Ellipse(1.55f, 1.85f, 0.24f, 0.24f), pal::kYellow);
    d.Flat(d.Ellipse(0.7f, 1.7f, 0.32f, 0.15f), Color::White().WithAlpha(0.9f));
    d.Flat(d.Ellipse(0.95f, 1.78f, 0.22f, 0.15f), Color::White().WithAlpha(0.9f));
    d.Flat(Mound(d, 0.2f, 2.1f, 0.42f, 0.55f, 0.3f), pal::kGrass);
    // The pane's outline follows the sun, clouds and hill, so it covers their edges; the glazing
    // bars and the sill then go over the outline.
    d.Line(glass, 5);
    d.Part(d.Box(1.08f, 0.42f, 0.14f, 1.88f, 0.05f), pal::kWoodLight, 0.1f, 4);
    d.Part(d.Box(0.2f, 1.3f, 1.9f, 0.14f, 0.05f), pal::kWoodLight, 0.1f, 4);
    // The sill.
    d.Part(d.Box(-0.0f, 0.0f, 2.3f, 0.26f, 0.1f), pal::kWoodDark, 0.2f);
  });
}

SpritePtr FramedPicture() {
  return Painted("Picture", 1.7f, 1.4f, {0.85f, 0.7f}, [](Pen& d) {
    const Shape frame = d.Box(0, 0, 1.7f, 1.4f, 0.16f);
    Shade(d, frame);
    d.Part(frame, pal::kWoodDark, 0.3f);
    const Shape canvas = d.Box(0.18f, 0.18f, 1.34f, 1.04f, 0.08f);
    d.Flat(canvas, Paint::Linear(d.At(0, 0.18f), d.At(0, 1.22f), pal::kCream, pal::kSky));
    d.Flat(Mound(d, 0.18f, 1.52f, 0.18f, 0.4f, 0.35f), pal::kGrass);
    d.Flat(Mound(d, 0.18f, 1.52f, 0.18f, 0.22f, 0.75f), Darker(pal::kGrass, 0.1f));
    // A flower.
    d.Flat(d.Box(1.0f, 0.35f, 0.04f, 0.4f, 0.02f), kLeafGreen);
    // Five petals, 72 degrees apart, around the stem's top; the yellow centre painted afterwards
    // covers where they meet.
    for (int i = 0; i < 5; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / 5;
      d.Flat(d.Circle(1.02f + 0.1f * std::cos(a), 0.8f + 0.1f * std::sin(a), 0.08f), pal::kRed);
    }
    d.Flat(d.Circle(1.02f, 0.8f, 0.06f), pal::kYellow);
    d.Flat(d.Circle(0.45f, 0.95f, 0.12f), pal::kYellow);
    d.Line(canvas, 4);
  });
}

SpritePtr ClockPicture() {
  return Painted("Clock", 1.4f, 1.4f, {0.7f, 0.7f}, [](Pen& d) {
    const Shape rim = d.Circle(0.7f, 0.7f, 0.7f);
    Shade(d, rim);
    d.Part(rim, pal::kRed, 0.3f);
    const Shape face = d.Circle(0.7f, 0.7f, 0.54f);
    d.Part(face, pal::kCream, 0.3f, 4);
    // Twelve marks, 30 degrees apart. Every third one is larger: those at the right, top, left and
    // bottom.
    for (int i = 0; i < 12; ++i) {
      const float a = 2 * kPi * static_cast<float>(i) / 12;
      const float r = i % 3 == 0 ? 0.055f : 0.03f;
      d.Flat(d.Circle(0.7f + 0.42f * std::cos(a), 0.7f + 0.42f * std::sin(a), r), pal::kOutline);
    }
    d.Flat(d.Bar({0.7f, 0.7f}, {0.7f, 1.05f}, 0.035f), pal::kOutline);
    d.Flat(d.Bar({0.7f, 0.7f}, {0.95f, 0.58f}, 0.04f), pal::kOutline);
    d.Flat(d.Circle(0.7f, 0.7f, 0.07f), pal::kYellow);
    d.Shine(0.5f, 1.05f, 0.14f, 0.06f, 0.5f);
  });
}

SpritePtr LampCord() {
  // Exactly one unit long with the pivot at its lower end, so the y scale set in AddDecor is the
  // cord's length. The box runs past both ends and there is no margin, which keeps rounded corners
  // from showing at the ends.
  return Painted(
      "LampCord", 0.08f, 1, {0.04f, 0},
      [](Pen& d) { d.Flat(d.Box(0, -0.1f, 0.08f, 1.2f, 0.02f), pal::kOutline); }, kPpu, 0);
}

SpritePtr LampShade() {
  return Painted("Lamp", 1.6f, 1.2f, {0.8f, 0.55f}, [](Pen& d) {
    // The bulb's glow, under the shade.
    d.Flat(d.Ellipse(0.8f, 0.2f, 0.6f, 0.26f), pal::kYellow.WithAlpha(0.35f));
    d.Part(d.Circle(0.8f, 0.28f, 0.2f), Lighter(pal::kYellow, 0.3f), 0.3f, 4);
    const Shape shade = d.Poly({{0.05f, 0.34f}, {1.55f, 0.34f}, {1.2f, 1.05f}, {0.4f, 1.05f}});
    Shade(d, shade);
    d.Part(shade, pal::kTeal, 0.3f);
    d.Part(d.Box(0.0f, 0.26f, 1.6f, 0.16f, 0.08f), Darker(pal::kTeal, 0.15f), 0.2f, 5);
    d.Part(d.Box(0.7f, 1.0f, 0.2f, 0.18f, 0.05f), pal::kWoodDark, 0.2f, 4);
    for (float x : {0.5f, 0.8f, 1.1f})
      d.Flat(d.Circle(x, 0.7f, 0.07f), pal::kCream.WithAlpha(0.8f));
  });
}

SpritePtr RugPicture() {
  return Painted("Rug", 3.4f, 0.8f, {1.7f, 0.4f}, [](Pen& d) {
    const Shape rug = d.Ellipse(1.7f, 0.4f, 1.7f, 0.4f);
    d.Part(rug, pal::kRed, 0.15f);
    d.Flat(d.Ellipse(1.7f, 0.4f, 1.35f, 0.29f), pal::kYellow);
    d.Flat(d.Ellipse(1.7f, 0.4f, 1.05f, 0.2f), pal::kTeal);
    d.Flat(d.Ellipse(1.7f, 0.4f, 0.6f, 0.1f), pal::kCream);
    d.Line(rug);
  });
}

SpritePtr PlantPicture() {
  return Painted("Plant", 1.5f, 2.4f, {0.75f, 1.2f}, [](Pen& d) {
    const Shape pot = d.Poly({{0.3f, 0.85f}, {1.2f, 0.85f}, {1.05f, 0.0f}, {0.45f, 0.0f}});
    Shade(d, pot);
    const float leaves[][4] = {{0.4f, 1.5f, 0.45f, 35},   {1.1f, 1.55f, 0.45f, -35},
                               {0.55f, 1.95f, 0.42f, 60}, {0.95f, 2.0f, 0.42f, -60},
                               {0.75f, 2.15f, 0.36f, 90}, {0.75f, 1.35f, 0.4f, 90}};
    // Each row holds a position, a size and an angle in degrees; the second size is 0.42 of the
    // first. The pot is filled after the leaves, so it lies over any that reach down to it.
    for (const auto& l : leaves) {
      const Shape leaf = d.Tilted(l[0], l[1], l[2], l[2] * 0.42f, l[3]);
      d.Part(leaf, kLeafGreen, 0.35f, 5);
    }
    d.Part(pot, kTerracotta, 0.25f);
    d.Part(d.Box(0.22f, 0.72f, 1.06f, 0.24f, 0.08f), Lighter(kTerracotta, 0.1f), 0.2f, 5);
  });
}

// ---- Shelves and tables ------------------------------------------------------

constexpr float kShelfBoard = 0.2f;
constexpr float kBracket = 0.42f;

// The pivot is the middle of the board's top edge, so the shelf object's origin is the surface
// that items stand on, and the brackets hang below it.
SpritePtr ShelfPicture(float width) {
  return Painted(
      "Shelf_" + Num(width), width, kShelfBoard + kBracket, {width / 2, kShelfBoard + kBracket},
      [width](Pen& d) {
        const Shape board = d.Box(0, kBracket, width, kShelfBoard, 0.08f);
        Shade(d, board);
        // The brackets overlap the board by 0.02 and are painted first; the board then hides the
        // joint.
        for (float x : {width * 0.18f, width * 0.82f}) {
          const Shape bracket = d.Poly(
              {{x - 0.08f, kBracket + 0.02f}, {x + 0.08f, kBracket + 0.02f}, {x + 0.08f, 0.0f}});
          d.Part(bracket, pal::kWoodDark, 0.2f, 5);
        }
        d.Part(board, pal::kWoodLight, 0.3f);
      });
}

constexpr float kTableTop = 0.26f;
constexpr float kApron = 0.22f;
constexpr float kLeg = 0.2f;
// Legs stand a little in front of the wall, on the floor.
constexpr float kFeetBelowFloor = 0.35f;

// As with the shelf, the pivot is the middle of the top surface, while the height reaches down to
// the feet.
SpritePtr TablePicture(float width, float height) {
  return Painted("Table_" + Num(width) + "_" + Num(height), width, height, {width / 2, height},
                 [width, height](Pen& d) {
                   const float top = height - kTableTop;
                   // Both legs are inset by 0.18: the right one starts at width - 0.38 and ends at
                   // width - 0.18. They come first so that the apron and the top cover their upper
                   // ends.
                   for (float x : {0.18f, width - 0.18f - kLeg}) {
                     const Shape leg = d.Box(x, 0, kLeg, top, 0.06f);
                     Shade(d, leg);
                     d.Part(leg, pal::kWoodDark, 0.2f);
                   }
                   const Shape apron =
                       d.Box(0.1f, top - kApron, width - 0.2f, kApron + 0.05f, 0.05f);
                   d.Part(apron, Darker(pal::kWoodLight, 0.12f), 0.15f, 5);
                   const Shape board = d.Box(0, top, width, kTableTop, 0.1f);
                   Shade(d, board);
                   d.Part(board, pal::kWoodLight, 0.3f);
                 });
}

// ---- Cupboards ----------------------------------------------------------------

float CupboardWidth(int columns) {
  // The frame stands on both sides and a divider between neighbours: two columns make 3.6 + 0.36 +
  // 0.16 = 4.12. The crown's overhang is not included.
  return columns * kCell + 2 * kCupboardFrame + (columns - 1) * kCupboardDivider;
}
// Feet and crown included: two rows make 0.28 + 3.6 + 0.36 + 0.16 + 0.26 = 4.66.
float CupboardHeight(int rows) {
  return kCupboardFeet + rows * kCell + 2 * kCupboardFrame + (rows - 1) * kCupboardDivider +
         kCupboardCrown;
}
// Bottom left of a compartment, from the cupboard's bottom centre.
Vec2 CellCorner(int columns, int column, int row) {
  // Row 0 is the lowest. With two columns the corners are at x = -1.88 and 0.08, and the second
  // compartment ends at 1.88, so the layout is symmetrical. CupboardPicture and MakeCupboard both
  // use this, which keeps the painted holes under the real doors.
  return {-CupboardWidth(columns) / 2 + kCupboardFrame + column * (kCell + kCupboardDivider),
          kCupboardFeet + kCupboardFrame + row * (kCell + kCupboardDivider)};
}

// The shaded bands go over the hole's gradient, and the outline comes last so that they do not
// cover it.
void Compartment(Pen& d, float x, float y) {
  const Shape hole = d.Box(x, y, kCell, kCell, 0.08f);
  d.Flat(hole, Paint::Linear(d.At(0, y), d.At(0, y + kCell), Lighter(kInside, 0.12f), kInside));
  // The back's shadow under the top, the floor lit.
  d.Flat(d.Box(x, y + kCell - 0.22f, kCell, 0.22f, 0.06f), Darker(kInside, 0.3f));
  d.Flat(d.Box(x, y, kCell, 0.2f, 0.06f), Lighter(kInside, 0.22f));
  d.Line(hole, 5);
}

SpritePtr CupboardPicture(int columns, int rows) {
  // The picture is as wide as the crown, so the body starts at kCrownOverhang inside it.
  const float w = CupboardWidth(columns) + 2 * kCrownOverhang;
  const float h = CupboardHeight(rows);
  return Painted("Cupboard_" + std::to_string(columns) + "x" + std::to_string(rows), w, h,
                 {w / 2, 0}, [=](Pen& d) {
                   const float bodyW = CupboardWidth(columns);
                   const float x0 = kCrownOverhang;
                   for (float x : {x0 + 0.16f, x0 + bodyW - 0.46f}) {
                     // The feet run 0.1 up behind the body, which is painted over them, so no gap
                     // shows at the joint.
                     const Shape foot = d.Box(x, 0, 0.3f, kCupboardFeet + 0.1f, 0.08f);
                     Shade(d, foot);
                     d.Part(foot, Darker(pal::kWoodDark, 0.1f), 0.2f);
                   }
                   // Reaches 0.04 into the crown's space; the crown, painted last, hides the
                   // overlap.
                   const Shape body = d.Box(x0, kCupboardFeet, bodyW,
                                            h - kCupboardFeet - kCupboardCrown + 0.04f, 0.12f);
                   Shade(d, body);
                   d.Part(body, pal::kWoodDark, 0.2f);
                   for (int r = 0; r < rows; ++r)
                     for (int c = 0; c < columns; ++c) {
                       const Vec2 p = CellCorner(columns, c, r);
                       // CellCorner counts x from the cupboard's middle, the pen from the
                       // picture's left edge, hence the added w / 2.
                       Compartment(d, p.x + w / 2, p.y);
                     }
                   const Shape crown = d.Box(0, h - kCupboardCrown, w, kCupboardCrown, 0.1f);
                   d.Part(crown, Lighter(pal::kWoodDark, 0.12f), 0.25f);
                 });
}

// The door of one compartment, its hinge on the left at the pivot.
SpritePtr DoorPicture() {
  // With the pivot on the hinge edge, a turn about y swings the leaf around its hinge. Doors
  // hinged on the right use the same picture, mirrored by MakeCupboard.
  return Painted("Door", kDoor, kDoor, {0, kDoor / 2}, [](Pen& d) {
    const Shape leaf = d.Box(0, 0, kDoor, kDoor, 0.14f);
    Shade(d, leaf);
    d.Part(leaf, Lighter(pal::kWoodLight, 0.08f), 0.3f, kLineBold);
    const Shape panel = d.Box(0.28f, 0.28f, kDoor - 0.56f, kDoor - 0.56f, 0.12f);
    d.Flat(panel, Darker(pal::kWoodLight, 0.06f));
    d.Line(panel, 4);
    d.Flat(d.Box(0.36f, kDoor - 0.5f, kDoor - 0.72f, 0.1f, 0.05f), Color::White().WithAlpha(0.25f));
    // Hinges.
    for (float y : {0.3f, kDoor - 0.5f})
      d.Part(d.Box(-0.02f, y, 0.1f, 0.2f, 0.03f), pal::kOutline, 0, 0);
    const Shape knob = d.Circle(kDoor - 0.24f, kDoor / 2, 0.12f);
    d.Part(knob, pal::kYellow, 0.4f, 4);
    d.Shine(kDoor - 0.27f, kDoor / 2 + 0.04f, 0.05f, 0.03f, 0.7f);
  });
}

// ---- Chests --------------------------------------------------------------------

float ChestHeight(int count) {
  // There is a gap below each drawer and one more above the topmost: two drawers give 0.3 + 2.6 +
  // 0.3 + 0.22 = 3.42.
  return kChestFeet + count * kFront + (count + 1) * kDrawerGap + kChestTop;
}
// Counted from the chest's bottom, with drawer 0 the lowest: the centres are at 1.05, 2.45 and so
// on. The painted fronts and the drawer objects both use it, so an opened drawer starts from its
// painted slot.
float DrawerCentreY(int index) {
  return kChestFeet + kDrawerGap + index * (kFront + kDrawerGap) + kFront / 2;
}

// A drawer's front with its knobs, centred on (cx, cy).
void DrawerFront(Pen& d, float cx, float cy, float width, bool shadow) {
  // Serves two pictures: the closed fronts painted into the chest, without a shadow, and the
  // separate pulled-out front, which casts one.
  const Shape front = d.Centered(cx, cy, width, kFront, 0.12f);
  if (shadow) Shade(d, front);
  d.Part(front, Lighter(pal::kWoodLight, 0.08f), 0.25f, kLineBold);
  const Shape panel = d.Centered(cx, cy, width - 0.36f, kFront - 0.36f, 0.1f);
  d.Flat(panel, Darker(pal::kWoodLight, 0.05f));
  d.Line(panel, 4);
  // Wide fronts get two knobs at a quarter of the width from the middle, so 3 units give -0.75 and
  // 0.75. Up to 2.4 units there is a single knob in the centre.
  const float spread = width > 2.4f ? width * 0.25f : 0;
  for (float dx : spread > 0 ? std::vector<float>{-spread, spread} : std::vector<float>{0}) {
    d.Part(d.Centered(cx + dx, cy, 0.42f, 0.18f, 0.09f), pal::kYellow, 0.4f, 4);
    d.Shine(cx + dx - 0.08f, cy + 0.03f, 0.08f, 0.025f, 0.7f);
  }
}

SpritePtr ChestPicture(int count, float width) {
  const float h = ChestHeight(count);
  const float w = width + 2 * kChestTopOverhang;
  return Painted(
      "Chest_" + std::to_string(count) + "_" + Num(width), w, h, {w / 2, 0}, [=](Pen& d) {
        const float x0 = kChestTopOverhang;
        for (float x : {x0 + 0.12f, x0 + width - 0.42f}) {
          const Shape foot = d.Box(x, 0, 0.3f, kChestFeet + 0.1f, 0.1f);
          Shade(d, foot);
          d.Part(foot, Darker(pal::kWoodDark, 0.1f), 0.2f);
        }
        const Shape body = d.Box(x0, kChestFeet, width, h - kChestFeet - kChestTop + 0.04f, 0.1f);
        Shade(d, body);
        d.Part(body, pal::kWoodDark, 0.2f);
        // MakeChest derives the width of the drawer objects by the same formula; change both
        // together, or the pulled-out front no longer matches the closed one beneath it.
        const float frontW = width - 2 * kChestSide;
        for (int i = 0; i < count; ++i) {
          const float cy = DrawerCentreY(i);
          // The slot's dark gap, then the closed front in it.
          d.Flat(d.Centered(w / 2, cy, frontW + 0.06f, kFront + 0.06f, 0.12f), kInside);
          DrawerFront(d, w / 2, cy, frontW, false);
        }
        const Shape top = d.Box(0, h - kChestTop, w, kChestTop, 0.1f);
        d.Part(top, Lighter(pal::kWoodDark, 0.15f), 0.25f);
      });
}

SpritePtr DrawerFrontPicture(float frontW) {
  return Painted("DrawerFront_" + Num(frontW), frontW, kFront, {frontW / 2, kFront / 2},
                 [frontW](Pen& d) { DrawerFront(d, frontW / 2, kFront / 2, frontW, true); });
}

// What shows above a pulled-out front: the drawer's sides and its floor,
// lit from the front, with a folded cloth and a reel of thread lying in it,
// so an open drawer reads as a drawer with things in it. Reaches down
// behind the front so that no closed front shows through.
SpritePtr DrawerInsidePicture(float frontW) {
  // 0.65 + 1.13 = 1.78. The pivot lies 0.65 above the bottom, so around the drawer's centre the
  // picture reaches 0.65 down, level with the front's lower edge, and 1.13 up.
  const float h = kFront / 2 + kInsideTop;
  return Painted(
      "DrawerInside_" + Num(frontW), frontW, h, {frontW / 2, kFront / 2}, [frontW, h](Pen& d) {
        const Shape box = d.Box(0, 0, frontW, h, 0.08f);
        d.Part(box, pal::kWoodDark, 0.15f, 5);
        // Narrower at the top than at the bottom, so the floor seems to recede from the viewer.
        const Shape well = d.Poly(
            {{0.14f, 0.0f}, {frontW - 0.14f, 0.0f}, {frontW - 0.3f, h - 0.14f}, {0.3f, h - 0.14f}});
        d.Flat(well, Paint::Linear(d.At(0, 0), d.At(0, h), Lighter(pal::kWoodLight, 0.1f),
                                   Darker(pal::kWoodLight, 0.35f)));
        d.Line(well, 4);
        // What lies in it, showing over the front's top edge.
        const float rim = kFront - 0.06f;
        // These start at 1.24, just below the front's top edge at 1.3, so no gap shows between
        // them and the front.
        d.Part(d.Box(frontW * 0.14f, rim, frontW * 0.32f, 0.24f, 0.07f), pal::kSky);
        d.Part(d.Box(frontW * 0.64f, rim, 0.16f, 0.3f, 0.03f), pal::kRed);
        d.Part(d.Box(frontW * 0.62f, rim + 0.22f, 0.2f, 0.07f, 0.02f), pal::kWoodLight);
      });
}

// ---- Covers ---------------------------------------------------------------------

// The item's centre above a cover's bottom edge: an item standing on a
// surface (OnTop) has its cover resting on the surface too, a little in
// front of its edge.
constexpr float kCoverItemY = 0.64f;

// Content size of a cover and where its item's centre lies in it. A large
// item's whole canvas (1.4 square around that centre) is covered by paint.
struct CoverFrame {
  // Measured without the picture's margin; `item` counts from the bottom left corner and becomes
  // the picture's pivot.
  float w, h;
  Vec2 item;
};

// In each case the item's x is half the width and its y is kCoverItemY. MakeCover relies on that
// shared height to rest any cover on the surface, so a new kind should keep it.
CoverFrame FrameOf(CoverKind kind) {
  switch (kind) {
    case CoverKind::Cushion:
      return {2.0f, 1.8f, {1.0f, kCoverItemY}};
    case CoverKind::Box:
      return {2.1f, 1.9f, {1.05f, kCoverItemY}};
    case CoverKind::Pot:
      return {2.4f, 1.8f, {1.2f, kCoverItemY}};
    case CoverKind::Basket:
      return {2.1f, 1.85f, {1.05f, kCoverItemY}};
    case CoverKind::Towel:
      return {2.1f, 1.85f, {1.05f, kCoverItemY}};
    case CoverKind::Hat:
      return {2.4f, 1.8f, {1.2f, kCoverItemY}};
    case CoverKind::Leaves:
      return {2.4f, 1.8f, {1.2f, kCoverItemY}};
  }
  return {2.0f, 1.8f, {1.0f, kCoverItemY}};
}

void PaintCushion(Pen& d) {
  const Color c = pal::kYellow;
  const Shape body = d.Poly({{0.05f, 0.05f},
                             {1.0f, 0.18f},
                             {1.95f, 0.05f},
                             {1.82f, 0.9f},
                             {1.95f, 1.75f},
                             {1.0f, 1.62f},
                             {0.05f, 1.75f},
                             {0.18f, 0.9f}});
  const Shape puff = d.Box(0.12f, 0.12f, 1.76f, 1.56f, 0.45f);
  // The shadow comes from the rounded middle part; the pointed corners are painted over it.
  Shade(d, puff);
  d.Part(body, c, 0.3f, kLineBold);
  d.Part(puff, c, 0.35f, kLineBold);
  // Stitching and the button.
  for (int i = 0; i < 4; ++i) {
    // The seams run from the button towards the four corners, at 45, 135, 225 and 315 degrees.
    const float a = kPi / 4 + kPi / 2 * static_cast<float>(i);
    d.Flat(d.Bar({1.0f, 0.9f}, {1.0f + 0.55f * std::cos(a), 0.9f + 0.5f * std::sin(a)}, 0.02f),
           Darker(c, 0.3f));
  }
  d.Part(d.Circle(1.0f, 0.9f, 0.11f), pal::kRed, 0.3f, 4);
  d.Shine(0.6f, 1.35f, 0.3f, 0.1f, 0.35f);
}

void PaintBox(Pen& d) {
  const Color c = kCardboard;
  const Shape box = d.Box(0.1f, 0.0f, 1.9f, 1.8f, 0.1f);
  Shade(d, box);
  d.Part(box, c, 0.25f, kLineBold);
  // Upside down: the open edge at the bottom, its bottom's tape on top and
  // running down the front.
  d.Flat(d.Box(0.1f, 0.0f, 1.9f, 0.22f, 0.1f), Darker(c, 0.15f));
  d.Flat(d.Box(0.1f, 1.55f, 1.9f, 0.06f, 0.02f), Darker(c, 0.2f));
  const Shape tape = d.Box(0.9f, 0.22f, 0.3f, 1.58f, 0.0f);
  d.Flat(tape, Lighter(c, 0.4f).WithAlpha(0.85f));
  d.Line(tape, 3);
  // Outlined a second time, because the bands and the tape have been painted over the first
  // outline.
  d.Line(box, kLineBold);
  // A "this way up" arrow, pointing down now.
  d.Flat(d.Poly({{0.35f, 1.05f}, {0.7f, 1.05f}, {0.525f, 0.72f}}), Darker(c, 0.35f));
  d.Flat(d.Box(0.48f, 1.05f, 0.09f, 0.3f, 0.02f), Darker(c, 0.35f));
  d.Shine(1.55f, 1.35f, 0.2f, 0.08f, 0.3f);
}

void PaintPot(Pen& d) {
  const Color c = pal::kRed;
  // Upside down: the rim at the bottom, the base on top, the handles level.
  for (float x : {0.12f, 2.28f}) {
    // Each handle ends on its inner side where the body begins, at x = 0.3 and 2.1. On the outer
    // side it goes 0.06 past the content, which the margin of 0.16 units (16 pixels at 100 per
    // unit) has room for.
    const Shape handle = d.Centered(x, 0.72f, 0.36f, 0.22f, 0.1f);
    d.Part(handle, pal::kOutline, 0.2f, 0);
  }
  const Shape body = d.Poly({{0.35f, 0.18f}, {2.05f, 0.18f}, {1.95f, 1.55f}, {0.45f, 1.55f}});
  const Shape bodyRound = d.Box(0.3f, 0.18f, 1.8f, 1.5f, 0.25f);
  Shade(d, bodyRound);
  d.Part(body, c, 0.3f, kLineBold);
  d.Part(bodyRound, c, 0.3f, kLineBold);
  const Shape base = d.Box(0.5f, 1.5f, 1.4f, 0.28f, 0.12f);
  d.Part(base, Darker(c, 0.15f), 0.25f, kLineBold);
  // Comes after the body so that the rim, being wider, lies over its lower edge.
  const Shape rim = d.Box(0.18f, 0.0f, 2.04f, 0.3f, 0.13f);
  d.Part(rim, Lighter(c, 0.1f), 0.3f, kLineBold);
  for (float x : {0.7f, 1.2f, 1.7f}) d.Flat(d.Circle(x, 0.95f, 0.1f), pal::kCream);
  for (float x : {0.95f, 1.45f}) d.Flat(d.Circle(x, 0.62f, 0.08f), pal::kCream);
  d.Shine(0.6f, 1.2f, 0.1f, 0.22f, 0.4f);
}

void PaintBasket(Pen& d) {
  const Color c = kStraw;
  // Upside down: wide at the bottom, its base on top.
  const Shape body = d.Poly({{0.05f, 0.2f}, {2.05f, 0.2f}, {1.75f, 1.72f}, {0.35f, 1.72f}});
  Shade(d, body);
  d.Part(body, c, 0.2f, kLineBold);
  // The weave: rows of short staggered bars.
  for (int row = 0; row < 5; ++row) {
    const float y = 0.38f + 0.27f * static_cast<float>(row);
    // Follows the slanted side, which moves inwards about 0.2 for each unit of height, and stays
    // 0.12 clear of it. For the lowest row, at y = 0.38, that makes 0.05 + 0.036 + 0.12 = 0.206.
    const float inset = 0.05f + (y - 0.2f) * 0.2f + 0.12f;
    d.Flat(d.Box(inset, y + 0.1f, 2.1f - 2 * inset, 0.03f, 0.01f), Darker(c, 0.3f));
    // Odd rows start half a step later, 0.16 of 0.32, which makes the bars alternate between rows.
    for (float x = inset + (row % 2) * 0.16f; x < 2.1f - inset - 0.1f; x += 0.32f)
      d.Flat(d.Box(x, y - 0.07f, 0.16f, 0.14f, 0.06f), Darker(c, 0.15f));
  }
  d.Part(d.Box(0.3f, 1.62f, 1.5f, 0.18f, 0.09f), Darker(c, 0.1f), 0.2f, 5);
  d.Part(d.Box(0.0f, 0.0f, 2.1f, 0.28f, 0.14f), Darker(c, 0.08f), 0.25f, kLineBold);
}

void PaintTowel(Pen& d) {
  const Color c = pal::kTeal;
  // Folded and draped: a rounded top, the sides hanging in soft folds.
  std::vector<Vec2> edge{{0.05f, 1.35f}, {0.25f, 1.78f}, {1.05f, 1.85f},
                         {1.85f, 1.78f}, {2.05f, 1.35f}, {2.08f, 0.1f}};
  // The hem: nine points from right to left, alternating between 0 and 0.12 in height. The outline
  // so far ran over the top and down the right side, so the points have to go this way round, or
  // the polygon would cross itself.
  for (int i = 0; i <= 8; ++i) {
    const float x = 2.05f - 2.0f * static_cast<float>(i) / 8;
    edge.push_back({x, i % 2 == 0 ? 0.0f : 0.12f});
  }
  edge.push_back({0.02f, 0.1f});
  const Shape towel = d.Poly(edge);
  Shade(d, towel);
  d.Part(towel, c, 0.3f, kLineBold);
  for (float y : {0.3f, 0.5f})
    d.Flat(d.Box(0.05f, y, 2.0f, 0.1f, 0.0f), pal::kCream.WithAlpha(0.9f));
  for (float x : {0.55f, 1.05f, 1.55f})
    d.Flat(d.Bar({x, 1.65f}, {x + 0.05f, 0.75f}, 0.025f), Darker(c, 0.2f));
  // The stripes and folds run up to or over the edge, so the outline is drawn again on top.
  d.Line(towel, kLineBold);
  d.Shine(0.7f, 1.6f, 0.4f, 0.08f, 0.35f);
}

void PaintHat(Pen& d) {
  const Color c = pal::kViolet;
  const Shape crown = d.Box(0.4f, 0.15f, 1.6f, 1.62f, 0.5f);
  Shade(d, crown);
  d.Part(crown, c, 0.3f, kLineBold);
  d.Part(d.Box(0.4f, 0.35f, 1.6f, 0.3f, 0.0f), pal::kYellow, 0.2f, 5);
  // A flower on the band.
  for (int i = 0; i < 5; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 5;
    d.Part(d.Circle(1.65f + 0.12f * std::cos(a), 0.55f + 0.12f * std::sin(a), 0.1f), pal::kRed,
           0.3f, 3);
  }
  d.Part(d.Circle(1.65f, 0.55f, 0.08f), pal::kCream, 0.2f, 3);
  // The brim is painted last and hides the crown's lower edge.
  const Shape brim = d.Ellipse(1.2f, 0.2f, 1.2f, 0.2f);
  d.Part(brim, Darker(c, 0.1f), 0.3f, kLineBold);
  d.Shine(0.8f, 1.4f, 0.1f, 0.22f, 0.35f);
}

void PaintLeaves(Pen& d) {
  const Color colours[] = {kOrange, pal::kRed, pal::kYellow, pal::kWoodLight};
  const Shape heap = d.Poly({{0.05f, 0.0f},
                             {2.35f, 0.0f},
                             {2.2f, 0.6f},
                             {1.9f, 1.3f},
                             {1.4f, 1.72f},
                             {0.9f, 1.7f},
                             {0.45f, 1.3f},
                             {0.15f, 0.65f}});
  Shade(d, heap);
  d.Part(heap, Darker(kOrange, 0.15f), 0.2f, kLineBold);
  // Leaves all over the heap, rows narrowing to the top.
  int k = 0;
  for (int row = 0; row < 5; ++row) {
    const float y = 0.2f + 0.32f * static_cast<float>(row);
    // The rows narrow with the heap: half widths go from 1.05 at the bottom to 0.37 at the top.
    const float half = 1.05f - 0.17f * static_cast<float>(row);
    for (float x = 1.2f - half + (row % 2) * 0.12f; x <= 1.2f + half; x += 0.34f, ++k) {
      // The running count `k` spreads the angles (0, 53, 106, 159, 32 and so on) and cycles
      // through the four colours across rows. It looks scattered, yet the picture comes out the
      // same each time, with no random numbers.
      const Shape leaf = d.Tilted(x, y, 0.22f, 0.11f, static_cast<float>((k * 53) % 180));
      d.Part(leaf, colours[k % 4], 0.3f, 3);
    }
  }
  d.Line(heap, kLineBold);
}

SpritePtr CoverPicture(CoverKind kind) {
  // Indexed by the enum's value, so the names have to stay in the order of CoverKind, and a new
  // kind needs an entry here as well as a case in the switch below.
  static const char* const kNames[] = {"Cushion", "Box", "Pot", "Basket", "Towel", "Hat", "Leaves"};
  const CoverFrame f = FrameOf(kind);
  return Painted(std::string("Cover_") + kNames[static_cast<int>(kind)], f.w, f.h, f.item,
                 [kind](Pen& d) {
                   switch (kind) {
                     case CoverKind::Cushion:
                       return PaintCushion(d);
                     case CoverKind::Box:
                       return PaintBox(d);
                     case CoverKind::Pot:
                       return PaintPot(d);
                     case CoverKind::Basket:
                       return PaintBasket(d);
                     case CoverKind::Towel:
                       return PaintTowel(d);
                     case CoverKind::Hat:
                       return PaintHat(d);
                     case CoverKind::Leaves:
                       return PaintLeaves(d);
                   }
                 });
}

// Widens only the side that is too small: 1 by 2 becomes 1.2 by 2. The present covers measure at
// least 2 by 1.8 and pass through unchanged.
Vec2 AtLeastTouch(Vec2 size) {
  return {std::max(size.x, kTouchTarget), std::max(size.y, kTouchTarget)};
}

}  // namespace

// ---- Public builders -----------------------------------------------------------

SpritePtr RoomPicture(const RoomStyle& style, float w, float h) {
  // These proportions belong to the small picture of a whole room and are separate from the real
  // wall's measures. Two of them hide names from the top of the file: kStripeStep has another
  // value here, and kBeam is a thickness instead of a colour.
  constexpr float kFloorShare = 0.28f;
  constexpr float kStripeStep = 0.35f;
  constexpr float kCorner = 0.18f;
  constexpr float kBeam = 0.06f;
  auto hex = [](Color c) {
    auto byte = [](float v) {
      return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
  };
  char name[96];
  // Both colours and sizes go into the name, the sizes with two decimals, so each style and size
  // gets a picture of its own.
  std::snprintf(name, sizeof name, "Props/HORoom_%06X_%06X_%06X_%d_%.2f_%.2f", hex(style.wall),
                hex(style.pattern), hex(style.floor), style.beams ? 1 : 0, w, h);
  return Painted(name, w, h, {w / 2, h / 2}, [=](Pen& d) {
    const float floorH = h * kFloorShare;
    d.Flat(d.Box(0, 0, w, h, kCorner), style.wall);
    for (float x = kStripeStep / 2; x < w; x += kStripeStep)
      d.Flat(d.Box(x, floorH, kStripeStep * 0.3f, h - floorH, 0), style.pattern.WithAlpha(0.25f));
    if (style.beams) {
      d.Part(d.Bar({0, h * 0.55f}, {w * 0.42f, h}, kBeam), palette::kWoodDark);
      d.Part(d.Bar({w, h * 0.55f}, {w * 0.58f, h}, kBeam), palette::kWoodDark);
    }
    d.Part(
        d.Centered(w * 0.5f, floorH + (h - floorH) * 0.55f, w * 0.3f, (h - floorH) * 0.42f, 0.05f),
        palette::kSky);
    // The floor is painted after the wall, the beams and the window, and the outline of the whole
    // room closes the picture.
    d.Part(d.Box(0, 0, w, floorH, 0), style.floor);
    d.Line(d.Box(0, 0, w, h, kCorner));
  });
}

SpriteRenderer& WallSection(Transform& parent, float x, float width, const RoomStyle& style) {
  // A width of 10.03 gives 220.66, rounded to 221 pixels or about 10.045 units; the scale below
  // then shrinks it by about 0.998. At least one pixel is kept, so very narrow sections still have
  // a picture to scale.
  const int pixels = std::max(1, static_cast<int>(std::lround(width * kWallPpu)));
  SpritePtr sprite = WallPicture(pixels, style);
  const Vec2 drawn = sprite->boundsSize();
  GameObject& o = Piece("Wall", parent, {x, (kWallBottom + kCeilingY) / 2});
  // The picture's whole pixels stretched to the exact width and height.
  o.transform().localScale({width / drawn.x, kWallHeight / drawn.y, 1});
  SpriteRenderer& wall = Put(o, sprite, Game::SLayer::Bg, kOrderWall);
  if (style.beams) {
    // Slopes would show the wall's coarse pixels: the braces are pictures of
    // their own, drawn after the wall at its order.
    const float cell = CellOf(drawn.x, kBeamStep);
    // The cell is worked out from the drawn width rather than the requested one, because
    // WallPicture placed its posts by that width. The braces are children of the wall object and
    // are stretched along with it, so they stay on their posts.
    SpritePtr brace = BracePicture();
    for (float bx = 0; bx < drawn.x + cell * 0.5f; bx += cell) {
      // Each post carries a brace on its left and right. At the section's first post only the
      // right one is made, at its last only the left.
      for (float side : {-1.0f, 1.0f}) {
        // Only the braces over this section: its neighbour draws the rest.
        if ((bx < cell * 0.5f && side < 0) || (bx > drawn.x - cell * 0.5f && side > 0)) continue;
        // The wall's origin is its centre, so the leftmost post lies at minus half the width. The
        // height is likewise taken relative to the wall's centre: the brace's foot is at 3.7 -
        // 0.17 - 1.5 = 2.03 in world units.
        const float left = -drawn.x / 2 + bx;
        GameObject& b = Piece("Brace", o.transform(),
                              {left + side * kPost / 2, kTieBeamY - kTieBeam / 2 - kBraceDrop -
                                                            (kWallBottom + kCeilingY) / 2});
        // The picture climbs to the left from its pivot at the post; the one on the right is its
        // mirror image.
        Put(b, brace, Game::SLayer::Bg, kOrderWall).flipX(side > 0);
      }
    }
  }
  return wall;
}

void AddDecor(Transform& parent, Decor kind, Vec2 at) {
  // There is no default case: a kind outside the enum adds nothing.
  switch (kind) {
    case Decor::Window:
      Put(Piece("Window", parent, at), WindowPicture(), Game::SLayer::Bg, kOrderDecor);
      return;
    case Decor::Picture:
      Put(Piece("Picture", parent, at), FramedPicture(), Game::SLayer::Bg, kOrderDecor);
      return;
    case Decor::Clock:
      Put(Piece("Clock", parent, at), ClockPicture(), Game::SLayer::Bg, kOrderDecor);
      return;
    case Decor::Lamp: {
      GameObject& lamp = Piece("Lamp", parent, at);
      // The cord runs up to the ceiling, whatever the lamp's height.
      GameObject& cord = Piece("Cord", lamp.transform(), {0, 0.5f});
      // The cord picture is one unit long, so this scale is its length. As it starts 0.5 above the
      // lamp's origin, it normally ends 0.5 above kCeilingY, out of the wall's area. The minimum
      // keeps the scale positive for a lamp hung at the ceiling or higher.
      cord.transform().localScale({1, std::max(0.1f, kCeilingY - at.y), 1});
      Put(cord, LampCord(), Game::SLayer::Bg, kOrderDecor);
      Put(lamp, LampShade(), Game::SLayer::Bg, kOrderDecor);
      return;
    }
    case Decor::Rug:
      Put(Piece("Rug", parent, at), RugPicture(), Game::SLayer::Bg, kOrderDecor);
      return;
    case Decor::Plant:
      Put(Piece("Plant", parent, at), PlantPicture(), Game::SLayer::Bg, kOrderDecor);
      return;
  }
}

// The position is local to the holder: on a shelf or table, whose origin is the top surface, a y
// of OnTop(size) stands the item on it.
HOSpawn& Place(Transform& holder, Vec2 at, std::vector<HOSize> sizes, float scaleFactor) {
  return AddSpawn(Piece("Place", holder, at), std::move(sizes), scaleFactor);
}

Transform& Shelf(Transform& parent, Vec2 at, float width) {
  GameObject& o = Piece("Shelf", parent, at);
  Put(o, ShelfPicture(width), Game::SLayer::Bg, kOrderBody);
  return o.transform();
}

Transform& Table(Transform& parent, Vec2 at, float width) {
  GameObject& o = Piece("Table", parent, at);
  // The legs end 0.35 below kFloorY: a top 1.5 above the floor gives a table 1.85 high. For very
  // low positions the minimum leaves legs 0.2 long beneath the board, rather than none or a
  // negative length.
  const float height = std::max(kTableTop + 0.2f, at.y - kFloorY + kFeetBelowFloor);
  Put(o, TablePicture(width, height), Game::SLayer::Bg, kOrderBody);
  return o.transform();
}

// The larger the item, the higher its centre has to be for its lower edge to rest on the surface.
// A value outside the enum is treated as small.
float OnTop(HOSize size) {
  switch (size) {
    case HOSize::Small:
      return 0.3f;
    case HOSize::Medium:
      return 0.42f;
    case HOSize::Large:
      return 0.54f;
  }
  return 0.3f;
}

Cupboard MakeCupboard(Transform& parent, Vec2 at, int columns, int rows,
                      std::vector<HOSize> sizes) {
  // Zero or negative counts become one, since the width and height formulas assume at least one
  // compartment.
  columns = std::max(1, columns);
  rows = std::max(1, rows);
  Cupboard cupboard;
  GameObject& body = Piece("Cupboard", parent, at);
  Put(body, CupboardPicture(columns, rows), Game::SLayer::Bg, kOrderBody);
  cupboard.root = &body.transform();
  // In the parent's space, not the cupboard's own, so it can be used directly as the height of
  // something placed on top.
  cupboard.top = at.y + CupboardHeight(rows);
  SpritePtr leaf = DoorPicture();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Compartments are visited from the bottom row up and from left to right, and each adds one
      // door and one place. doors[i] and places[i] thus belong together, with i = r * columns + c.
      const Vec2 corner = CellCorner(columns, c, r);
      const Vec2 centre{corner.x + kCell / 2, corner.y + kCell / 2};
      // The place is the body's: the door turns, the item stays.
      HOSpawn& spawn = Place(body.transform(), centre, sizes);
      // Only the first column opens to the left; every other column, a middle one included, has
      // its hinge on the right.
      const bool hingeLeft = c == 0;
      // The hinge sits on the outer edge of the overlap. With two columns the hinges are at -1.94
      // and 1.94; the 1.92 wide doors then end at -0.02 and 0.02, leaving a narrow gap between
      // them.
      const float hingeX = hingeLeft ? corner.x - kDoorOverlap : corner.x + kCell + kDoorOverlap;
      GameObject& door = GameObject::Instantiate("Door", &body.transform(), [&](GameObject& g) {
        g.transform().localPosition({hingeX, centre.y, 0});
        Put(g, leaf, Game::SLayer::tower, kOrderDoor).flipX(!hingeLeft);
        // The object's origin is the hinge, so the collider is moved half a door towards the
        // compartment to cover the leaf.
        g.AddComponent<BoxCollider2D>(Vec2{kDoor, kDoor},
                                      Vec2{hingeLeft ? kDoor / 2 : -kDoor / 2, 0});
        auto& d = g.AddComponent<Game::Door>();
        // Mirrored along with the hinge, so both kinds of door swing to the same side of the
        // cupboard's face.
        d._openOffset = {0, hingeLeft ? kDoorSwing : -kDoorSwing, 0};
        d._duration = kDoorDuration;
        d._spawn = &spawn;
      });
      cupboard.doors.push_back(door.GetComponent<Game::Door>());
      cupboard.places.push_back(&spawn);
    }
  return cupboard;
}

Chest MakeChest(Transform& parent, Vec2 at, int count, float width, std::vector<HOSize> sizes) {
  // Both limits come before any use of the values, so the picture, the height and the drawer
  // fronts agree. At the smallest width, 1.6, the fronts are 1.28 wide.
  count = std::max(1, count);
  width = std::max(width, 1.6f);
  Chest chest;
  GameObject& body = Piece("Chest", parent, at);
  Put(body, ChestPicture(count, width), Game::SLayer::Bg, kOrderBody);
  chest.root = &body.transform();
  chest.top = at.y + ChestHeight(count);
  const float frontW = width - 2 * kChestSide;
  SpritePtr inside = DrawerInsidePicture(frontW);
  SpritePtr front = DrawerFrontPicture(frontW);
  for (int i = 0; i < count; ++i) {
    // Kept here: while a scene is built, the drawer's Awake (which finds it) has not run.
    HOSpawn* spawn = nullptr;
    GameObject& drawer = GameObject::Instantiate("Drawer", &body.transform(), [&](GameObject& g) {
      g.transform().localPosition({0, DrawerCentreY(i), 0});
      // Drawer takes its own picture and its first child's as the pulled-out look.
      Put(g, inside, Game::SLayer::Default, kOrderDrawerInside);
      // Has to be created before "Place": the front is recognised by being the drawer's first
      // child.
      Put(Piece("Front", g.transform(), {}), front, Game::SLayer::Default, kOrderDrawerFront);
      // Unlike a cupboard's place, this one is a child of the moving part, so the item travels
      // with the drawer.
      spawn = &AddSpawn(Piece("Place", g.transform(), {0, kItemInDrawer}), sizes, 1);
      g.AddComponent<BoxCollider2D>(Vec2{frontW, kFront});
      g.AddComponent<Game::Drawer>()._openOffset = {0, kPullOut, 0};
    });
    // Filled from the lowest drawer upwards, in step with the places, so equal indices belong
    // together.
    chest.drawers.push_back(drawer.GetComponent<Game::Drawer>());
    chest.places.push_back(spawn);
  }
  return chest;
}

HOSpawn& MakeCover(Transform& parent, Vec2 at, const CoverOptions& options,
                   std::vector<HOSize> sizes) {
  // `at` is the point on the surface, and the cover object sits kCoverItemY above it, which brings
  // the picture's lower edge down to the surface. `sizes` needs at least one entry, because the
  // smallest is looked up to set the item's height.
  const CoverFrame f = FrameOf(options.kind);
  HOSpawn* spawn = nullptr;
  // An item lies on the surface as elsewhere; the cover stands over it.
  const float itemY = OnTop(*std::min_element(sizes.begin(), sizes.end()));
  GameObject::Instantiate("Cover", &parent, [&](GameObject& g) {
    g.transform().localPosition({at.x, at.y + kCoverItemY, 0});
    // The picture's pivot is a large item's centre.
    Put(g, CoverPicture(options.kind), Game::SLayer::tower, kOrderCover);
    // The origin is the item's centre rather than the picture's, so the collider is shifted to the
    // middle of the content: for the cushion by 0 and 0.9 - 0.64 = 0.26.
    g.AddComponent<BoxCollider2D>(AtLeastTouch({f.w, f.h}),
                                  Vec2{f.w / 2 - f.item.x, f.h / 2 - f.item.y});
    // Takes back the cover's own raise: a small item at 0.3 above the surface gets a local y of
    // -0.34. The list is moved away here, so its smallest entry has to be read before.
    spawn = &AddSpawn(Piece("Place", g.transform(), {0, itemY - kCoverItemY}), std::move(sizes), 1);
    auto& hiding = g.AddComponent<Game::HidingPlace>();
    hiding._layerSettings = kCoverLeaving;
    hiding._destroyable = true;
    // Only a cover that moves needs the target and duration from here; the other one keeps its
    // component's own settings.
    if (options.away == CoverAway::Move) {
      auto& move = g.AddComponent<Game::ByMoveAway>();
      move._targetPosition = options.target;
      move._duration = kCoverDuration;
    } else {
      g.AddComponent<Game::ByJumpAway>();
    }
  });
  // Filled in by the callback, which has to have run by the time Instantiate returns.
  return *spawn;
}

}  // namespace content::kit::ho

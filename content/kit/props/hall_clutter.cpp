/*
 * Paints the hall's movable things and the furniture they belong to, and builds the objects for
 * both. MakeHallThing takes the name, the picture and the touch size from one enum value, so a new
 * value has to be handled in each of those three choices. The furniture makers share one path:
 * Place makes the root with its picture, then Spot adds a hidden glow where the centre of the
 * matching thing comes to rest. The pictures' pivots and the spots' offsets depend on each other,
 * so a change to one needs a look at the other.
 */
#include "content/kit/props/hall_clutter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kLine = 6;
constexpr float kLineBold = 8;  // things a child moves
// How much lighter the main colours of the movable things are made; together with kLineBold it
// sets them apart from the furniture.
constexpr float kThingLift = 0.08f;

// Boots.
constexpr float kBootToe = 0.26f;  // how far the foot reaches ahead of the shaft
constexpr float kBootShaft = 0.44f;
constexpr float kBootSole = 0.1f;
constexpr float kBootGap = 0.4f;  // the back boot stands this far behind
// Hat.
constexpr float kHatCuff = 0.3f;
constexpr float kPompom = 0.17f;
// Shoe rack.
constexpr float kRackPost = 0.2f;
constexpr float kRackPlank = 0.2f;
constexpr float kRackLowerAt = 0.2f;
// Toy basket.
constexpr float kBasketFlare = 0.12f;  // the top is this much wider each side
constexpr float kBasketRim = 0.1f;
constexpr float kBasketBandStep = 0.17f;
// Coat hook.
constexpr float kPeg = 0.1f;
// On the 1.8 wide board the three pegs stand at 0.3, 0.9 and 1.5.
constexpr float kPegStep = 0.6f;
constexpr float kHatBelowPeg = 0.42f;  // the hat's centre under its peg
constexpr float kScarf = 0.26f;        // the width of one end of the scarf
// Shelf.
constexpr float kPlantAt = 0.82f;  // from the plank's centre
// Glows, diameters.
constexpr float kGlowRack = 1.6f;
// The rack's, basket's and hook's glows are each 0.4 wider than the boots, ball or hat they wait
// for, so a rim of light shows around the thing.
constexpr float kGlowBasket = 1.3f;
constexpr float kGlowHook = 1.5f;
constexpr float kGlowShelf = 1.7f;
constexpr float kGlowAlpha = 0.7f;

// Furniture and glows are both on the Interior layer, where the glow has to come out above the
// furniture.
constexpr int kOrderPlace = 5;
constexpr int kOrderGlow = 30;

constexpr Color kBoot = pal::kRed;
constexpr Color kRubber = Color::Hex(0x5A3A2A);
constexpr Color kStraw = Color::Hex(0xE0B46A);
constexpr Color kTerracotta = Color::Hex(0xD0704A);
constexpr Color kLeafGreen = Color::Hex(0x5E9E3A);
constexpr Color kSlipper = Color::Hex(0x6FA8DC);

// A polygon with its corners rounded by `r` (quadratic arcs), so one outline
// runs round a shape made of several parts.
Shape RoundedPoly(const Pen& d, const std::vector<Vec2>& pts, float r) {
  constexpr int kSteps = 6;
  std::vector<Vec2> out;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 keeps the unsigned index from wrapping below zero at the first
    // corner, whose neighbour is the last point.
    const Vec2 p = pts[(i + n - 1) % n], v = pts[i], q = pts[(i + 1) % n];
    auto toward = [&](Vec2 to) {
      const Vec2 dlt = to - v;
      const float len = std::sqrt(dlt.x * dlt.x + dlt.y * dlt.y);
      // A cut takes at most half an edge, so the curves of two neighbouring corners can meet but
      // never cross. The boot's toe edge is 0.24 long, so it is cut by 0.12 there instead of the
      // 0.14 asked for. Two equal points give a length of zero and no cut, which avoids dividing
      // by it.
      const float k = len > 0 ? std::min(r, len / 2) / len : 0;
      return Vec2{v.x + dlt.x * k, v.y + dlt.y * k};
    };
    const Vec2 a = toward(p), b = toward(q);
    // A quadratic curve from a to b, pulled towards the corner v. Both ends are included, so a
    // corner gives seven points, and Poly's straight edges join one corner to the next.
    for (int s = 0; s <= kSteps; ++s) {
      const float t = static_cast<float>(s) / kSteps;
      const float u = 1 - t;
      out.push_back({u * u * a.x + 2 * u * t * v.x + t * t * b.x,
                     u * u * a.y + 2 * u * t * v.y + t * t * b.y});
    }
  }
  return d.Poly(out);
}

// One boot pointing left, its heel's bottom at (x, 0).
void Boot(Pen& d, float x, Color c, float line) {
  // The boot reaches 0.7 to the left of its heel: 0.44 of shaft and 0.26 of foot.
  const float toe = x - kBootShaft - kBootToe;
  // The sole is 0.04 taller than kBootSole and drawn first, so the boot covers its upper edge and
  // no gap shows between them.
  d.Part(d.Box(toe - 0.02f, 0, kBootShaft + kBootToe + 0.04f, kBootSole + 0.04f, 0.05f), kRubber,
         0.1f, line);
  const float top = kBootsSize.y - 0.04f;
  // Goes round from the toe along the sole, up the heel, across the top, down the shaft's front to
  // 0.42 and along the sloping foot to 0.34.
  const Shape boot = RoundedPoly(d,
                                 {{toe, kBootSole},
                                  {x, kBootSole},
                                  {x, top},
                                  {x - kBootShaft, top},
                                  {x - kBootShaft, 0.42f},
                                  {toe, 0.34f}},
                                 0.14f);
  d.Part(boot, c, 0.25f, line);
  d.Part(d.Box(x - kBootShaft - 0.03f, top - 0.16f, kBootShaft + 0.06f, 0.18f, 0.06f),
         Lighter(c, 0.3f), 0.2f, line * 0.8f);
  d.Shine(x - kBootShaft * 0.35f, top - 0.42f, 0.06f, 0.18f, 0.35f);
}

SpritePtr BootsPicture() {
  const Vec2 s = kBootsSize;
  return Painted("Props/HallBoots", s.x, s.y, {s.x / 2, s.y / 2}, [=](Pen& d) {
    Shade(d, d.Box(0.02f, 0, s.x - 0.04f, 0.2f, 0.08f));
    const Color c = Lighter(kBoot, kThingLift);
    // The back boot has to come first, as the front one overlaps it: their heels are at 1.18 and
    // 0.78, and each boot is 0.7 long. The darker shade keeps the two apart.
    Boot(d, s.x - 0.02f, Darker(c, 0.12f), kLineBold);
    Boot(d, s.x - 0.02f - kBootGap, c, kLineBold);
  });
}

SpritePtr BallPicture() {
  const float s = kBallDiameter, r = s / 2;
  return Painted("Props/HallBall", s, s, {r, r}, [=](Pen& d) {
    const Shape ball = d.Circle(r, r, r);
    Shade(d, ball);
    d.Part(ball, Lighter(pal::kRed, kThingLift), 0.25f, kLineBold);
    // A band 0.22 high across the middle. Its radius is 0.04 less than the ball's, which keeps its
    // ends inside the edge.
    d.Flat(d.Slice(r, r, r - 0.04f, r - 0.04f, r - 0.11f, r + 0.11f), pal::kCream);
    d.Part(d.Star(r, r, 5, 0.16f, 0.075f), pal::kYellow, 0.3f, 4);
    // Repeated after the band so that the outline lies on top where they meet.
    d.Line(ball, kLineBold);
    d.Shine(r - 0.17f, r + 0.2f, 0.1f, 0.06f, 0.55f);
  });
}

SpritePtr HatPicture() {
  const Vec2 s = kHatSize;
  return Painted("Props/HallHat", s.x, s.y, {s.x / 2, s.y / 2}, [=](Pen& d) {
    // The list of knitted rows holds this very value, so the exact comparison x == cx finds the
    // middle row, which is longer because the dome is highest there.
    const float cx = s.x / 2;
    const float domeTop = s.y - kPompom * 1.3f;
    Shade(d, d.Box(0, 0, s.x, kHatCuff, 0.12f));
    // Drawn before the dome, which then hides the bobble's lower part and makes it look sewn on.
    d.Part(d.Circle(cx, domeTop + 0.02f, kPompom), pal::kCream, 0.5f, kLineBold);
    const Color wool = Lighter(pal::kYellow, kThingLift);
    // The upper half of an ellipse centred at 0.26, 0.04 below the cuff's top; its height of 0.569
    // brings it up to domeTop, 0.829. The cuff is painted later and hides the flat lower edge.
    d.Part(d.Slice(cx, kHatCuff - 0.04f, s.x / 2 - 0.06f, domeTop - kHatCuff + 0.04f,
                   kHatCuff - 0.04f, domeTop),
           wool, 0.3f, kLineBold);
    // Knitted rows on the dome.
    for (float x : {cx - 0.24f, cx, cx + 0.24f})
      d.Flat(d.Box(x - 0.025f, kHatCuff, 0.05f, (domeTop - kHatCuff) * (x == cx ? 0.8f : 0.55f),
                   0.025f),
             Darker(wool, 0.1f));
    const Color cuff = Lighter(pal::kTeal, kThingLift);
    d.Part(d.Box(0, 0, s.x, kHatCuff, 0.12f), cuff, 0.25f, kLineBold);
    for (float x = 0.16f; x < s.x - 0.1f; x += 0.13f)
      d.Flat(d.Box(x - 0.02f, 0.07f, 0.04f, kHatCuff - 0.14f, 0.02f), Darker(cuff, 0.15f));
  });
}

SpritePtr GlowPicture(float diameter) {
  const float r = diameter / 2;
  // The diameter is part of the name because each place asks for its own size; 1.6 becomes 160.
  return Painted(
      "Props/PlaceGlow_" + std::to_string(static_cast<int>(std::lround(diameter * 100))), diameter,
      diameter, {r, r},
      [=](Pen& d) {
        // Both ends of the gradient are the same yellow and only the alpha falls to zero, so the
        // rim fades out without a change of tint.
        d.Flat(d.Circle(r, r, r),
               Paint::Radial(d.At(r, r), d.Len(r), pal::kYellow.WithAlpha(kGlowAlpha),
                             pal::kYellow.WithAlpha(0)));
      },
      kPaintedPpu, 0);
}

SpritePtr ShoeRackPicture() {
  const Vec2 s = kShoeRackSize;
  return Painted("Props/ShoeRack", s.x, s.y, {s.x / 2, 0}, [=](Pen& d) {
    Shade(d, d.Box(0, 0, s.x, s.y, 0.06f));
    const Color wood = pal::kWoodLight;
    // The lower tier with a pair of slippers, then the posts and the top.
    d.Part(d.Box(kRackPost / 2, kRackLowerAt, s.x - kRackPost, kRackPlank, 0.04f),
           Darker(wood, 0.08f), 0.2f, kLine);
    for (float x : {0.45f, 0.8f})
      d.Part(d.Ellipse(x, kRackLowerAt + kRackPlank + 0.06f, 0.17f, 0.07f), kSlipper, 0.3f, 4);
    // The lower plank runs from 0.1 to 1.8, ending halfway under each post, so the posts must be
    // drawn after it to hide its ends.
    for (float x : {0.0f, s.x - kRackPost})
      d.Part(d.Box(x, 0, kRackPost, s.y, 0.04f), Darker(wood, 0.15f), 0.15f, kLine);
    d.Part(d.Box(0, s.y - kRackPlank, s.x, kRackPlank, 0.05f), wood, 0.25f, kLine);
    for (float x = 0.3f; x < s.x - 0.2f; x += 0.3f)
      d.Flat(d.Box(x - 0.015f, s.y - kRackPlank + 0.03f, 0.03f, kRackPlank - 0.06f, 0.01f),
             Darker(wood, 0.3f));
  });
}

SpritePtr BasketBackPicture() {
  const Vec2 s = kToyBasketSize;
  // Has the same size and pivot as the front picture, so the two line up when both sit at the
  // basket's origin. They are separate so that a thing can be drawn between them.
  return Painted("Props/ToyBasketBack", s.x, s.y, {s.x / 2, 0}, [=](Pen& d) {
    // The inside seen over the front's rim.
    d.Part(d.Ellipse(s.x / 2, s.y - kBasketRim, s.x / 2, 0.16f), Darker(kStraw, 0.45f), 0.1f,
           kLine);
  });
}

SpritePtr BasketFrontPicture() {
  const Vec2 s = kToyBasketSize;
  return Painted("Props/ToyBasketFront", s.x, s.y, {s.x / 2, 0}, [=](Pen& d) {
    const float f = kBasketFlare;
    // The body is 1.36 wide at the floor and 1.6 at the rim, and stops at 0.75, the middle of the
    // rim that is drawn over its top edge.
    const Shape body = RoundedPoly(
        d, {{f, 0}, {s.x - f, 0}, {s.x, s.y - kBasketRim}, {0, s.y - kBasketRim}}, 0.1f);
    Shade(d, body);
    d.Part(body, kStraw, 0.2f, kLine);
    for (float y = kBasketBandStep; y < s.y - kBasketRim - 0.05f; y += kBasketBandStep)
      d.Flat(d.Box(f * y / s.y + 0.06f, y - 0.015f, s.x - 2 * f * y / s.y - 0.12f, 0.03f, 0.015f),
             Darker(kStraw, 0.22f));
    d.Part(d.Capsule(0.05f, s.y - kBasketRim, s.x - 0.05f, s.y - kBasketRim, kBasketRim),
           Darker(kStraw, 0.08f), 0.3f, kLine);
    // Handles on the sides.
    for (float x : {0.18f, s.x - 0.18f})
      d.Part(d.Box(x - 0.12f, s.y * 0.5f, 0.24f, 0.08f, 0.04f), Darker(kStraw, 0.3f), 0.1f, 4);
  });
}

SpritePtr CoatHookPicture() {
  const Vec2 s = kCoatHookSize;
  const float pegTop = 0.2f;
  const float scarfDrop = 1.15f;
  // The picture is much taller than the board to make room for the scarf below and the pegs above:
  // 0.32 + 0.2 + 1.15 = 1.67.
  const float w = s.x, h = s.y + pegTop + scarfDrop;
  // Pivot at the board's centre; the scarf hangs below, the pegs stand out above.
  return Painted("Props/CoatHook", w, h, {w / 2, scarfDrop + s.y / 2}, [=](Pen& d) {
    const float y0 = scarfDrop;
    const Shape board = d.Box(0, y0, s.x, s.y, 0.1f);
    Shade(d, board);
    d.Part(board, pal::kWoodDark, 0.2f, kLine);
    for (int i = -1; i <= 1; ++i) {
      const float x = s.x / 2 + static_cast<float>(i) * kPegStep;
      // A peg starts at the board's middle and its round end comes to 1.61, within the picture's
      // 1.67.
      d.Part(d.Capsule(x, y0 + s.y / 2, x, y0 + s.y / 2 + pegTop, kPeg), pal::kWoodLight, 0.3f, 5);
    }
    // A striped teal scarf over the left peg, its two ends hanging down.
    const float sx = s.x / 2 - kPegStep;
    // The height of the scarf's fold over the peg; both ends are measured down from here. The
    // longer one stops at 1.41 - 1.15 = 0.26, which leaves room for its fringe.
    const float loopY = y0 + s.y / 2 + 0.1f;
    const struct {
      float x, length;
      Color c;
    } ends[] = {{sx - kScarf - 0.02f, scarfDrop, pal::kTeal},
                {sx + 0.02f, scarfDrop * 0.75f, Darker(pal::kTeal, 0.1f)}};
    for (const auto& e : ends) {
      const float bottom = loopY - e.length;
      d.Part(d.Box(e.x, bottom, kScarf, e.length, 0.06f), e.c, 0.25f, kLine);
      // Stripes are counted from the bottom up and stop 0.2 short of the fold, so none starts
      // under it.
      for (float y = bottom + 0.14f; y < loopY - 0.2f; y += 0.22f)
        d.Flat(d.Box(e.x + 0.04f, y, kScarf - 0.08f, 0.07f, 0.02f), pal::kCream);
      // Each strand is 0.12 long but begins 0.02 inside the scarf, so the fringe stays attached.
      for (float x = e.x + 0.05f; x < e.x + kScarf - 0.02f; x += 0.07f)
        d.Part(d.Box(x - 0.015f, bottom - 0.1f, 0.03f, 0.12f, 0.015f), e.c, 0, 3);
    }
    // Comes last to cover the square tops of both ends.
    d.Part(d.Capsule(sx - kScarf, loopY, sx + kScarf, loopY, 0.11f), pal::kTeal, 0.3f, kLine);
  });
}

SpritePtr ShelfPicture() {
  const Vec2 s = kShelfSize;
  const float plantH = 0.75f;
  const float w = s.x, h = kShelfBracket + s.y + plantH;
  // Pivot at the plank's top centre.
  return Painted("Props/HallShelf", w, h, {w / 2, kShelfBracket + s.y}, [=](Pen& d) {
    const float top = kShelfBracket + s.y;
    // Drawn before the plank, which then lies over the brackets' upper edge.
    for (float x : {0.3f, s.x - 0.3f})
      d.Part(d.Poly({{x - 0.08f, kShelfBracket},
                     {x + 0.08f, kShelfBracket},
                     {x + 0.08f, 0.05f},
                     {x - 0.08f, kShelfBracket * 0.6f}}),
             pal::kWoodDark, 0.15f, kLine);
    const Shape plank = d.Box(0, kShelfBracket, s.x, s.y, 0.05f);
    Shade(d, plank);
    d.Part(plank, pal::kWoodLight, 0.25f, kLine);
    // A potted plant at the right end.
    const float px = s.x / 2 + kPlantAt;
    // One number sets both the lean and the sideways shift: 35 degrees also moves a leaf by 35 /
    // 180, about 0.19. The leaves precede the pot so that its rim hides their lower ends.
    for (float a : {-35.0f, 0.0f, 35.0f})
      d.Part(d.Tilted(px + a / 180, top + 0.5f, 0.1f, 0.22f, -a), kLeafGreen, 0.3f, 5);
    d.Part(RoundedPoly(d,
                       {{px - 0.15f, top},
                        {px + 0.15f, top},
                        {px + 0.2f, top + 0.34f},
                        {px - 0.2f, top + 0.34f}},
                       0.05f),
           kTerracotta, 0.25f, kLine);
  });
}

GameObject& Spot(Transform& parent, Vec3 at, float glow) {
  GameObject& spot = GameObject::Create("Spot", &parent);
  spot.transform().localPosition(at);
  auto& r = spot.AddComponent<SpriteRenderer>(GlowPicture(glow));
  r.sortingLayerName("Interior");
  r.sortingOrder(kOrderGlow);
  // Switched off as a whole object; its transform still marks the resting place for code that
  // holds the pointer.
  spot.SetActive(false);
  return spot;
}

// The start shared by the four places. It leaves front and spot null, and the caller has to fill
// in what its place needs.
PlaceProp Place(Transform& parent, const char* name, Vec3 at, SpritePtr picture) {
  PlaceProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  p.picture = &root.AddComponent<SpriteRenderer>(std::move(picture));
  p.picture->sortingLayerName("Interior");
  p.picture->sortingOrder(kOrderPlace);
  return p;
}

}  // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view NameOf(HallThing thing) {
  switch (thing) {
    case HallThing::Boots:
      return "Boots";
    case HallThing::Ball:
      return "Ball";
    case HallThing::Hat:
      return "Hat";
  }
  // Reached only by a value outside the enum. With no default case, a compiler that checks enum
  // switches can report a missing one.
  return "Thing";
}

SpritePtr HallThingPicture(HallThing thing) {
  switch (thing) {
    case HallThing::Boots:
      return BootsPicture();
    case HallThing::Ball:
      return BallPicture();
    case HallThing::Hat:
      return HatPicture();
  }
  // As in NameOf, only for a value outside the enum; the caller then gets no picture.
  return nullptr;
}

ThingProp MakeHallThing(Transform& parent, HallThing thing, Vec3 at, float tilt,
                        const std::string& layer, int order) {
  ThingProp p;
  GameObject& root = GameObject::Create(std::string(NameOf(thing)), &parent);
  root.transform().localPosition(at);
  // The collider is on this same object, so it tilts with the picture.
  root.transform().localEulerAngles({0, 0, tilt});
  p.root = &root;
  p.renderer = &root.AddComponent<SpriteRenderer>(HallThingPicture(thing));
  p.renderer->sortingLayerName(layer);
  p.renderer->sortingOrder(order);
  // Must agree with the size the picture was painted at. Whatever is neither boots nor hat gets
  // the ball's size, so a new thing needs a branch of its own.
  const Vec2 size = thing == HallThing::Boots ? kBootsSize
                    : thing == HallThing::Hat ? kHatSize
                                              : Vec2{kBallDiameter, kBallDiameter};
  // Each side is raised to the touch target separately. With the present sizes the boots, at 1.2
  // by 1.1, the ball and the hat all end up 1.2 by 1.2.
  p.collider = &root.AddComponent<BoxCollider2D>(
      Vec2{std::max(size.x, kClutterTouchTarget), std::max(size.y, kClutterTouchTarget)});
  p.collider->enabled(false);
  return p;
}

PlaceProp MakeShoeRack(Transform& parent, Vec3 foot) {
  PlaceProp p = Place(parent, "ShoeRack", foot, ShoeRackPicture());
  // Half the boots' height above the rack's top, less 0.04 so that they sink slightly into the
  // plank: 0.9 + 0.55 - 0.04 = 1.41.
  p.spot =
      &Spot(p.root->transform(), {0, kShoeRackSize.y + kBootsSize.y / 2 - 0.04f, 0}, kGlowRack);
  return p;
}

PlaceProp MakeToyBasket(Transform& parent, Vec3 foot, const std::string& frontLayer,
                        int frontOrder) {
  PlaceProp p = Place(parent, "ToyBasket", foot, BasketBackPicture());
  GameObject& front = GameObject::Create("Front", &p.root->transform());
  // Gets no offset, as it shares the back picture's pivot. The back stays on Interior at order 5,
  // while this one goes on the caller's layer, which must place it over the thing lying inside.
  p.front = &front.AddComponent<SpriteRenderer>(BasketFrontPicture());
  p.front->sortingLayerName(frontLayer);
  p.front->sortingOrder(frontOrder);
  // Level with the middle of the rim, at 0.75. A ball of radius 0.45 centred there reaches from
  // 0.3 to 1.2, so the front hides its lower half.
  p.spot = &Spot(p.root->transform(), {0, kToyBasketSize.y - kBasketRim, 0}, kGlowBasket);
  return p;
}

PlaceProp MakeCoatHook(Transform& parent, Vec3 at) {
  PlaceProp p = Place(parent, "CoatHook", at, CoatHookPicture());
  // Zero in x is the middle peg, since the root is the board's centre; the scarf is on the left
  // one.
  p.spot = &Spot(p.root->transform(), {0, -kHatBelowPeg, 0}, kGlowHook);
  return p;
}

PlaceProp MakeShelf(Transform& parent, Vec3 top, float spotX, float restHeight) {
  PlaceProp p = Place(parent, "Shelf", top, ShelfPicture());
  // The root lies on the plank's upper surface, so half the height puts the thing's base on it:
  // one 0.8 tall is centred at 0.4. spotX is used as given, and the plant pot's rim takes up 0.62
  // to 1.02 right of the centre.
  p.spot = &Spot(p.root->transform(), {spotX, restHeight / 2, 0}, kGlowShelf);
  return p;
}

}  // namespace content::kit::props

/*
 * Paints a pallet, a crate of apples, a sack and a soft floor glow, and builds an object for each.
 * The pictures are composed back to front, so later shapes hide the joints of earlier ones. The
 * pallet has its origin on the floor, while the crate and the sack have theirs at the centre and
 * carry a collider that starts disabled. Floor spots start inactive, so the caller has to activate
 * them for the glow to show.
 */
#include "content/kit/props/pallet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kLine = 6;
constexpr float kLineBold = 8;
constexpr float kThingLift = 0.1f;

// The pallet: a deck of planks on three blocks.
constexpr float kDeck = 0.14f;
constexpr float kBlockWidth = 0.42f;
constexpr int kDeckPlanks = 5;
constexpr Color kPalletWood = Color::Hex(0xDDB47E);

// The crate: three slats with gaps, corner posts, apples over the rim.
constexpr float kCrateSlatGap = 0.07f;
constexpr float kCratePost = 0.14f;
constexpr float kAppleRadius = 0.2f;
constexpr Color kCrateWood = Color::Hex(0xD49A5C);

// The sack: a fat bag narrowing to a tied neck, a patch on its belly.
constexpr float kSackNeck = 0.26f;  // of the sack's height, from the top
constexpr Color kBurlap = Color::Hex(0xC9A56B);
constexpr Color kString = Color::Hex(0xE8554E);

constexpr float kSpotFlatten = 0.75f;  // the glow's height, of its width
constexpr float kGlowAlpha = 0.7f;

// Turns a size into whole hundredths for the picture names, so 3.9 gives "390". It rounds because
// a float product can land just below the whole number, and a plain cast would then drop to the
// one beneath.
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

SpritePtr CratePicture() {
  const Vec2 s = kCrateSize;
  // The picture is one apple radius taller than the box, but the pivot stays at half the box's
  // height. The object's position is therefore the centre of the wood, not of the whole image.
  const float w = s.x, h = s.y + kAppleRadius;
  return Painted("Props/Crate_" + Cm(s.x) + "_" + Cm(s.y), w, h, {w / 2, s.y / 2}, [=](Pen& d) {
    const Color wood = Lighter(kCrateWood, kThingLift);
    const Shape body = d.Box(0, 0, s.x, s.y, 0.06f);
    Shade(d, body);
    // The dark inside, apples over the rim, then the slats in front.
    d.Part(d.Box(0.04f, s.y - 0.3f, s.x - 0.08f, 0.3f, 0.04f), Darker(wood, 0.55f), 0, kLine);
    for (float x : {0.3f, 0.58f, 0.86f}) {
      // The three places were laid out for a crate 1.16 wide and are scaled to the real width. At
      // 1.5 they become about 0.44, 0.8 and 1.16, closer together than an apple's 0.4 diameter, so
      // neighbours overlap.
      const float ax = x * s.x / 1.16f + 0.05f;
      d.Part(d.Circle(ax, s.y - 0.02f, kAppleRadius), pal::kRed, 0.3f, 5);
      d.Shine(ax - 0.06f, s.y + 0.06f, 0.05f, 0.035f, 0.6f);
      d.Part(
          d.Capsule(ax, s.y + kAppleRadius - 0.04f, ax + 0.03f, s.y + kAppleRadius + 0.04f, 0.025f),
          pal::kWoodDark, 0, 2);
    }
    // Three slats and two gaps fill the height exactly: (1.15 - 0.14) / 3 is about 0.337 each. The
    // top one ends at the rim and covers the apples below it, leaving about 0.18 of them in view.
    const float slat = (s.y - 2 * kCrateSlatGap) / 3;
    for (int i = 0; i < 3; ++i)
      d.Part(d.Box(0, static_cast<float>(i) * (slat + kCrateSlatGap), s.x, slat, 0.04f), wood, 0.2f,
             kLineBold);
    // The posts go over the slats' ends, and the nail heads that follow are set 0.06 inward of the
    // posts so that they land on bare slat.
    for (float x : {0.0f, s.x - kCratePost})
      d.Part(d.Box(x, 0, kCratePost, s.y, 0.04f), Darker(wood, 0.12f), 0.15f, kLineBold);
    // Nail heads at the slats' ends.
    for (int i = 0; i < 3; ++i)
      for (float x : {kCratePost + 0.06f, s.x - kCratePost - 0.06f})
        d.Flat(d.Circle(x, static_cast<float>(i) * (slat + kCrateSlatGap) + slat / 2, 0.025f),
               pal::kOutline);
  });
}

SpritePtr SackPicture() {
  const Vec2 s = kSackSize;
  return Painted(
      "Props/Sack_" + Cm(s.x) + "_" + Cm(s.y), s.x, s.y, {s.x / 2, s.y / 2}, [=](Pen& d) {
        const Color burlap = Lighter(kBurlap, kThingLift);
        const float neckY = s.y * (1 - kSackNeck);
        const float cx = s.x / 2;
        // The belly, the narrowing to the neck and the flared top.
        const Shape belly = d.Ellipse(cx, s.y * 0.38f, s.x / 2, s.y * 0.38f);
        Shade(d, belly);
        d.Part(d.Poly({{cx - 0.14f, neckY},
                       {cx - 0.26f, s.y - 0.02f},
                       {cx + 0.26f, s.y - 0.02f},
                       {cx + 0.14f, neckY}}),
               Darker(burlap, 0.05f), 0.2f, kLineBold);
        // The shoulders bridge the round belly and the narrow neck. They are painted before the
        // belly, which covers their wide lower edge, and the string later crosses the joint at the
        // neck.
        d.Part(d.Poly({{cx - s.x * 0.42f, s.y * 0.45f},
                       {cx - 0.14f, neckY + 0.02f},
                       {cx + 0.14f, neckY + 0.02f},
                       {cx + s.x * 0.42f, s.y * 0.45f}}),
               burlap, 0.1f, kLineBold);
        d.Part(belly, burlap, 0.25f, kLineBold);
        // A few folds and a patch, so it reads as cloth.
        d.Flat(d.Tilted(cx - 0.22f, s.y * 0.42f, 0.025f, 0.16f, -15), Darker(burlap, 0.18f));
        d.Flat(d.Tilted(cx + 0.24f, s.y * 0.36f, 0.025f, 0.14f, 12), Darker(burlap, 0.18f));
        d.Part(d.Tilted(cx + 0.05f, s.y * 0.26f, 0.16f, 0.12f, 8), Darker(burlap, 0.22f), 0.1f, 4);
        // The string round the neck with a bow.
        d.Part(d.Capsule(cx - 0.2f, neckY, cx + 0.2f, neckY, 0.045f), kString, 0.3f, 4);
        d.Part(d.Tilted(cx + 0.22f, neckY - 0.08f, 0.05f, 0.11f, 30), kString, 0.3f, 4);
      });
}

}  // namespace

SpritePtr PalletPicture() {
  const Vec2 s = kPalletSize;
  return Painted("Props/Pallet_" + Cm(s.x) + "_" + Cm(s.y), s.x, s.y, {s.x / 2, 0}, [=](Pen& d) {
    Shade(d, d.Box(0, 0, s.x, s.y, 0.04f));
    // A bottom board, the blocks, then the deck of planks on top.
    d.Part(d.Box(0.02f, 0, s.x - 0.04f, kDeck * 0.8f, 0.03f), Darker(kPalletWood, 0.12f), 0.1f,
           kLine);
    // Blocks stand at the left, middle and right: 0, 1.74 and 3.48 on a pallet 3.9 wide. They rise
    // 0.02 into the deck, and the planks painted next hide that overlap.
    for (float x : {0.0f, (s.x - kBlockWidth) / 2, s.x - kBlockWidth})
      d.Part(d.Box(x, 0, kBlockWidth, s.y - kDeck + 0.02f, 0.04f), Darker(kPalletWood, 0.15f), 0.1f,
             kLine);
    // Each plank takes 0.78 of the width but is drawn 0.03 narrower, which leaves the gaps between
    // them.
    const float plank = s.x / kDeckPlanks;
    for (int i = 0; i < kDeckPlanks; ++i)
      d.Part(d.Box(static_cast<float>(i) * plank, s.y - kDeck, plank - 0.03f, kDeck, 0.03f),
             kPalletWood, 0.25f, kLine);
  });
}

SpritePtr PalletThingPicture(PalletThing thing) {
  // Whatever is not Crate is treated as Sack. A new kind needs its own case here and also in
  // MakePalletThing, where the object's name and the collider's size are chosen.
  return thing == PalletThing::Crate ? CratePicture() : SackPicture();
}

PalletProp MakePallet(Transform& parent, Vec3 foot, const std::string& layer, int order) {
  PalletProp p;
  GameObject& root = GameObject::Create("Pallet", &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.renderer = &Put(root, PalletPicture(), layer, order);
  return p;
}

PalletThingProp MakePalletThing(Transform& parent, PalletThing thing, Vec3 at, float tilt,
                                const std::string& layer, int order) {
  PalletThingProp p;
  GameObject& root = GameObject::Create(thing == PalletThing::Crate ? "Crate" : "Sack", &parent);
  root.transform().localPosition(at);
  root.transform().localEulerAngles({0, 0, tilt});
  p.root = &root;
  p.renderer = &Put(root, PalletThingPicture(thing), layer, order);
  const Vec2 size = thing == PalletThing::Crate ? kCrateSize : kSackSize;
  // Each side is raised to the touch target separately: the crate's 1.5 by 1.15 becomes 1.5 by
  // 1.2, while the sack's 1.2 by 1.45 stays as it is. The box sits on the turned root, so it tilts
  // with the picture.
  p.collider = &root.AddComponent<BoxCollider2D>(
      Vec2{std::max(size.x, kPalletTouchTarget), std::max(size.y, kPalletTouchTarget)});
  p.collider->enabled(false);
  return p;
}

GameObject& MakeFloorSpot(Transform& parent, const std::string& name, Vec3 at, float width,
                          const std::string& layer, int order) {
  // Radii of the flattened glow: a width of 2 gives 1 and 0.75, so the picture is 2 by 1.5 with
  // its pivot in the middle.
  const float rx = width / 2, ry = width * kSpotFlatten / 2;
  SpritePtr glow = Painted(
      "Props/FloorSpot_" + Cm(width), width, 2 * ry, {rx, ry},
      [=](Pen& d) {
        d.Flat(d.Ellipse(rx, ry, rx, ry),
               Paint::Radial(d.At(rx, ry), d.Len(rx), pal::kYellow.WithAlpha(kGlowAlpha),
                             pal::kYellow.WithAlpha(0)));
      },
      kPaintedPpu, 0);
  GameObject& spot = GameObject::Create(name, &parent);
  spot.transform().localPosition(at);
  Put(spot, std::move(glow), layer, order);
  spot.SetActive(false);
  return spot;
}

}  // namespace content::kit::props

/*
 * Paints a fireplace as three pictures, the still body, the flames and a floor glow, and builds
 * the object tree that shows them. The body sits on the root with its pivot at the foot, so the
 * children's positions are heights above the floor line and offsets from the middle. The fire is a
 * picture apart from the logs so that it alone can be scaled by a looping tween. MakeFireplace
 * also adds the optional crackle and an empty spot for a fire iron.
 */
#include "content/kit/props/fireplace.h"

#include <cmath>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "game/characters/sounds.h"
#include "game/minigames/framework/background_sound.h"
#include "platform/tween/tweens.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr const char* kLayer = "Interior";

constexpr Color kBrick = Color::Hex(0xC4603F);
constexpr Color kHearthStone = Color::Hex(0xB9A58C);
constexpr Color kSoot = Color::Hex(0x2E1C14);
constexpr Color kLog = Color::Hex(0x7A4A2A);
constexpr Color kFlameOuter = Color::Hex(0xF0703A);
constexpr Color kFlameMiddle = Color::Hex(0xFFA53C);
constexpr Color kFlameInner = pal::kYellow;
constexpr Color kGlow = Color::Hex(0xFFB547);

constexpr float kMantel = 0.3f;  // the shelf's thickness
constexpr float kHearth = 0.16f;
constexpr float kHearthOut = 0.14f;  // past the surround on each side
constexpr float kOpeningWidth = 1.6f;
constexpr float kOpeningHeight = 1.35f;
constexpr float kBrickRow = 0.26f;
constexpr float kBrickLength = 0.56f;
constexpr float kFireWidth = 1.1f;
constexpr float kFireHeight = 1.0f;
constexpr float kLogsHeight = 0.3f;
constexpr float kGlowRadius = 2.0f;
constexpr float kGlowFlatten = 0.22f;  // the glow lies on the floor
constexpr float kIronGap = 0.3f;       // between the surround and the iron's foot

constexpr int kOrderBody = 0;
constexpr int kOrderGlow = 1;
constexpr int kOrderFire = 2;

// A flame standing at (x, y): a round foot of width `w` drawn up to a tip
// `h` above it, leaning `lean` sideways.
Shape Flame(const Pen& d, float x, float y, float w, float h, float lean) {
  constexpr int kSteps = 12;
  // The foot is a half circle, so `h` has to be more than half of `w` for the tip to stand above
  // its centre.
  const float r = w / 2, cy = y + r;
  std::vector<Vec2> pts;
  for (int i = 0; i <= kSteps; ++i) {  // the foot, left to right under the centre
    const float a = kPi + kPi * static_cast<float>(i) / kSteps;
    pts.push_back({x + r * std::cos(a), cy + r * std::sin(a)});
  }
  const Vec2 tip{x + lean, y + h};
  // Each side bows out from the foot and meets the other at the tip.
  auto side = [&](float sx, bool up) {
    // A quadratic curve whose control point stands straight above the foot's end, so the side
    // leaves the round foot without a corner. Both ends are skipped, as the foot and the tip
    // supply those points.
    const Vec2 from{x + sx, cy}, control{x + sx, cy + (h - r) * 0.45f};
    for (int i = 1; i < kSteps; ++i) {
      const float t = static_cast<float>(up ? i : kSteps - i) / kSteps;
      const float u = 1 - t;
      pts.push_back(from * (u * u) + control * (2 * u * t) + tip * (t * t));
    }
  };
  // The order keeps the points in one ring: the foot ends on the right, the right side climbs to
  // the tip, and the left side runs backwards down to where the foot began.
  side(r, true);
  pts.push_back(tip);
  side(-r, false);
  return d.Poly(pts);
}

SpritePtr BodyPicture() {
  const float out = kFireplaceMantelOut;
  const float w = kFireplaceWidth + 2 * out, h = kFireplaceHeight;
  return Painted(
      "Props/Fireplace_" + std::to_string(static_cast<int>(kFireplaceWidth * 100)), w, h,
      {w / 2, 0}, [=](Pen& d) {
        const float x0 = out, sw = kFireplaceWidth;
        const float top = h - kMantel;
        // Reaches 0.05 up behind the mantel, which is painted later and hides the surround's top
        // edge.
        const Shape surround = d.Box(x0, 0, sw, top + 0.05f, 0.08f);
        Shade(d, surround);
        d.Part(surround, kBrick, 0.18f);
        // Mortar lines, joints staggered row by row.
        const Color mortar = Darker(kBrick, 0.25f);
        int row = 0;
        // `top` is 2.2, so lines fall at 0.26, 0.52 and so on to 2.08; the joints of that last row
        // are cut to 0.12 to end at the mantel's underside.
        for (float y = kBrickRow; y < top; y += kBrickRow, ++row) {
          d.Flat(d.Box(x0 + 0.06f, y - 0.015f, sw - 0.12f, 0.03f, 0), mortar);
          // Odd rows move by half a brick: joints start at x 0.48 in even rows and at 0.76 in odd
          // ones.
          const float shift = (row % 2) * kBrickLength / 2;
          for (float x = x0 + kBrickLength / 2 + shift; x < x0 + sw - 0.1f; x += kBrickLength)
            d.Flat(d.Box(x - 0.015f, y, 0.03f, std::min(kBrickRow, top - y), 0), mortar);
        }
        // The hearth's opening: an arch, dark and warmer towards the fire.
        const float ox = w / 2 - kOpeningWidth / 2;
        // Starts 0.02 below the hearth stone's top, so the stone painted afterwards overlaps its
        // lower edge and no brick shows between them.
        const Shape opening =
            d.Box(ox, kHearth - 0.02f, kOpeningWidth, kOpeningHeight, kOpeningWidth * 0.4f);
        d.Part(opening, Paint::Radial(d.At(w / 2, kHearth + 0.3f), d.Len(kOpeningHeight),
                                      Lighter(kSoot, 0.25f), kSoot));
        d.Line(d.Arc(w / 2, kHearth + kOpeningHeight - kOpeningWidth * 0.4f,
                     kOpeningWidth * 0.4f + 0.14f, kOpeningWidth * 0.4f + 0.06f, 0.2f, kPi - 0.2f),
               4);
        // Logs crossed on the hearth.
        d.Part(
            d.Capsule(ox + 0.3f, kHearth + 0.1f, ox + kOpeningWidth - 0.25f, kHearth + 0.22f, 0.1f),
            kLog, 0.25f, 5);
        // Slopes the other way and is painted second, so it lies over the first log where they
        // cross.
        d.Part(
            d.Capsule(ox + 0.25f, kHearth + 0.24f, ox + kOpeningWidth - 0.3f, kHearth + 0.1f, 0.1f),
            Lighter(kLog, 0.1f), 0.25f, 5);
        // The hearth stone, then the mantel shelf.
        d.Part(d.Box(x0 - kHearthOut, 0, sw + 2 * kHearthOut, kHearth, 0.05f), kHearthStone, 0.2f);
        const Shape mantel = d.Box(0, top, w, kMantel, 0.08f);
        Shade(d, mantel);
        d.Part(mantel, pal::kWoodLight, 0.3f);
        d.Flat(d.Box(0.1f, top + kMantel * 0.3f, w - 0.2f, 0.03f, 0),
               Darker(pal::kWoodLight, 0.2f));
      });
}

SpritePtr FirePicture() {
  const float w = kFireWidth, h = kFireHeight;
  return Painted("Props/FireplaceFire", w, h, {w / 2, 0}, [=](Pen& d) {
    const float c = w / 2;
    // Painted back to front: two side flames leaning outwards, the tall one over them, then its
    // middle and inner colours. The inner flames start slightly higher and are narrower and
    // shorter, which leaves the outer colour showing all round.
    d.Part(Flame(d, c - 0.28f, 0, 0.42f, 0.62f, -0.12f), kFlameOuter, 0.2f, 5);
    d.Part(Flame(d, c + 0.28f, 0, 0.42f, 0.66f, 0.12f), kFlameOuter, 0.2f, 5);
    d.Part(Flame(d, c, 0, 0.6f, h - 0.04f, 0.04f), kFlameOuter, 0.2f, 5);
    d.Flat(Flame(d, c, 0.04f, 0.42f, h * 0.68f, 0.02f), kFlameMiddle);
    d.Flat(Flame(d, c, 0.06f, 0.24f, h * 0.4f, 0), kFlameInner);
  });
}

SpritePtr GlowPicture() {
  const float r = kGlowRadius;
  return Painted("Props/FireplaceGlow", 2 * r, 2 * r, {r, r}, [=](Pen& d) {
    // Fades to zero alpha exactly at the circle's radius, so the glow has no visible rim.
    d.Flat(d.Circle(r, r, r),
           Paint::Radial(d.At(r, r), d.Len(r), kGlow.WithAlpha(0.45f), kGlow.WithAlpha(0)));
  });
}

}  // namespace

FireplaceProp MakeFireplace(Transform& parent, Vec3 foot, const FireplaceOptions& options) {
  FireplaceProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.body = &Put(root, BodyPicture(), kLayer, kOrderBody);
  if (options.crackle) {
    auto& crackle = root.AddComponent<Game::BackgroundSound>();
    crackle._sound = Game::Speeches::Sound::Fire;
    crackle._volume = options.crackleVolume;
  }

  GameObject& glow = GameObject::Create("Glow", &root.transform());
  glow.transform().localPosition({0, kHearth / 2, 0});
  // Squashes the round glow into a pool of light: its radius of 2 stays 2 sideways but becomes
  // 0.44 up and down.
  glow.transform().localScale({1, kGlowFlatten, 1});
  p.glow = &Put(glow, GlowPicture(), kLayer, kOrderGlow);

  GameObject& fire = GameObject::Create("Fire", &root.transform());
  // The flames' foot is at 0.28, within the logs. The picture's pivot is there too, so scaling
  // stretches the flames upwards and keeps them standing on the logs; at the tallest, 1.08, their
  // tip reaches about 1.32, still under the opening's top at 1.49.
  fire.transform().localPosition({0, kHearth + kLogsHeight * 0.4f, 0});
  p.fire = &Put(fire, FirePicture(), kLayer, kOrderFire);
  // The flames breathe: a little taller and narrower, and back.
  platform::ScaleTo(fire.transform(), Vec3{1 - kFireplaceFlicker / 2, 1 + kFireplaceFlicker, 1},
                    kFireplaceFlickerSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);

  GameObject& spot = GameObject::Create("IronSpot", &root.transform());
  // Comes to x -1.7, just clear of the mantel, whose end is at -1.6.
  spot.transform().localPosition({-kFireplaceWidth / 2 - kIronGap, 0, 0});
  p.ironSpot = &spot.transform();
  return p;
}

}  // namespace content::kit::props

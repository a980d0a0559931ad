/*
 * Builds a potted cactus that grows once its animator is told to. The animator only keeps the
 * state and its time; CactusPose turns these into a growth from 0 to 1 and on each update writes
 * the trunk's scale, the arm's place, and the flower's place and scale. Trunk, arm and flower are
 * siblings under the root, so stretching the trunk does not distort the others, and their places
 * have to be worked out to match it. The hook is the arm's child and follows it.
 */
#include "content/kit/props/cactus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/tap.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

// The pot.
constexpr float kPotTop = 1.35f;    // its width under the rim
constexpr float kPotBottom = 1.1f;  // its width at the foot
constexpr float kRimWidth = 1.56f;
constexpr float kRimHeight = 0.28f;
// The trunk stands in the pot, its foot hidden behind the rim.
constexpr float kTrunkFoot = kCactusPotHeight - 0.14f;
// A share of the trunk's width: fully grown it is drawn 1.1 times as wide.
constexpr float kGrownWiden = 0.1f;
// The arm: out from the trunk, then up; its origin where it leaves the trunk.
constexpr float kArmReach = 0.75f;
constexpr float kArmRise = 0.5f;
constexpr float kArmThick = 0.2f;  // half
constexpr Vec2 kHookOnArm{0.48f, -0.17f};
// The arm's places are derived from where the hook must be: the hook's place under the root less
// its offset on the arm. This holds only while the arm is neither turned nor scaled.
constexpr Vec2 kArmSmall{kCactusHookSmall.x - kHookOnArm.x, kCactusHookSmall.y - kHookOnArm.y};
constexpr Vec2 kArmGrown{kCactusHookGrown.x - kHookOnArm.x, kCactusHookGrown.y - kHookOnArm.y};
// The flower.
constexpr float kFlower = 0.6f;
// How far the flower's middle lies below the trunk's top, so that the two overlap.
constexpr float kFlowerSink = 0.08f;
// Water poured at the trunk's left, down onto the soil.
constexpr Vec3 kWateringAt{-0.5f, kCactusPotHeight + 0.8f, 0};
// Starting 0.8 above the pot's top, a fall of 0.75 ends 0.05 above it.
constexpr float kWateringFall = 0.75f;

constexpr float kLine = 7;
constexpr Color kGreen = Color::Hex(0x6DAE3F);
constexpr Color kTerracotta = Color::Hex(0xD0704A);
constexpr Color kSoil = Color::Hex(0x5A3A26);
constexpr Color kSpine = Color::Hex(0xFFF6DA);

// The order hides the joins: the trunk covers the arm's start, and the pot covers the trunk's
// foot. The flower lies over the trunk.
constexpr int kOrderArm = 9;
constexpr int kOrderBody = 10;
constexpr int kOrderFlower = 11;
constexpr int kOrderPot = 12;

// Sizes in hundredths for the picture names, rounded rather than cut: 1.35 gives "135". Sizes that
// differ by less than a hundredth can give the same name.
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// Little pale spines in pairs, a V pointing out of the green.
void Spines(Pen& d, float x, float y, bool right) {
  const float s = right ? 1.0f : -1.0f;
  d.Part(d.Bar({x, y}, {x + s * 0.1f, y + 0.07f}, 0.018f), kSpine, 0, 2.5f);
  d.Part(d.Bar({x, y}, {x + s * 0.1f, y - 0.05f}, 0.018f), kSpine, 0, 2.5f);
}

SpritePtr PotPicture() {
  const float w = kRimWidth, h = kCactusPotHeight;
  return Painted(
      "Props/CactusPot_" + Cm(w) + "_" + Cm(h) + "_" + Cm(kPotTop) + "_" + Cm(kPotBottom), w, h,
      {w / 2, 0}, [=](Pen& d) {
        const float c = w / 2;
        const Shape pot = d.Poly({{c - kPotBottom / 2, 0},
                                  {c + kPotBottom / 2, 0},
                                  {c + kPotTop / 2, h - kRimHeight},
                                  {c - kPotTop / 2, h - kRimHeight}});
        // The rim is as wide as the picture and stands out 0.105 beyond the pot's top on either
        // side.
        const Shape rim = d.Box(0, h - kRimHeight, w, kRimHeight, 0.08f);
        Shade(d, pot);
        d.Part(pot, kTerracotta, 0.2f, kLine);
        d.Part(rim, Lighter(kTerracotta, 0.12f), 0.3f, kLine);
        d.Flat(d.Box(c - kPotTop / 2 + 0.1f, 0.28f, kPotTop - 0.2f, 0.06f, 0.03f),
               Darker(kTerracotta, 0.12f));
        d.Shine(c - kPotTop * 0.28f, h - kRimHeight * 0.45f, 0.12f, 0.035f, 0.5f);
        // The soil, seen over the rim's back edge.
        d.Flat(d.Ellipse(c, h - 0.01f, kPotTop / 2 - 0.05f, 0.03f), kSoil);
      });
}

SpritePtr TrunkPicture() {
  const float w = kCactusWidth, h = kCactusHeight;
  // The pivot is at the foot, so scaling the trunk makes it grow upwards out of the pot.
  return Painted("Props/CactusTrunk_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const float r = w / 2;
    const Shape trunk = d.Capsule(r, r, r, h - r, r - 0.01f);
    Shade(d, trunk);
    d.Part(trunk, kGreen, 0.3f, kLine);
    // Ribs.
    for (float x : {r - 0.2f, r + 0.2f})
      d.Flat(d.Capsule(x, 0.2f, x, h - 0.25f, 0.025f), Darker(kGreen, 0.2f));
    // Rows are 0.32 apart, and the right edge is half a row higher than the left, so the spines
    // alternate. The middle ones point left in the lower half and right in the upper half.
    for (float y = 0.3f; y < h - 0.2f; y += 0.32f) {
      Spines(d, 0.06f, y, false);
      Spines(d, w - 0.06f, y + 0.16f, true);
      Spines(d, r, y + 0.1f, y > h / 2);
    }
    d.Shine(r - 0.18f, h - 0.35f, 0.07f, 0.2f, 0.35f);
  });
}

SpritePtr ArmPicture() {
  // Origin where the arm leaves the trunk.
  const float t = kArmThick;
  const float w = kArmReach + 2 * t + 0.1f, h = kArmRise + 2 * t;
  return Painted("Props/CactusArm_" + Cm(kArmReach) + "_" + Cm(kArmRise) + "_" + Cm(t), w, h,
                 {0.1f, t}, [=](Pen& d) {
                   const float ox = 0.1f, oy = t;
                   // The arm starts 0.1 before its origin, so it reaches in behind the trunk and
                   // leaves no gap at the join.
                   const Shape out = d.Capsule(ox - 0.1f, oy, ox + kArmReach, oy, t);
                   const Shape up = d.Capsule(ox + kArmReach, oy, ox + kArmReach, oy + kArmRise, t);
                   Shade(d, out);
                   d.Part(out, kGreen, 0.25f, kLine);
                   d.Part(up, kGreen, 0.3f, kLine);
                   // Covers the outline of the upright part where it crosses the level one, so the
                   // elbow reads as one piece.
                   d.Flat(d.Circle(ox + kArmReach, oy, t - 0.04f), kGreen);
                   Spines(d, ox + kArmReach + t - 0.04f, oy + kArmRise * 0.6f, true);
                   Spines(d, ox + kArmReach + t - 0.04f, oy + kArmRise * 0.1f, true);
                   Spines(d, ox + kArmReach - t + 0.04f, oy + kArmRise * 0.8f, false);
                 });
}

SpritePtr FlowerPicture() {
  const float s = kFlower;
  return Painted("Props/CactusFlower_" + Cm(s), s, s, {s / 2, s / 2}, [=](Pen& d) {
    const float c = s / 2;
    for (int i = 0; i < 5; ++i) {
      // Petals stand 72 degrees apart, the first pointing straight up. Their outer edge is at 0.17
      // + 0.13 = 0.3, just half of kFlower; these numbers do not follow kFlower, so change them
      // together.
      const float a = 2 * kPi * static_cast<float>(i) / 5 + kPi / 2;
      d.Part(d.Circle(c + 0.17f * std::cos(a), c + 0.17f * std::sin(a), 0.13f), pal::kRed, 0.35f,
             5);
    }
    d.Part(d.Circle(c, c, 0.1f), pal::kYellow, 0.3f, 4);
  });
}

// Eases in and out, with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5. Input
// outside 0 to 1 is held at the ends.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// 0 to 1 with a little overshoot: the flower pops open.
float Pop(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float c = 1.7f;
  // Measured back from the end, u runs from -1 to 0, which gives 0 at the start and 1 at the end.
  // The peak is about 1.1, near t = 0.58.
  const float u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

std::shared_ptr<const AnimatorController> CactusAnimator() {
  auto c = std::make_shared<AnimatorController>("Cactus");
  c->AddBool(kCactusGrow);
  c->AddState(kCactusSmall, 1, true);
  c->AddState(kCactusGrowing, kCactusGrowSeconds);
  c->AddState(kCactusGrown, 1, true);
  // Growing starts on the flag and moves on by itself when its time is up. No transition leads
  // back, so clearing the flag does not shrink the cactus.
  c->AddTransition(kCactusSmall, kCactusGrowing).If(kCactusGrow);
  c->AddTransition(kCactusGrowing, kCactusGrown).ExitTime(1);
  return c;
}

// Without an animator, or in any state other than growing or grown, the cactus counts as small.
// The grown state gives 1 whatever its own time is, so the pose holds.
float CactusPose::Growth() const {
  if (!animator) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  if (state.IsName(kCactusGrown)) return 1;
  if (state.IsName(kCactusGrowing)) return std::clamp(state.normalizedTime, 0.0f, 1.0f);
  return 0;
}

// Works from the current growth alone and keeps nothing between calls, so it overwrites whatever
// else was set on these transforms. A part whose pointer is null is left out.
void CactusPose::Update() {
  const float g = Growth();
  const float stretch = 1 + (kCactusGrownStretch - 1) * Smooth(g);
  if (body) body->localScale({1 + kGrownWiden * Smooth(g), stretch, 1});
  if (arm) {
    const float a = Smooth(g);
    arm->localPosition({kArmSmall.x + (kArmGrown.x - kArmSmall.x) * a,
                        kArmSmall.y + (kArmGrown.y - kArmSmall.y) * a, 0});
  }
  if (flower) {
    // The flower waits until growth passes 0.4 and then opens over the remaining 0.6. At growth
    // 0.7 it is halfway through, with a scale of about 1.09, already past full size.
    const float f = Pop(std::clamp((g - 0.4f) / 0.6f, 0.0f, 1.0f));
    // Uses the same stretch as the trunk, so the flower stays on its rising top.
    flower->localPosition({0, kTrunkFoot + kCactusHeight * stretch - kFlowerSink, 0});
    flower->localScale({f, f, 1});
  }
}

CactusProp MakeCactus(Transform& parent, Vec3 foot, const CactusOptions& options) {
  CactusProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  // Lifted by half its height, so the touch area's lower edge lies on the foot line.
  p.collider = &root.AddComponent<BoxCollider2D>(kCactusTouchSize,
                                                 Vec2{kCactusTouchShift, kCactusTouchSize.y / 2});

  GameObject& pot = GameObject::Create("Pot", &root.transform());
  Put(pot, PotPicture(), options.sortingLayer, kOrderPot);

  GameObject& body = GameObject::Create("Body", &root.transform());
  body.transform().localPosition({0, kTrunkFoot, 0});
  Put(body, TrunkPicture(), options.sortingLayer, kOrderBody);
  p.body = &body.transform();

  GameObject& flower = GameObject::Create("Flower", &root.transform());
  flower.transform().localPosition({0, kTrunkFoot + kCactusHeight - kFlowerSink, 0});
  // Place and scale match what CactusPose gives at growth 0, so nothing jumps at its first update.
  // The arm below starts at its small place for the same reason.
  flower.transform().localScale({0, 0, 1});
  Put(flower, FlowerPicture(), options.sortingLayer, kOrderFlower);

  GameObject& arm = GameObject::Create("Arm", &root.transform());
  arm.transform().localPosition({kArmSmall.x, kArmSmall.y, 0});
  Put(arm, ArmPicture(), options.sortingLayer, kOrderArm);
  p.arm = &arm.transform();

  GameObject& hook = GameObject::Create("Hook", &arm.transform());
  hook.transform().localPosition({kHookOnArm.x, kHookOnArm.y, 0});
  p.hook = &hook.transform();

  p.watering =
      &MakeWaterStream(root.transform(), "Watering", kWateringAt, kWateringFall).gameObject();

  p.animator = &root.AddComponent<Animator>(CactusAnimator());
  p.pose = &root.AddComponent<CactusPose>();
  // The pose only borrows these pointers, and Growth gives 0 until the animator is set.
  p.pose->animator = p.animator;
  p.pose->body = &body.transform();
  p.pose->arm = &arm.transform();
  p.pose->flower = &flower.transform();
  return p;
}

}  // namespace content::kit::props

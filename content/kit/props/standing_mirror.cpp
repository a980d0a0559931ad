/*
 * Paints a mirror, its dirt and a quilt, stacks them as children of one root, and plays the
 * quilt's fall. The fall has no animated curves of its own here: each update reads how far the
 * animator has come, eases it, and sets the blanket's place, its squash and the fade to a separate
 * heap picture. The blanket and the heap share their colours, so the fade reads as one cloth. The
 * blanket's resting height is worked out once while building and handed to the pose, which relies
 * on it from then on. A second, single picture shows the whole clean mirror.
 */
#include "content/kit/props/standing_mirror.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/one_shot_animator.h"
#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "game/minigames/framework/animation_trigger.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFrameBorder = 0.2f;
constexpr float kFrameRadius = 0.45f;
constexpr float kGlassRadius = 0.3f;
constexpr float kFootWidth = 0.55f;
constexpr float kFootX = 0.62f;        // each foot's middle from the mirror's
constexpr float kBlanketOver = 0.12f;  // how far it rises over the frame's top
constexpr float kHemWave = 0.12f;
constexpr int kHemWaves = 5;
constexpr float kHeapWidth = 2.8f;
constexpr float kHeapHeight = 0.8f;
// The heap shows over the fall's last part.
constexpr float kHeapFrom = 0.65f;
constexpr float kLineBold = 8;
constexpr Color kFrameWood = Color::Hex(0xB87A4B);
constexpr Color kGlass = Color::Hex(0xBFE6F5);
constexpr Color kGlassDeep = Color::Hex(0x8CC7E0);
constexpr Color kDirt = Color::Hex(0x8A7A66);
constexpr Color kQuilt = Color::Hex(0xF0716A);  // the accent red a little lighter
constexpr Color kQuiltDot = Color::Hex(0xFFF1D6);

constexpr const char* kInterior = "Interior";
constexpr const char* kInteractive = "Interactive";
constexpr int kOrderStand = 0;
constexpr int kOrderGlass = 1;
constexpr int kOrderDirt = 2;
constexpr int kOrderBlanket = 0;

// What the frame's border leaves free: 1.6 wide and 3.7 - 0.45 - 0.4 = 2.85 high. The glass, the
// dirt and the clean picture all use these, so they keep matching.
constexpr float kGlassW = kMirrorWidth - 2 * kFrameBorder;
constexpr float kGlassH = kMirrorHeight - kMirrorFeet - 2 * kFrameBorder;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// Eases in and out: 0 stays 0, 0.25 becomes about 0.16, 0.5 stays 0.5 and 1 stays 1. Input outside
// 0 to 1 is clamped first.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

SpritePtr StandPicture() {
  const float w = kMirrorWidth, h = kMirrorHeight;
  return Painted("Props/MirrorStand_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const Shape frame = d.Box(0, kMirrorFeet, w, h - kMirrorFeet, kFrameRadius);
    for (float side : {-1.0f, 1.0f}) {
      const float x = w / 2 + side * kFootX;
      // The foot reaches 0.2 up behind the frame, which is drawn later and hides its top.
      const Shape foot = d.Box(x - kFootWidth / 2, 0, kFootWidth, kMirrorFeet + 0.2f, 0.12f);
      Shade(d, foot);
      d.Part(foot, Darker(kFrameWood, 0.15f), 0.2f);
    }
    Shade(d, frame);
    d.Part(frame, kFrameWood, 0.25f);
    // A carved knob on the top.
    d.Part(d.Circle(w / 2, h - 0.05f, 0.16f), Lighter(kFrameWood, 0.1f), 0.3f, 5);
  });
}

SpritePtr GlassPicture() {
  const float w = kGlassW, h = kGlassH;
  return Painted("Props/MirrorGlass_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h / 2}, [=](Pen& d) {
    const Shape glass = d.Box(0, 0, w, h, kGlassRadius);
    d.Part(glass, Paint::Linear(d.At(0, 0), d.At(w, h), kGlassDeep, kGlass));
    // Two slanted shines.
    d.Flat(d.Bar({w * 0.18f, h * 0.55f}, {w * 0.55f, h * 0.9f}, 0.09f),
           Color::White().WithAlpha(0.55f));
    d.Flat(d.Bar({w * 0.2f, h * 0.38f}, {w * 0.7f, h * 0.85f}, 0.04f),
           Color::White().WithAlpha(0.45f));
  });
}

SpritePtr DirtPicture() {
  const float w = kGlassW, h = kGlassH;
  return Painted("Props/MirrorDirt_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h / 2}, [=](Pen& d) {
    // The same box and corners as the glass, so the film covers it exactly, yet is thin enough to
    // let it show through.
    d.Flat(d.Box(0, 0, w, h, kGlassRadius), kDirt.WithAlpha(0.55f));
    // The middles are shares of the glass's size, but the radii are world units, so a larger glass
    // spreads the smudges without enlarging them.
    const struct {
      float x, y, rx, ry, a;
    } smudges[] = {{0.3f, 0.75f, 0.32f, 0.22f, 0.5f},
                   {0.68f, 0.55f, 0.28f, 0.34f, 0.45f},
                   {0.35f, 0.3f, 0.3f, 0.2f, 0.5f},
                   {0.7f, 0.18f, 0.22f, 0.14f, 0.4f},
                   {0.55f, 0.88f, 0.2f, 0.1f, 0.4f}};
    for (const auto& s : smudges)
      d.Flat(d.Ellipse(w * s.x, h * s.y, s.rx, s.ry), Darker(kDirt, 0.25f).WithAlpha(s.a));
    // A few specks.
    for (int i = 0; i < 9; ++i) {
      // Fixed steps with the whole part dropped scatter the specks the same way every time:
      // across, 0.17, 0.54, 0.91, then 0.28. The scaling two lines on keeps them off the glass's
      // edges.
      const float fx = std::fmod(0.17f + 0.37f * static_cast<float>(i), 1.0f);
      const float fy = std::fmod(0.11f + 0.53f * static_cast<float>(i), 1.0f);
      d.Flat(d.Circle(w * (0.1f + 0.8f * fx), h * (0.08f + 0.84f * fy), 0.05f),
             Darker(kDirt, 0.4f).WithAlpha(0.6f));
    }
  });
}

// The hanging blanket: over the frame's top like shoulders, a little wider
// below, a wavy hem.
SpritePtr BlanketPicture() {
  const float w = kBlanketWidth, h = kBlanketHeight;
  return Painted("Props/MirrorBlanket_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    // The points must follow the outline in one direction, along the hem, up the right, over the
    // top and down the left, or the shape would cross itself.
    std::vector<Vec2> pts;
    const float top = h, shoulder = h - 0.55f;
    const float inset = 0.2f;
    // The hem, left to right.
    for (int i = 0; i <= kHemWaves * 8; ++i) {
      const float t = static_cast<float>(i) / (kHemWaves * 8);
      // The wave swings between 0 and 0.24, so the hem never dips below the picture's bottom,
      // where the pivot is. Each of the five waves gets eight steps.
      pts.push_back({t * w, kHemWave + kHemWave * std::sin(t * kHemWaves * 2 * kPi)});
    }
    // Up the right side, round over the top, down the left.
    pts.push_back({w - inset, shoulder});
    constexpr int kArc = 16;
    for (int i = 0; i <= kArc; ++i) {
      // From 0 to 180 degrees, so the arc runs from the right shoulder over the top to the left
      // one, 0.2 in from each side.
      const float a = kPi * static_cast<float>(i) / kArc;
      pts.push_back(
          {w / 2 + (w / 2 - inset) * std::cos(a), shoulder + (top - shoulder) * std::sin(a)});
    }
    pts.push_back({inset, shoulder});
    const Shape cloth = d.Poly(pts);
    Shade(d, cloth);
    d.Part(cloth, kQuilt, 0.3f, kLineBold);
    // Folds down from the top.
    for (float x : {0.3f, 0.55f, 0.78f})
      d.Flat(d.Capsule(w * x, shoulder - 0.1f, w * (x + (x - 0.5f) * 0.25f), 0.35f, 0.05f),
             Darker(kQuilt, 0.18f));
    // Cream dots in rows.
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 4; ++col) {
        // Odd rows are shifted by half a column, 0.25 units, so the dots sit between those of the
        // rows above and below.
        const float x = w * (0.2f + 0.2f * static_cast<float>(col) + (row % 2 ? 0.1f : 0));
        const float y = 0.55f + 0.6f * static_cast<float>(row);
        if (x > w - 0.25f) continue;
        d.Flat(d.Circle(x, y, 0.1f), kQuiltDot);
      }
  });
}

SpritePtr HeapPicture() {
  const float w = kHeapWidth, h = kHeapHeight;
  return Painted("Props/BlanketHeap_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    std::vector<Vec2> pts;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      const float a = kPi * t;
      // A low mound with a few lumps.
      const float lump = 1 + 0.12f * std::sin(t * 5 * kPi);
      // The sine is 0 at both ends, so the outline starts and ends at height 0.05 and closes with
      // a flat base.
      pts.push_back({w / 2 - (w / 2) * std::cos(a), 0.05f + (h - 0.1f) * std::sin(a) * lump});
    }
    const Shape heap = d.Poly(pts);
    Shade(d, heap);
    d.Part(heap, kQuilt, 0.3f, kLineBold);
    for (float x : {0.3f, 0.5f, 0.7f})
      d.Flat(d.Capsule(w * x - 0.15f, 0.15f, w * x + 0.1f, h * 0.55f, 0.04f),
             Darker(kQuilt, 0.18f));
    for (float x : {0.2f, 0.4f, 0.6f, 0.8f}) d.Flat(d.Circle(w * x, h * 0.35f, 0.08f), kQuiltDot);
  });
}

}  // namespace

// The state names passed here are the ones Fallen compares against, so the two must use the same
// constants.
std::shared_ptr<const AnimatorController> BlanketAnimator() {
  return OneShotAnimator("Blanket", kBlanketFall, kBlanketCovered, kBlanketFalling,
                         kBlanketFallSeconds);
}

// Repeats the frame, feet and glass of the layered mirror in one picture with its pivot in the
// middle, so a change to the mirror's build has to be made here too.
SpritePtr MirrorSprite() {
  const float w = kMirrorWidth, h = kMirrorHeight;
  return Painted("Props/MirrorClean_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h / 2}, [=](Pen& d) {
    const Shape frame = d.Box(0, kMirrorFeet, w, h - kMirrorFeet, kFrameRadius);
    for (float side : {-1.0f, 1.0f}) {
      const float x = w / 2 + side * kFootX;
      d.Part(d.Box(x - kFootWidth / 2, 0, kFootWidth, kMirrorFeet + 0.2f, 0.12f),
             Darker(kFrameWood, 0.15f), 0.2f);
    }
    d.Part(frame, kFrameWood, 0.25f);
    // The glass's lower left corner within the whole picture, (0.2, 0.65). The shine's points are
    // offset by it as well.
    const float gx = kFrameBorder, gy = kMirrorFeet + kFrameBorder;
    d.Part(d.Box(gx, gy, kGlassW, kGlassH, kGlassRadius),
           Paint::Linear(d.At(gx, gy), d.At(gx + kGlassW, gy + kGlassH), kGlassDeep, kGlass));
    d.Flat(d.Bar({gx + kGlassW * 0.18f, gy + kGlassH * 0.55f},
                 {gx + kGlassW * 0.55f, gy + kGlassH * 0.9f}, 0.09f),
           Color::White().WithAlpha(0.6f));
  });
}

// Without an animator the blanket counts as hanging. Any state other than the two named ones
// counts as down, so the blanket stays on the floor after the fall.
float BlanketPose::Fallen() const {
  if (!animator) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  if (state.IsName(kBlanketCovered)) return 0;
  // Clamped because the time may run past the end of the clip; 1.02 still means fully down.
  if (state.IsName(kBlanketFalling)) return std::clamp(state.normalizedTime, 0.0f, 1.0f);
  return 1;
}

void BlanketPose::Update() {
  // All that follows depends on this one value, and everything is set outright rather than added
  // to, so a skipped or repeated update does no harm.
  const float f = Smooth(Fallen());
  // Down to the floor, squashed and spreading, and the heap taking over.
  transform().localPosition({0, hangY * (1 - f), 0});
  // The pivot is at the bottom, so the cloth shrinks towards the floor. Fully down it measures
  // about 2.9 by 0.9, close to the heap's 2.8 by 0.8, which keeps the change of pictures from
  // jumping.
  transform().localScale({1 + 0.15f * f, 1 - 0.75f * f, 1});
  // Nothing until f is 0.65, half at 0.825, full at 1. Since f is eased, the fade begins about 0.6
  // of the way through the fall's time.
  const float heapAlpha = std::clamp((f - kHeapFrom) / (1 - kHeapFrom), 0.0f, 1.0f);
  // The two alphas add up to 1, and only the alpha is replaced, so a tint on either renderer is
  // kept.
  if (blanket) blanket->color(blanket->color().WithAlpha(1 - heapAlpha));
  if (heap) heap->color(heap->color().WithAlpha(heapAlpha));
}

StandingMirrorProp MakeStandingMirror(Transform& parent, Vec3 foot, const std::string& name) {
  StandingMirrorProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  Transform& r = root.transform();

  PutChild("Stand", r, {}, StandPicture(), kInterior, kOrderStand);
  // The frame's middle, 2.075 above the foot. Glass and dirt share it because both pictures have
  // their pivot at the centre.
  p.glass = {0, kMirrorGlassY, 0};
  PutChild("Glass", r, p.glass, GlassPicture(), kInterior, kOrderGlass);
  GameObject& dirt = PutChild("Dirt", r, p.glass, DirtPicture(), kInterior, kOrderDirt);
  p.dirt = dirt.GetComponent<SpriteRenderer>();

  GameObject& heap = PutChild("Heap", r, {}, HeapPicture(), kInteractive, kOrderBlanket);
  auto* heapPicture = heap.GetComponent<SpriteRenderer>();
  // Hidden from the start, so the heap does not show before the pose's first update.
  heapPicture->color(heapPicture->color().WithAlpha(0));

  // 3.7 + 0.12 - 3.5 = 0.32: the blanket's bottom edge above the floor when its top rises 0.12
  // over the frame.
  const float hangY = kMirrorHeight + kBlanketOver - kBlanketHeight;
  GameObject& blanket =
      PutChild("Blanket", r, {0, hangY, 0}, BlanketPicture(), kInteractive, kOrderBlanket + 1);
  p.blanket = &blanket;
  // The offset lifts the box by half its height, since the blanket's origin is at its bottom edge.
  p.blanketCollider = &blanket.AddComponent<BoxCollider2D>(Vec2{kBlanketWidth, kBlanketHeight},
                                                           Vec2{0, kBlanketHeight / 2});
  p.blanketCollider->enabled(false);
  p.animator = &blanket.AddComponent<Animator>(BlanketAnimator());
  auto& pose = blanket.AddComponent<BlanketPose>();
  pose.animator = p.animator;
  pose.blanket = blanket.GetComponent<SpriteRenderer>();
  pose.heap = heapPicture;
  // Must equal the height the blanket was placed at, or it would jump on the first update.
  pose.hangY = hangY;
  return p;
}

}  // namespace content::kit::props

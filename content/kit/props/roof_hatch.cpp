/*
 * Builds a ceiling hatch from painted layers and moves it with one component. MakeRoofHatch
 * creates the parts, hangs the cord on the lid, works out the ladder's two end positions and hands
 * the moving parts to RoofHatchPose. From then on the lid's angle comes from the animator's state,
 * while the ladder's stretch comes from where a script has put the Ladder object. The pose keeps
 * no progress of its own: each Update works everything out again from those two sources.
 */
#include "content/kit/props/roof_hatch.h"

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

constexpr float kBoard = 0.32f;  // the ceiling boards' width
constexpr float kBeam = 0.22f;   // the beam along the ceiling line
constexpr float kFrame = 0.14f;
constexpr float kLidInset = 0.05f;
// The number of planks, so the loops that start at 1 draw three grooves between them.
constexpr float kLidPlanks = 4;
constexpr float kCordFromEnd = 0.28f;
constexpr float kRope = 0.085f;
constexpr float kKnob = 0.24f;
constexpr float kRail = 0.1f;
constexpr float kRung = 0.05f;
constexpr float kRungStep = 0.45f;
constexpr float kLineBold = 8;
constexpr Color kCeilingWood = Color::Hex(0xDDB07E);
constexpr Color kLidWood = Color::Hex(0xB87A4B);
constexpr Color kShaft = Color::Hex(0x5A3A28);
constexpr Color kRopeRed = Color::Hex(0xEE6A63);  // the accent red a little lighter
constexpr Color kKnobYellow = Color::Hex(0xFFD45E);
constexpr Color kLadderWood = Color::Hex(0xC68B59);
constexpr Color kHinge = Color::Hex(0x8C8582);

constexpr const char* kInterior = "Interior";
constexpr int kOrderCeiling = 0;
constexpr int kOrderShaft = 1;
constexpr int kOrderRails = 2;
constexpr int kOrderFrame = 3;
constexpr int kOrderLid = 5;
// Counts within the "Interactive" layer, unlike the orders above, which rank the parts of
// "Interior" among themselves.
constexpr int kOrderCord = 1;

// The lid's face, inside the frame.
constexpr float kLidW = kRoofHatchWidth - 2 * kLidInset;
constexpr float kLidH = kRoofHatchDepth - 2 * kLidInset;
// The rails' top, in the hole.
constexpr float kRailsTop = kRoofHatchDepth - kFrame;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// Eases in and out with 3t² - 2t³: the slope is zero at both ends, so the lid starts and stops
// gently. 0.25 gives about 0.16, 0.5 gives 0.5, and input outside 0 to 1 is held at the ends.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

SpritePtr CeilingPicture(float w) {
  const float h = kRoofHatchCeilingHeight;
  return Painted("Props/HatchCeiling_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    d.Flat(d.Box(0, 0, w, h, 0), kCeilingWood);
    // Seams start one board above the beam, at 0.54, and follow every 0.32 up to 1.82, below the
    // band's height of 1.9.
    for (float y = kBeam + kBoard; y < h; y += kBoard)
      d.Flat(d.Box(0, y - 0.015f, w, 0.03f, 0), Darker(kCeilingWood, 0.15f));
    // The beam runs 0.1 past both sides, which puts the outline of its ends outside the picture's
    // width.
    const Shape beam = d.Box(-0.1f, 0, w + 0.2f, kBeam, 0);
    d.Part(beam, Darker(kCeilingWood, 0.2f), 0.2f);
  });
}

SpritePtr ShaftPicture() {
  const float w = kRoofHatchWidth, h = kRoofHatchDepth;
  return Painted("Props/HatchShaft_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    d.Flat(d.Box(0, 0, w, h, 0), kShaft);
    // The sky over the roof, through the hole.
    d.Flat(d.Box(0.25f, h * 0.4f, w - 0.5f, h * 0.6f, 0.08f), pal::kSky);
    d.Flat(d.Ellipse(w * 0.62f, h * 0.78f, 0.32f, 0.1f), Color::White());
    d.Flat(d.Ellipse(w * 0.3f, h * 0.62f, 0.22f, 0.07f), Color::White());
  });
}

SpritePtr FramePicture() {
  // The frame reaches kFrame beyond the hole and as far into it, hence bars of twice that width.
  // The top bar's lower edge is at 1.14 - 0.28 = 0.86, the same height as kRailsTop, so the ladder
  // starts right at the bar. There is no bottom bar: the ladder comes out there.
  const float w = kRoofHatchWidth + 2 * kFrame, h = kRoofHatchDepth + kFrame;
  return Painted("Props/HatchFrame_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const Shape left = d.Box(0, 0, kFrame * 2, h, 0.04f);
    const Shape right = d.Box(w - 2 * kFrame, 0, kFrame * 2, h, 0.04f);
    const Shape top = d.Box(0, h - 2 * kFrame, w, 2 * kFrame, 0.04f);
    for (const Shape* s : {&left, &right, &top}) Shade(d, *s);
    for (const Shape* s : {&left, &right, &top}) d.Part(*s, kLidWood, 0.25f);
  });
}

SpritePtr LidPicture() {
  const float w = kLidW, h = kLidH;
  // Pivot at the hinge: the lid's bottom left corner.
  return Painted("Props/HatchLid_" + Cm(w) + "_" + Cm(h), w, h, {0, 0}, [=](Pen& d) {
    const Shape face = d.Box(0, 0, w, h, 0.06f);
    Shade(d, face);
    d.Part(face, kLidWood, 0.25f);
    for (int i = 1; i < kLidPlanks; ++i) {
      const float x = w * static_cast<float>(i) / kLidPlanks;
      d.Flat(d.Box(x - 0.02f, 0.08f, 0.04f, h - 0.16f, 0), Darker(kLidWood, 0.25f));
    }
    d.Part(d.Box(0.05f, 0.08f, 0.32f, 0.14f, 0.05f), kHinge, 0.3f, 4);
    d.Part(d.Box(0.05f, h - 0.22f, 0.32f, 0.14f, 0.05f), kHinge, 0.3f, 4);
  });
}

SpritePtr CordPicture() {
  const float len = kRoofHatchCordLength;
  const float w = 2 * kKnob + 0.1f;
  const float cx = w / 2;
  // Pivot where it is tied to the lid.
  return Painted("Props/HatchCord_" + Cm(len), w, len, {cx, len}, [=](Pen& d) {
    // The knob's centre is its own half height above the picture's lower edge, so its bottom is
    // exactly the cord's full length below the tie. MakeRoofHatch repeats this 1.2 factor for
    // `knob`; change them together.
    const float knobY = kKnob * 1.2f;
    const Shape rope = d.Capsule(cx, len - kRope, cx, knobY, kRope);
    const Shape knob = d.Ellipse(cx, knobY, kKnob, kKnob * 1.2f);
    Shade(d, rope);
    Shade(d, knob);
    d.Part(rope, kRopeRed, 0.3f, 5);
    d.Part(knob, kKnobYellow, 0.35f, kLineBold);
    d.Shine(cx - kKnob * 0.35f, knobY + kKnob * 0.4f, kKnob * 0.25f, kKnob * 0.35f, 0.5f);
  });
}

SpritePtr RailsPicture(float length) {
  const float w = kRoofHatchLadderWidth, h = length;
  // Pivot at the top, so that it unfolds downwards.
  return Painted("Props/HatchLadder_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h}, [=](Pen& d) {
    std::vector<Shape> rungs;
    // Rungs are spaced from the top, and the loop stops above half a step from the foot, so no
    // rung crowds the lower end whatever the length.
    for (float y = h - kRungStep; y > kRungStep * 0.5f; y -= kRungStep)
      rungs.push_back(d.Box(kRail, y - kRung, w - 2 * kRail, 2 * kRung, kRung));
    const Shape left = d.Box(0, 0, 2 * kRail, h, kRail);
    const Shape right = d.Box(w - 2 * kRail, 0, 2 * kRail, h, kRail);
    for (const Shape& r : rungs) d.Part(r, Darker(kLadderWood, 0.1f), 0.2f, 5);
    d.Part(left, kLadderWood, 0.25f);
    d.Part(right, kLadderWood, 0.25f);
  });
}

}  // namespace

std::shared_ptr<const AnimatorController> RoofHatchAnimator() {
  return OneShotAnimator("RoofHatch", kRoofHatchOpen, kRoofHatchClosed, kRoofHatchOpening,
                         kRoofHatchOpenSeconds);
}

SpritePtr RoofHatchLidSprite() {
  const float w = kLidW, h = kLidH + kRoofHatchCordLength;
  // The same distance from the hinge as the cord's tie in MakeRoofHatch, 2.9 - 0.28 = 2.62, so
  // this single picture matches the assembled hatch.
  const float cordX = w - kCordFromEnd;
  return Painted(
      "Props/HatchLidWithCord_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h / 2}, [=](Pen& d) {
        const float lidY = kRoofHatchCordLength;
        const Shape face = d.Box(0, lidY, w, kLidH, 0.06f);
        Shade(d, face);
        d.Part(face, kLidWood, 0.25f);
        for (int i = 1; i < kLidPlanks; ++i) {
          const float x = w * static_cast<float>(i) / kLidPlanks;
          d.Flat(d.Box(x - 0.02f, lidY + 0.08f, 0.04f, kLidH - 0.16f, 0), Darker(kLidWood, 0.25f));
        }
        const float knobY = kKnob * 1.2f;
        const Shape rope = d.Capsule(cordX, lidY, cordX, knobY, kRope);
        const Shape knob = d.Ellipse(cordX, knobY, kKnob, kKnob * 1.2f);
        d.Part(rope, kRopeRed, 0.3f, 5);
        d.Part(knob, kKnobYellow, 0.35f, kLineBold);
      });
}

// Without an animator the hatch counts as closed. Time within "Opening" is clamped because it can
// pass 1 once the clip has run out. Any state other than the two named ones reads as fully open,
// so a new state meant to look closed needs its own case here.
float RoofHatchPose::Opening() const {
  if (!animator) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  if (state.IsName(kRoofHatchClosed)) return 0;
  if (state.IsName(kRoofHatchOpening)) return std::clamp(state.normalizedTime, 0.0f, 1.0f);
  return 1;
}

void RoofHatchPose::Update() {
  const float angle = kRoofHatchLidOpenAngle * Smooth(Opening());
  if (lid) lid->localEulerAngles({0, 0, angle});
  // The cord is the lid's child and would swing with it; the opposite turn cancels that. Halfway
  // through, the lid is at -47.5 degrees and the cord at +47.5, which leaves it vertical.
  if (cord) cord->localEulerAngles({0, 0, -angle});
  if (ladder && rails && ladderLength > 0) {
    // Both heights are local to the root, so they can be subtracted. With a length of 6.86 and the
    // foot at -2.57, the drop is 3.43 and the scale 0.5. The clamp keeps a foot outside its normal
    // travel from flattening, flipping or overstretching the rails; the length check above
    // prevents a division by zero.
    const float drop = rails->localPosition().y - ladder->localPosition().y;
    const float s = std::clamp(drop / ladderLength, kRoofHatchLadderFolded, 1.0f);
    rails->localScale({1, s, 1});
  }
}

RoofHatchProp MakeRoofHatch(Transform& parent, Vec3 at, const RoofHatchOptions& options) {
  RoofHatchProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  p.root = &root;
  Transform& r = root.transform();

  PutChild("Ceiling", r, {}, CeilingPicture(options.ceilingWidth), kInterior, kOrderCeiling);
  PutChild("Shaft", r, {}, ShaftPicture(), kInterior, kOrderShaft);
  // Adding the part inside the hole makes the opened foot land at 0.86 - 6.86 = -6, exactly
  // `ladderReach` below the ceiling line. The same length must go to the picture, both end
  // positions and the pose, or the rails' end would drift from the foot.
  const float length = options.ladderReach + kRailsTop;
  GameObject& rails = PutChild("Rails", r, {kRoofHatchLadderX, kRailsTop, 0}, RailsPicture(length),
                               kInterior, kOrderRails);
  PutChild("Frame", r, {}, FramePicture(), kInterior, kOrderFrame);

  p.ladderClosed = {kRoofHatchLadderX, kRailsTop - kRoofHatchLadderFolded * length};
  p.ladderOpened = {kRoofHatchLadderX, kRailsTop - length};
  GameObject& ladder = GameObject::Create("Ladder", &r);
  // The foot starts folded, at 0.86 - 0.686 = 0.174 by default. The rails are created at full
  // length and shrink to match it only when the pose first updates.
  ladder.transform().localPosition({p.ladderClosed.x, p.ladderClosed.y, 0});
  p.ladder = &ladder;

  const Vec3 hinge{-kRoofHatchWidth / 2 + kLidInset, kLidInset, 0};
  GameObject& lid = PutChild("Lid", r, hinge, LidPicture(), kInterior, kOrderLid);
  p.lid = &lid;
  p.animator = &lid.AddComponent<Animator>(RoofHatchAnimator());

  const Vec3 tie{kLidW - kCordFromEnd, 0, 0};
  GameObject& cord =
      PutChild("Cord", lid.transform(), tie, CordPicture(), "Interactive", kOrderCord);
  // The box is 1.2 wide and 1.4 tall; its centre lies half a cord below the tie, so it covers the
  // cord from lid to knob.
  const float tall = std::max(kRoofHatchCordTouch, kRoofHatchCordLength);
  p.cordCollider = &cord.AddComponent<BoxCollider2D>(
      Vec2{std::max(kRoofHatchCordTouch, 2 * kKnob), tall}, Vec2{0, -kRoofHatchCordLength / 2});
  p.cordCollider->enabled(false);
  p.cord = &cord;
  // Cord and lid are unturned while closed, so plain sums give the place: x = -1.45 + 2.62 = 1.17,
  // y = 0.05 - 1.4 + 0.288 = -1.062. It does not follow the lid once that swings.
  p.knob = {hinge.x + tie.x, hinge.y - kRoofHatchCordLength + kKnob * 1.2f, 0};

  p.pose = &root.AddComponent<RoofHatchPose>();
  p.pose->animator = p.animator;
  p.pose->lid = lid.transform();
  p.pose->cord = cord.transform();
  p.pose->ladder = ladder.transform();
  p.pose->rails = rails.transform();
  p.pose->ladderLength = length;
  return p;
}

}  // namespace content::kit::props

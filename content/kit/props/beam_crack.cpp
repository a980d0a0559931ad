/*
 * Builds the post, its crack and the hinged slab of bark, and turns the slab from its animator's
 * state. MakeBeamCrack sets up the objects and gives BarkPose its references. From then on the
 * animator holds only the state and its time, and BarkPose::Update reads both and works out the
 * angles itself. Scripts therefore move the bark through the trigger and the bool, since an angle
 * written to it directly is overwritten at the next update.
 */
#include "content/kit/props/beam_crack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr Color kPost = Color::Hex(0x9A6238);
constexpr Color kBark = Color::Hex(0xC98A55);
constexpr Color kCrack = Color::Hex(0x2A1A10);
constexpr float kLine = 8;
constexpr float kCrackWidth = 0.22f;
constexpr float kCrackLength = 1.3f;
// How far the slab's left edge sits left of the post's middle.
constexpr float kBarkLeft = kBarkWidth / 2;
// Full swings to both sides within one wiggle.
constexpr int kWiggles = 3;

// Orders 4 and 5 are free for what is stuck in the crack: in front of the split and behind the
// slab.
constexpr int kOrderPost = 2;
constexpr int kOrderCrack = 3;
constexpr int kOrderBark = 6;

// Hundredths of a unit for picture names, rounded so that a float just under 0.72 still gives 72.
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

SpritePtr PostPicture(float height) {
  const float w = kBeamWidth, h = height;
  return Painted("Props/BeamPost_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, 0}, [=](Pen& d) {
    const Shape post = d.Box(0, 0, w, h, 0.04f);
    Shade(d, post);
    d.Part(post, kPost, 0.15f, kLine);
    // The grain: long soft lines down the post.
    for (float x : {0.22f, 0.5f, 0.63f})
      d.Flat(d.Capsule(x, 0.3f, x + 0.02f, h - 0.3f, 0.012f), Darker(kPost, 0.18f));
  });
}

SpritePtr CrackPicture() {
  const float w = kCrackWidth, h = kCrackLength;
  return Painted("Props/BeamCrack_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, h}, [=](Pen& d) {
    // The split runs to a point at the bottom and is widest at the top, where things poke out. The
    // pivot is at the middle of that top edge, so the crack hangs down from its position.
    d.Part(d.Poly({{w * 0.5f, 0}, {w, h * 0.35f}, {w * 0.7f, h}, {0, h}, {w * 0.3f, h * 0.4f}}),
           kCrack, 0, kLine * 0.6f);
  });
}

// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5, and the speed is zero at both ends.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

SpritePtr BarkPicture() {
  const float w = kBarkWidth, h = kBarkHeight;
  return Painted("Props/Bark_" + Cm(w) + "_" + Cm(h), w, h, {0, 0}, [=](Pen& d) {
    // A rough slab: wavy sides, a nail at the bottom left where it hangs.
    const Shape slab = d.Poly({{0.02f, 0},
                               {w * 0.55f, 0.03f},
                               {w, 0},
                               {w - 0.05f, h * 0.35f},
                               {w, h * 0.7f},
                               {w - 0.03f, h},
                               {w * 0.45f, h - 0.04f},
                               {0, h},
                               {0.05f, h * 0.55f},
                               {0, h * 0.25f}});
    // Goes in before the slab is painted, so the slab lies over it.
    Shade(d, slab);
    d.Part(slab, kBark, 0.3f, kLine + 1);
    for (float x : {0.17f, 0.33f, 0.47f})
      d.Flat(d.Capsule(x, 0.14f, x + 0.03f, h - 0.16f, 0.016f), Darker(kBark, 0.22f));
    d.Part(d.Circle(0.12f, 0.12f, 0.05f), Color::Hex(0x8A98A8), 0.4f, kLine * 0.6f);
  });
}

// Opening and Open have no transition back, so clearing the bool does not close a pried slab.
// Wiggle has none to itself, so another try does not restart a wiggle under way.
std::shared_ptr<const AnimatorController> BarkAnimator() {
  auto c = std::make_shared<AnimatorController>("Bark");
  c->AddTrigger(kBarkTryTrigger);
  c->AddBool(kBarkOpenBool);
  c->AddState(kBarkClosed, 1, true);
  c->AddState(kBarkWiggle, kBarkWiggleSeconds);
  c->AddState(kBarkOpening, kBarkOpenSeconds);
  c->AddState(kBarkOpen, 1, true);
  // Prying wins over a wiggle, also in the middle of one.
  c->AddTransition(kBarkClosed, kBarkOpening).If(kBarkOpenBool);
  c->AddTransition(kBarkWiggle, kBarkOpening).If(kBarkOpenBool);
  c->AddTransition(kBarkClosed, kBarkWiggle).Trigger(kBarkTryTrigger);
  // An exit time of 1 waits for the state's full length, here 0.6 seconds.
  c->AddTransition(kBarkWiggle, kBarkClosed).ExitTime(1);
  c->AddTransition(kBarkOpening, kBarkOpen).ExitTime(1);
  return c;
}

// Without an animator, and in the closed state, the slab hangs straight.
float BarkPose::BarkAngle() const {
  if (!animator) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  if (state.IsName(kBarkWiggle))
    return kBarkWiggleAngle * std::sin(t * kWiggles * 2 * kPi) * (1 - t);
  // Negative degrees turn clockwise: halfway through, the slab is at -50, and it ends at the -100
  // that the open state holds, so there is no jump between the two.
  if (state.IsName(kBarkOpening)) return kBarkOpenAngle * Smooth(t);
  if (state.IsName(kBarkOpen)) return kBarkOpenAngle;
  return 0;
}

// Bark and slot get the same angle in a wiggle but turn about different points: the slab about its
// lower left corner, the slot about its own position at the crack's top.
void BarkPose::Update() {
  const float angle = BarkAngle();
  if (bark) bark->localEulerAngles({0, 0, angle});
  // What is stuck rocks with the wiggle only; prying leaves it free.
  const bool wiggling = animator && animator->GetCurrentAnimatorStateInfo().IsName(kBarkWiggle);
  if (slot) slot->localEulerAngles({0, 0, wiggling ? angle : 0});
}

BeamCrackProp MakeBeamCrack(Transform& parent, Vec3 foot, const BeamCrackOptions& options) {
  BeamCrackProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;

  GameObject& post = GameObject::Create("Post", &root.transform());
  Put(post, PostPicture(options.height), "Interior", kOrderPost);
  GameObject& crack = GameObject::Create("Crack", &root.transform());
  // The crack starts 0.05 above the slab's upper edge, so a little of it shows. With the default
  // height it runs from 1.65 down to 0.35, behind a slab that covers 1.6 to 0.5.
  crack.transform().localPosition({0, options.crackHeight + 0.05f, 0});
  Put(crack, CrackPicture(), "Interior", kOrderCrack);

  GameObject& slot = GameObject::Create("KeySlot", &root.transform());
  slot.transform().localPosition({0, options.crackHeight, 0});
  p.slot = &slot.transform();

  GameObject& bark = GameObject::Create("Bark", &root.transform());
  // The hinge is the slab's lower left corner, placed so that the slab is centred on the post and
  // its upper edge is at the crack's height: 1.6 gives a hinge at 0.5.
  bark.transform().localPosition({-kBarkLeft, options.crackHeight - kBarkHeight, 0});
  p.bark = &bark;
  // A child with its pivot on the hinge, so it swings with the bark.
  GameObject& picture = GameObject::Create("Picture", &bark.transform());
  Put(picture, BarkPicture(), "Interior", kOrderBark);
  // The larger of the minimum and the covered area on each axis, here 1.3 by 1.6. Its centre is at
  // (0.36, 0.8) from the hinge, so it spans heights 0 to 1.6: the slab and the 0.5 above it.
  const Vec2 touch{std::max(kBarkTouch.x, kBarkWidth),
                   std::max(kBarkTouch.y, kBarkHeight + kBarkTouchAbove)};
  p.barkCollider = &bark.AddComponent<BoxCollider2D>(
      touch, Vec2{kBarkWidth / 2, (kBarkHeight + kBarkTouchAbove) / 2});
  p.barkCollider->enabled(false);
  p.animator = &bark.AddComponent<Animator>(BarkAnimator());
  auto& pose = bark.AddComponent<BarkPose>();
  pose.animator = p.animator;
  pose.bark = &bark.transform();
  pose.slot = &slot.transform();
  return p;
}

}  // namespace content::kit::props

/*
 * Builds a chest from separately drawn body and lid, and animates whatever is hung under its
 * contents object. The lid is only placed here; turning it is up to the caller. For the contents,
 * the animator supplies nothing but state and time: Progress turns these into a number from 0 to
 * 1, and Update turns that number into position and size. Enabling the animator that MakeChest
 * returns sets the flight going.
 */
#include "content/kit/props/chest.h"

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

constexpr float kBand = 0.12f;
constexpr float kClasp = 0.22f;
constexpr float kLine = 8;
constexpr float kLidOverlap = 0.2f;  // the lid's rim over the mouth and the body's top
// The box's dark mouth over its top edge, unseen under the shut lid.
constexpr float kMouth = 0.14f;
constexpr Color kChest = Color::Hex(0x3CC2B1);
constexpr Color kBrass = pal::kYellow;
constexpr Color kInside = Color::Hex(0x2A1A10);

// The higher order is drawn in front, so the shut lid hides the body's mouth. 21 is free for
// something shown over the body but under the lid.
constexpr int kOrderBody = 20;
constexpr int kOrderLid = 22;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// The canvas is kMouth higher than the box. The mouth is painted first and starts 0.1 below the
// box's top edge, so the box covers its lower end and leaves no gap. It ends at 0.65 + 0.14 =
// 0.79, the height at which MakeChest hangs the lid.
SpritePtr BodyPicture() {
  const float w = kChestWidth, h = kChestBodyHeight;
  return Painted("Props/ChestBody_" + Cm(w) + "_" + Cm(h) + "_" + Cm(kMouth), w, h + kMouth,
                 {w / 2, 0}, [=](Pen& d) {
                   // The dark mouth of the box, seen once the lid tips back.
                   d.Part(d.Box(0.06f, h - 0.1f, w - 0.12f, kMouth + 0.1f, 0.06f), kInside, 0,
                          kLine * 0.7f);
                   const Shape box = d.Box(0, 0, w, h, 0.08f);
                   Shade(d, box);
                   d.Part(box, kChest, 0.25f, kLine);
                   for (float x : {0.18f, w - 0.18f - kBand})
                     d.Part(d.Box(x, 0, kBand, h - 0.04f, 0.03f), kBrass, 0.3f, kLine * 0.6f);
                   d.Part(d.Box(w / 2 - kClasp / 2, h - kClasp - 0.04f, kClasp, kClasp, 0.05f),
                          Darker(kBrass, 0.08f), 0.4f, kLine * 0.6f);
                   d.Flat(d.Circle(w / 2, h - kClasp / 2 - 0.04f, 0.035f), pal::kOutline);
                 });
}

SpritePtr LidPicture() {
  const float w = kChestWidth + 0.06f, h = kChestLidHeight;
  // The pivot lies kLidOverlap above the lid's lower edge. Hung at 0.79, the shut lid spans 0.59
  // to 1.04 and covers the mouth and the top 0.06 of the box.
  return Painted("Props/ChestLid_" + Cm(w) + "_" + Cm(h), w, h, {w / 2, kLidOverlap}, [=](Pen& d) {
    const Shape dome = d.Slice(w / 2, 0, w / 2, h * 1.15f, 0, h);
    const Shape lid = d.Box(0, 0, w, h * 0.55f, 0.06f);
    Shade(d, lid);
    d.Part(dome, Lighter(kChest, 0.08f), 0.3f, kLine);
    d.Part(lid, kChest, 0.25f, kLine);
    // The lid is 0.03 wider than the box on each side, so 0.21 here and 0.18 on the body put the
    // bands in line.
    for (float x : {0.21f, w - 0.21f - kBand})
      d.Part(d.Box(x, 0, kBand, h * 0.9f, 0.03f), kBrass, 0.3f, kLine * 0.6f);
  });
}

// Eases in and out, with no speed at either end. The clamp holds the result at 1 for larger t,
// which the scale in Update relies on.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

SpritePtr ChestPicture() {
  const float w = kChestWidth, h = kChestBodyHeight + kMouth - kLidOverlap + kChestLidHeight;
  return Painted("Props/Chest_" + Cm(w) + "_" + Cm(h), w + 0.06f, h, {w / 2, 0}, [=](Pen& d) {
    const float lh = kChestLidHeight, bh = kChestBodyHeight;
    const Shape box = d.Box(0.03f, 0, w, bh, 0.08f);
    Shade(d, box);
    d.Part(box, kChest, 0.25f, kLine);
    d.Part(d.Slice((w + 0.06f) / 2, bh - kLidOverlap, (w + 0.06f) / 2, lh * 1.15f, bh - kLidOverlap,
                   bh - kLidOverlap + lh),
           Lighter(kChest, 0.08f), 0.3f, kLine);
    d.Part(d.Box(w / 2 - kClasp / 2 + 0.03f, bh - kClasp - 0.04f, kClasp, kClasp, 0.05f), kBrass,
           0.4f, kLine * 0.6f);
  });
}

std::shared_ptr<const AnimatorController> ChestContentsAnimator() {
  auto c = std::make_shared<AnimatorController>("ChestContents");
  c->AddState(kChestDrop, kChestDropSeconds);
  c->AddState(kChestOut, 1, true);
  // Leaves the drop after one full run, 0.7 seconds.
  c->AddTransition(kChestDrop, kChestOut).ExitTime(1);
  return c;
}

float ChestContentsPose::Progress() const {
  // A disabled animator counts as 0, which Update shows as scale 0. It must stay enabled after the
  // drop, or the contents vanish into the chest again.
  if (!animator || !animator->enabled()) return 0;
  const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  if (state.IsName(kChestOut)) return 1;
  if (state.IsName(kChestDrop)) return std::clamp(state.normalizedTime, 0.0f, 1.0f);
  return 0;
}

void ChestContentsPose::Update() {
  // Up over the first 40 %, then an arc down to the side: a hop out.
  const float t = Progress();
  Vec2 at;
  // The rise ends and the fall begins at kChestContentsTop, so the path has no jump at 0.4. At t =
  // 0.2, u is 0.5 and the contents are at (0.225, 0.9).
  if (t < 0.4f) {
    const float u = Smooth(t / 0.4f);
    at = {kChestContentsIn.x + (kChestContentsTop.x - kChestContentsIn.x) * u,
          kChestContentsIn.y + (kChestContentsTop.y - kChestContentsIn.y) * u};
  } else {
    // Sideways the speed is even, while the squared u makes the fall start slowly and quicken. At
    // t = 0.7, u is 0.5, giving x = 0.75 and y = 1.45 - 1.3 * 0.25 = 1.125.
    const float u = (t - 0.4f) / 0.6f;
    at = {kChestContentsTop.x + (kChestContentsOut.x - kChestContentsTop.x) * u,
          kChestContentsTop.y + (kChestContentsOut.y - kChestContentsTop.y) * u * u};
  }
  // Full size is reached at a quarter of the drop, still on the way up.
  const float s = Smooth(t / 0.25f);
  // Each update overwrites x, y and scale and keeps only z, so an offset or size of one's own
  // belongs on a child.
  transform().localPosition({at.x, at.y, transform().localPosition().z});
  transform().localScale({s, s, 1});
}

ChestProp MakeChest(Transform& parent, Vec3 foot, const ChestOptions& options) {
  ChestProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.collider = &root.AddComponent<BoxCollider2D>(kChestTouchSize,
                                                 Vec2{0, (kChestBodyHeight + kChestLidHeight) / 2});
  p.collider->enabled(false);

  GameObject& body = GameObject::Create("Body", &root.transform());
  Put(body, BodyPicture(), options.layer, kOrderBody);

  GameObject& lid = GameObject::Create("Lid", &root.transform());
  lid.transform().localPosition({0, kChestBodyHeight + kMouth, 0});
  GameObject& lidPicture = GameObject::Create("Picture", &lid.transform());
  Put(lidPicture, LidPicture(), options.layer, kOrderLid);
  p.lid = &lid.transform();

  GameObject& contents = GameObject::Create("Contents", &root.transform());
  contents.transform().localPosition({kChestContentsIn.x, kChestContentsIn.y, 0});
  // Matches the pose at progress 0, so the contents are hidden even before the first update.
  contents.transform().localScale({0, 0, 1});
  p.contents = &contents.transform();
  p.animator = &contents.AddComponent<Animator>(ChestContentsAnimator());
  p.animator->enabled(false);
  auto& pose = contents.AddComponent<ChestContentsPose>();
  pose.animator = p.animator;
  return p;
}

}  // namespace content::kit::props

/*
 * Paints a web and a spider, builds them as two separate objects under the same parent, and moves
 * the spider's parts while it walks. The web carries empty point objects, and the first of them
 * gives the spider its starting place. The animator supplies only the time within a loop; each
 * update turns that time into leg angles and a body height. Moving the spider from point to point
 * is left to the caller, who gets the points and the animator.
 */
#include "content/kit/props/spider_web.h"

#include <cmath>

#include "content/kit/painted.h"
#include "content/kit/pen.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr int kSpokes = 10;
// Each ring's distance from the centre, as a share of the spoke's length.
constexpr float kRings[] = {0.22f, 0.42f, 0.62f, 0.82f};
constexpr float kSag = 0.08f;  // how far a ring's thread sags towards the centre
constexpr float kThread = 0.028f;
constexpr float kThreadOutline = 0.02f;
constexpr Color kSilk = Color::Hex(0xF7F7FA);

constexpr Color kSpiderColour = Color::Hex(0x7B55B0);
constexpr float kLeg = 0.055f;      // half a leg's thickness
constexpr float kLegReach = 0.62f;  // from the body's centre to a foot
constexpr float kLegSwing = 9;      // degrees
constexpr float kBob = 0.035f;
// Room for the feet plus 0.1 to spare. LegsPicture also uses the width as its pivot's x, so the
// right edge is the body's centre.
constexpr float kLegsW = kLegReach + 0.1f, kLegsH = 2 * kLegReach;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

// A spoke's end on the web's rim: an ellipse a little uneven, so it looks spun.
Vec2 Rim(Vec2 half, int i) {
  // The half step puts the spokes at 18, 54, 90 degrees and so on, so none lies level.
  const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / kSpokes;
  // The factor runs 1, 0.94, 0.88 and repeats. It depends on the index alone, so a spoke and the
  // rings tied to it agree on its end.
  const float wobble = 1 - 0.06f * static_cast<float>((i * 7) % 3);
  return {half.x * std::cos(a) * wobble, half.y * std::sin(a) * wobble};
}

// The four legs of one side, seen as the left side (feet to -x).
SpritePtr LegsPicture() {
  return Painted(
      "Props/SpiderLegs_" + Cm(kLegReach), kLegsW, kLegsH, {kLegsW, kLegsH / 2}, [](Pen& d) {
        const float cx = kLegsW, cy = kLegsH / 2;
        const float angles[] = {35, 12, -12, -35};
        for (float deg : angles) {
          // Measured from the left: 35 becomes 145 degrees, the uppermost leg, and -35 becomes
          // 215, the lowest.
          const float a = (180 - deg) * kPi / 180;
          // The hip lies at 0.7 of the body's radius, so the body, sorted in front, hides where
          // the leg begins.
          const Vec2 hip{cx + kSpiderBody * 0.7f * std::cos(a),
                         cy + kSpiderBody * 0.7f * std::sin(a)};
          const Vec2 foot{cx + kLegReach * std::cos(a), cy + kLegReach * std::sin(a) - 0.12f};
          // Halfway along but 0.16 above the higher end, so every leg bends upwards at the knee.
          const Vec2 knee{(hip.x + foot.x) / 2, std::max(hip.y, foot.y) + 0.16f};
          // Both halves of a leg get their outline before either is filled; otherwise a line would
          // cut across the knee.
          for (const Shape& s : {d.Capsule(hip.x, hip.y, knee.x, knee.y, kLeg),
                                 d.Capsule(knee.x, knee.y, foot.x, foot.y, kLeg)})
            d.Line(s, 10);
          for (const Shape& s : {d.Capsule(hip.x, hip.y, knee.x, knee.y, kLeg),
                                 d.Capsule(knee.x, knee.y, foot.x, foot.y, kLeg)})
            d.Flat(s, Darker(kSpiderColour, 0.25f));
        }
      });
}

SpritePtr BodyPicture() {
  const float r = kSpiderBody, w = 2 * r + 0.1f;
  return Painted("Props/SpiderBody_" + Cm(r), w, w, {w / 2, w / 2}, [=](Pen& d) {
    const float c = w / 2;
    const Shape body = d.Circle(c, c, r);
    Shade(d, body);
    d.Part(body, kSpiderColour, 0.3f);
    // Big friendly eyes, looking a little down at the family.
    for (float side : {-1.0f, 1.0f}) {
      const float ex = c + side * r * 0.38f, ey = c + r * 0.2f;
      d.Part(d.Circle(ex, ey, r * 0.3f), Color::White(), 0, 4);
      // The pupils sit 0.03 below the eyes' middles. The glint is shifted to the right in both
      // eyes, not mirrored, as if from one light.
      d.Flat(d.Circle(ex + side * 0.01f, ey - 0.03f, r * 0.15f), pal::kOutline);
      d.Flat(d.Circle(ex + side * 0.01f + 0.02f, ey, r * 0.05f), Color::White());
      d.Flat(d.Ellipse(c + side * r * 0.62f, c - r * 0.22f, r * 0.14f, r * 0.09f),
             pal::kRed.WithAlpha(0.45f));
    }
    // From -144 to -36 degrees the arc passes below its middle, which makes the mouth a smile.
    d.Flat(d.Arc(c, c - r * 0.12f, r * 0.36f, r * 0.26f, -kPi * 0.8f, -kPi * 0.2f), pal::kOutline);
  });
}

}  // namespace

std::shared_ptr<const AnimatorController> SpiderAnimator() {
  auto c = std::make_shared<AnimatorController>("Spider");
  c->AddState(kSpiderWalk, kSpiderWalkSeconds, true);
  return c;
}

// Returns early without resetting anything, so a disabled animator leaves the spider in its last
// pose.
void SpiderPose::Update() {
  if (!animator || !animator->enabled()) return;
  const float t = animator->GetCurrentAnimatorStateInfo().normalizedTime;
  // Only the fraction of the loop counts: 3.25 and 0.25 both give s = 1, the full swing of 9
  // degrees.
  const float s = std::sin(2 * kPi * (t - std::floor(t)));
  if (legsLeft) legsLeft->localEulerAngles({0, 0, kLegSwing * s});
  // The same angle as on the left, so the feet on one side sink while those on the other rise.
  if (legsRight) legsRight->localEulerAngles({0, 0, kLegSwing * s});
  // The absolute value lifts the body twice in each loop and never puts it below its rest height.
  // The whole local position is overwritten, so an offset set elsewhere would be lost.
  if (body) body->localPosition({0, kBob * std::fabs(s), 0});
}

SpritePtr SpiderWebPicture(Vec2 half) {
  // The extra 0.1 on each side leaves room for the threads' thickness at the rim.
  const float w = 2 * half.x + 0.2f, h = 2 * half.y + 0.2f;
  return Painted("Props/SpiderWeb_" + Cm(half.x) + "_" + Cm(half.y), w, h, {w / 2, h / 2},
                 [=](Pen& d) {
                   const Vec2 c{w / 2, h / 2};
                   std::vector<std::pair<Vec2, Vec2>> threads;
                   for (int i = 0; i < kSpokes; ++i) threads.push_back({c, c + Rim(half, i)});
                   for (float ring : kRings) {
                     for (int i = 0; i < kSpokes; ++i) {
                       const Vec2 a = c + Rim(half, i) * ring;
                       // The remainder joins the last spoke to the first and closes the ring.
                       const Vec2 b = c + Rim(half, (i + 1) % kSpokes) * ring;
                       // Pulls the middle of the stretch 8 percent of its distance towards the
                       // centre, so each stretch is drawn as two straight threads with a slight
                       // bend.
                       const Vec2 mid = c + ((a + b) * 0.5f - c) * (1 - kSag);
                       threads.push_back({a, mid});
                       threads.push_back({mid, b});
                     }
                   }
                   // Outlines first, silk over them: one clean line round the web.
                   for (auto [a, b] : threads)
                     d.Flat(d.Capsule(a.x, a.y, b.x, b.y, kThread + kThreadOutline),
                            pal::kOutline.WithAlpha(0.7f));
                   // A second loop, because outlining and filling thread by thread would draw
                   // later outlines over earlier silk at the crossings.
                   for (auto [a, b] : threads)
                     d.Flat(d.Capsule(a.x, a.y, b.x, b.y, kThread), kSilk);
                 });
}

SpiderWebProp MakeSpiderWeb(Transform& parent, Vec3 centre, const SpiderWebOptions& options) {
  SpiderWebProp p;
  GameObject& web = GameObject::Create(options.name, &parent);
  web.transform().localPosition(centre);
  p.web = &web;
  p.webPicture = &Put(web, SpiderWebPicture(options.half), "Default", kWebOrder);
  for (size_t i = 0; i < options.points.size(); ++i) {
    GameObject& point = GameObject::Create("Point" + std::to_string(i), &web.transform());
    const Vec2 at = options.points[i];
    // From shares of the half size to local units: (-0.45, 0.35) on a web of 1.45 by 1.6 gives
    // (-0.65, 0.56).
    point.transform().localPosition({at.x * options.half.x, at.y * options.half.y, 0});
    p.points.push_back(&point.transform());
  }

  // A sibling of the web, not its child, so scaling the web leaves the spider's size alone.
  GameObject& spider = GameObject::Create(options.name + "Spider", &parent);
  // World positions, since the point hangs under the web and the spider does not. The web must be
  // placed and its points made before this; with no points the spider starts at the web's centre.
  spider.transform().position(p.points.empty() ? web.transform().position()
                                               : p.points.front()->position());
  p.spider = &spider;
  p.animator = &spider.AddComponent<Animator>(SpiderAnimator());
  auto& pose = spider.AddComponent<SpiderPose>();
  pose.animator = Ref<Animator>(p.animator);
  GameObject& left = GameObject::Create("LegsLeft", &spider.transform());
  Put(left, LegsPicture(), "Default", kWebOrder + 1);
  GameObject& right = GameObject::Create("LegsRight", &spider.transform());
  // Mirrors the left legs' picture. The pose writes only the angles, so this scale stays.
  right.transform().localScale({-1, 1, 1});
  Put(right, LegsPicture(), "Default", kWebOrder + 1);
  GameObject& body = GameObject::Create("Body", &spider.transform());
  Put(body, BodyPicture(), "Default", kWebOrder + 2);
  pose.body = Ref<Transform>(body.transform());
  pose.legsLeft = Ref<Transform>(left.transform());
  pose.legsRight = Ref<Transform>(right.transform());
  return p;
}

}  // namespace content::kit::props

#include "content/kit/props/broom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/painted.h"
#include "content/kit/pen.h"
#include "content/kit/pictures.h"
#include "platform/object/transform.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kHandle = 0.09f;  // half the handle's thickness
constexpr float kNeck = 0.17f;    // half the bristles' width at the band
constexpr float kBand = 0.16f;    // the red binding's length
constexpr float kLine = 8;        // bolder than the house's 6: a thing to move
constexpr float kLift = 0.12f;    // lighter than the house's colours
constexpr Color kStraw = Color::Hex(0xE9B949);
constexpr int kStrands = 5;
// The picture's room around the broom's axis.
constexpr float kBehind = kBroomGrip + kHandle + 0.04f;
constexpr float kSide = kBroomSpread / 2 + 0.06f;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr BroomPicture() {
  const float reach = kBroomLength - kBroomGrip;  // grip to the bristles' ends
  const float w = kBehind + reach + 0.04f, h = 2 * kSide;
  return Painted(
      "Props/Broom_" + Cm(kBroomLength) + "_" + Cm(kBroomHead) + "_" + Cm(kBroomSpread), w, h,
      {kBehind, kSide}, [=](Pen& d) {
        auto X = [](float x) { return x + kBehind; };
        auto Y = [](float y) { return y + kSide; };
        const float headFrom = reach - kBroomHead;
        const Color wood = Lighter(pal::kWoodLight, kLift);
        const Color straw = Lighter(kStraw, kLift * 0.5f);
        const Shape handle = d.Capsule(X(-kBroomGrip), Y(0), X(headFrom + 0.1f), Y(0), kHandle);
        // The bristles flare from the band to a slightly rounded end.
        const Shape head = d.Poly({{X(headFrom), Y(kNeck)},
                                   {X(reach - 0.06f), Y(kBroomSpread / 2)},
                                   {X(reach), Y(kBroomSpread / 4)},
                                   {X(reach), Y(-kBroomSpread / 4)},
                                   {X(reach - 0.06f), Y(-kBroomSpread / 2)},
                                   {X(headFrom), Y(-kNeck)}});
        const Shape band =
            d.Box(X(headFrom - 0.02f), Y(-kNeck - 0.03f), kBand, 2 * kNeck + 0.06f, 0.05f);
        Shade(d, handle);
        Shade(d, head);
        d.Part(handle, wood, 0.3f, kLine);
        d.Part(head, straw, 0.3f, kLine);
        // Strands fanning out, so it reads as straw.
        for (int i = 0; i < kStrands; ++i) {
          const float t = (static_cast<float>(i) + 0.5f) / kStrands * 2 - 1;
          const Shape strand = d.Bar({X(headFrom + kBand + 0.05f), Y(t * kNeck * 0.8f)},
                                     {X(reach - 0.1f), Y(t * kBroomSpread * 0.4f)}, 0.015f);
          d.Flat(strand, Darker(kStraw, 0.35f));
        }
        d.Part(band, pal::kRed, 0.3f, kLine);
        // The cut butt and a shine along the handle.
        d.Flat(d.Circle(X(-kBroomGrip + 0.02f), Y(0), kHandle * 0.55f), Lighter(wood, 0.3f));
        d.Shine(X(headFrom / 2), Y(kHandle * 0.35f), headFrom / 3, kHandle * 0.25f, 0.35f);
      });
}

float BroomTurnStanding(float lean) {
  return -90 - lean - kBroomAngle;
}

Vec3 BroomGripStandingAt(Vec3 foot, float lean) {
  const float reach = kBroomLength - kBroomGrip;
  const float a = lean * kPi / 180;
  return {foot.x + reach * std::sin(a), foot.y + reach * std::cos(a), foot.z};
}

BroomProp MakeBroom(Transform& parent, Vec3 grip, float degrees, const std::string& name) {
  BroomProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(grip);
  root.transform().localEulerAngles({0, 0, degrees});
  p.root = &root;
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  picture.transform().localEulerAngles({0, 0, kBroomAngle});
  p.picture = &picture.AddComponent<SpriteRenderer>(BroomPicture());
  p.picture->sortingLayerName("Interactive");
  p.picture->sortingOrder(kBroomOrder);
  // The square around the sloping broom, centred on its middle.
  const Vec2 u{std::cos(kBroomAngle * kPi / 180), std::sin(kBroomAngle * kPi / 180)};
  const float side =
      std::max(kBroomTouch, kBroomLength * std::fabs(u.x) + kBroomSpread * std::fabs(u.y));
  p.collider =
      &root.AddComponent<BoxCollider2D>(Vec2{side, side}, u * (kBroomLength / 2 - kBroomGrip));
  p.collider->enabled(false);
  return p;
}

}  // namespace content::kit::props

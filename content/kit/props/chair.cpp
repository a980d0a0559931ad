/*
 * Draws a kitchen chair from code and builds it as a game object. ChairPicture paints all the
 * parts into one sprite, far ones before near ones, with its pivot at the foot centre, so
 * MakeChair can place sprite, collider and standing spot from the same point on the floor.
 * MakeChair hands back plain pointers to what it made and leaves the collider disabled for the
 * caller to switch on.
 */
#include "content/kit/props/chair.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kSeatThick = 0.3f;
constexpr float kLeg = 0.24f;
constexpr float kLegInset = 0.08f;
constexpr float kPost = 0.26f;  // the back's upright
constexpr float kRail = 0.22f;  // the back's cross bars
constexpr float kLine = 8;      // bolder: it is moved
constexpr Color kPaint = Color::Hex(0xEF6B5F);

// World units as whole hundredths, for a picture's name. It rounds instead of truncating, since a
// float such as 1.6f times 100 need not land exactly on 160.
std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr ChairPicture() {
  const float w = kChairWidth, h = kChairBackHeight;
  return Painted(
      "Props/Chair_" + Cm(w) + "_" + Cm(kChairSeatHeight) + "_" + Cm(h), w, h, {w / 2, 0},
      [=](Pen& d) {
        // The seat's underside, 1.25 - 0.3 = 0.95. The front leg runs 0.05 and the far legs 0.1
        // above it; the seat is painted after them and hides those ends.
        const float seatY = kChairSeatHeight - kSeatThick;
        const Shape back = d.Box(kLegInset, 0, kPost, h, 0.07f);
        const Shape front = d.Box(w - kLegInset - kLeg, 0, kLeg, seatY + 0.05f, 0.06f);
        const Shape seat = d.Box(0, seatY, w, kSeatThick, 0.1f);
        const Shape stretcher =
            d.Box(kLegInset + kPost / 2, seatY * 0.38f, w - 2 * kLegInset - kPost / 2, 0.1f, 0.05f);
        Shade(d, seat);
        Shade(d, back);
        d.Part(stretcher, Darker(kPaint, 0.12f), 0.1f, kLine * 0.7f);
        // The far legs, seen between the near ones.
        d.Part(d.Box(kLegInset + 0.3f, 0.1f, kLeg * 0.8f, seatY, 0.05f), Darker(kPaint, 0.2f), 0.1f,
               kLine * 0.6f);
        d.Part(d.Box(w - kLegInset - kLeg - 0.3f, 0.1f, kLeg * 0.8f, seatY, 0.05f),
               Darker(kPaint, 0.2f), 0.1f, kLine * 0.6f);
        d.Part(front, kPaint, 0.2f, kLine);
        d.Part(back, kPaint, 0.25f, kLine);
        // Two bars across the back, seen end on as rounded knobs.
        for (float y : {seatY + 0.45f, h - 0.35f})
          d.Part(d.Box(kLegInset - 0.05f, y, kPost + 0.25f, kRail, 0.07f), Lighter(kPaint, 0.08f),
                 0.2f, kLine * 0.7f);
        d.Part(seat, Lighter(kPaint, 0.1f), 0.35f, kLine);
        d.Shine(w * 0.6f, seatY + kSeatThick * 0.6f, 0.35f, 0.04f, 0.5f);
        d.Part(d.Circle(kLegInset + kPost / 2, h - 0.06f, 0.16f), kPaint, 0.4f, kLine * 0.7f);
      });
}

ChairProp MakeChair(Transform& parent, Vec3 foot, const ChairOptions& options) {
  ChairProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  p.picture = &Put(root, ChairPicture(), options.layer, options.order);
  // The offset lifts the box by half its height, so it spans 0 to 2.5 above the foot. The extra
  // 0.1 of width leaves a margin of 0.05 on each side.
  p.collider = &root.AddComponent<BoxCollider2D>(Vec2{kChairWidth + 0.1f, kChairBackHeight},
                                                 Vec2{0, kChairBackHeight / 2});
  p.collider->enabled(false);
  GameObject& seat = GameObject::Create("Seat", &root.transform());
  seat.transform().localPosition({kChairSeat.x, kChairSeat.y, 0});
  p.seat = &seat.transform();
  return p;
}

}  // namespace content::kit::props

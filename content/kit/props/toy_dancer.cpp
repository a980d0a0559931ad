#include "content/kit/props/toy_dancer.h"

#include <cmath>
#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr Color kSkirt = Color::Hex(0xF48FB1);
constexpr Color kSkin = Color::Hex(0xFFD9B8);
constexpr Color kHair = Color::Hex(0x7A4A2A);
constexpr Color kGold = pal::kYellow;
// Painted finer than the house's pictures: it is small and shown enlarged
// (inside a scaled chest), and its outline must not swallow its parts.
constexpr float kPpu = 260;
constexpr float kLine = 9;

// Heights from the bottom: the stand, the waist, the head's centre.
constexpr float kStand = 0.16f;
constexpr float kLegs = 0.2f;
constexpr float kWaist = 0.52f;
constexpr float kHead = 0.78f;
constexpr float kHeadRadius = 0.13f;

std::string Cm(float v) {
  return std::to_string(static_cast<int>(std::lround(v * 100)));
}

}  // namespace

SpritePtr ToyDancerPicture() {
  const float w = kToyDancerWidth, h = kToyDancerHeight, c = w / 2;
  return Painted(
      "Props/ToyDancer_" + Cm(w) + "_" + Cm(h) + "_" + Cm(kPpu), w, h, {c, 0},
      [=](Pen& d) {
        // The music-box stand.
        const Shape stand = d.Centered(c, kStand / 2, w * 0.8f, kStand, 0.07f);
        Shade(d, stand);
        d.Part(stand, kGold, 0.35f, kLine);
        // Legs on tiptoe, then the body and the arms raised in a ring.
        d.Part(d.Capsule(c - 0.03f, kStand + 0.02f, c - 0.05f, kStand + kLegs + 0.1f, 0.045f),
               kSkin, 0.2f, kLine * 0.7f);
        d.Part(d.Capsule(c + 0.03f, kStand + 0.02f, c + 0.05f, kStand + kLegs + 0.1f, 0.045f),
               kSkin, 0.2f, kLine * 0.7f);
        d.Part(d.Arc(c, kHead + 0.02f, 0.24f, 0.17f, kPi * -0.15f, kPi * 1.15f), kSkin, 0.2f,
               kLine * 0.7f);
        d.Part(d.Capsule(c, kWaist - 0.02f, c, kHead - kHeadRadius, 0.09f), kSkirt, 0.3f, kLine);
        // The wide skirt.
        const Shape skirt = d.Poly({{c - w * 0.46f, kStand + kLegs},
                                    {c + w * 0.46f, kStand + kLegs},
                                    {c + 0.07f, kWaist},
                                    {c - 0.07f, kWaist}});
        d.Part(skirt, kSkirt, 0.3f, kLine);
        for (float x : {-0.18f, 0.0f, 0.18f})
          d.Flat(d.Circle(c + x, kStand + kLegs + 0.07f, 0.025f), Lighter(kSkirt, 0.5f));
        // The head with its bun and a little crown.
        d.Part(d.Circle(c, kHead + kHeadRadius + 0.04f, 0.06f), kHair, 0.2f, kLine * 0.7f);
        d.Part(d.Circle(c, kHead, kHeadRadius), kSkin, 0.25f, kLine * 0.8f);
        d.Part(d.Slice(c, kHead, kHeadRadius, kHeadRadius, kHead + 0.02f, kHead + kHeadRadius),
               kHair, 0.2f, kLine * 0.6f);
        d.Part(d.Star(c, h - 0.07f, 5, 0.07f, 0.035f), kGold, 0.35f, kLine * 0.6f);
      },
      kPpu);
}

ToyDancerProp MakeToyDancer(Transform& parent, Vec3 foot, const ToyDancerOptions& options) {
  ToyDancerProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  p.picture = &Put(picture, ToyDancerPicture(), options.layer, options.order);
  return p;
}

}  // namespace content::kit::props

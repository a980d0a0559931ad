/*
 * Paints a pen in code and puts it in a scene as two objects: a root with the touch box and a
 * child with the picture. MakePen sets both position and turn on the root, so box and picture turn
 * together. The box starts disabled; a script enables it through the pointers in the returned
 * struct.
 */
#include "content/kit/props/pen.h"

#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kTip = 0.16f;  // the cone at the right end
constexpr float kCap = 0.34f;  // the cap at the left end
constexpr float kClip = 0.05f;
// The clip stands out above only, but its room is added on both sides, 0.2 + 2 * 0.05 = 0.3, so
// that the barrel's axis stays at half height, where the pivot is.
constexpr float kHeight = kPenThick + 2 * kClip;
constexpr float kLine = 7;  // a touchable thing's bolder outline
constexpr Color kBody = Color::Hex(0x3F7FD9);
constexpr Color kBrass = pal::kYellow;

}  // namespace

SpritePtr PenPicture() {
  const float w = kPenLength, h = kHeight;
  const float mid = h / 2, r = kPenThick / 2;
  return Painted(
      "Props/Pen_" + std::to_string(static_cast<int>(w * 100)) + "_" +
          std::to_string(static_cast<int>(kPenThick * 100)),
      w, h, {w / 2, mid}, [=](Pen& d) {
        // The tip's base reaches 0.02 in under the body, which ends at x = 1.09. Painted before
        // the body, it leaves no gap at the joint.
        const Shape tip = d.Poly(
            {{w - kTip - 0.02f, mid + r * 0.8f}, {w, mid}, {w - kTip - 0.02f, mid - r * 0.8f}});
        const Shape body = d.Box(0, mid - r, w - kTip, kPenThick, r);
        const Shape cap = d.Box(0, mid - r - 0.01f, kCap, kPenThick + 0.02f, r);
        const Shape clip = d.Box(0.06f, mid + r - 0.02f, kCap - 0.02f, kClip + 0.03f, kClip / 2);
        Shade(d, body);
        d.Part(tip, kBrass, 0.3f, kLine * 0.7f);
        d.Part(body, Lighter(kBody, 0.1f), 0.35f, kLine);
        d.Part(cap, Darker(kBody, 0.15f), 0.3f, kLine);
        d.Part(clip, Lighter(kBody, 0.35f), 0.2f, kLine * 0.6f);
        d.Shine(w * 0.55f, mid + r * 0.4f, w * 0.18f, r * 0.22f, 0.55f);
      });
}

PenProp MakePen(Transform& parent, Vec3 at, float angle, const std::string& name) {
  PenProp p;
  GameObject& root = GameObject::Create(name, &parent);
  root.transform().localPosition(at);
  root.transform().localEulerAngles({0, 0, angle});
  p.root = &root;
  p.collider = &root.AddComponent<BoxCollider2D>(kPenTouchSize);
  p.collider->enabled(false);
  GameObject& picture = GameObject::Create("Picture", &root.transform());
  p.picture = &Put(picture, PenPicture(), "Interactive", kPenOrder);
  return p;
}

}  // namespace content::kit::props

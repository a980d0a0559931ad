/*
 * Paints a brass key from simple shapes and builds the object that carries it. KeyPicture draws
 * the key around its own centre. MakeKey places and turns a root that holds the collider, hangs
 * the picture on a child of it and returns pointers to the parts. The collider starts disabled, so
 * the caller must enable it before the key can be touched.
 */
#include "content/kit/props/key.h"

#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kHeight = kKeyBow;
constexpr float kHole = 0.22f;
constexpr float kBlade = 0.24f;
// The blade starts at 0.54, which is 0.06 inside the bow's right edge, so no gap shows between
// them.
constexpr float kBladeFrom = kKeyBow - 0.06f;
constexpr float kTooth = 0.17f;
constexpr float kToothDrop = 0.2f;
constexpr float kLine = 7;  // a touchable thing's bolder outline
constexpr Color kBrass = pal::kYellow;

}  // namespace

SpritePtr KeyPicture() {
  const float w = kKeyLength, h = kHeight;
  const float mid = h / 2;
  return Painted(
      "Props/Key_" + std::to_string(static_cast<int>(w * 100)) + "_" +
          std::to_string(static_cast<int>(kKeyBow * 100)),
      w, h, {w / 2, mid}, [=](Pen& d) {
        const Shape bow = d.Circle(kKeyBow / 2, mid, kKeyBow / 2);
        const Shape blade = d.Box(kBladeFrom, mid - kBlade / 2, w - kBladeFrom, kBlade, kBlade / 2);
        const Shape tooth1 =
            d.Box(w - 0.46f, mid - kBlade / 2 - kToothDrop, kTooth, kToothDrop + 0.04f, 0.03f);
        const Shape tooth2 = d.Box(w - 0.21f, mid - kBlade / 2 - kToothDrop * 0.7f, kTooth,
                                   kToothDrop * 0.7f + 0.04f, 0.03f);
        Shade(d, bow);
        Shade(d, blade);
        // Drawing order matters: the teeth reach 0.04 up into the blade and the blade runs into
        // the bow, so the blade covers the tops of the teeth and the bow covers the blade's end.
        for (const Shape* s : {&tooth1, &tooth2, &blade, &bow})
          d.Part(*s, Lighter(kBrass, 0.1f), 0.35f, kLine);
        d.Part(d.Circle(kKeyBow / 2, mid, kHole / 2), Darker(kBrass, 0.45f), 0, kLine * 0.6f);
        d.Shine(kKeyBow * 0.32f, mid + kKeyBow * 0.24f, 0.07f, 0.04f, 0.6f);
      });
}

KeyProp MakeKey(Transform& parent, Vec3 at, float angle, const KeyOptions& options) {
  KeyProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  root.transform().localEulerAngles({0, 0, angle});
  p.root = &root;
  p.collider = &root.AddComponent<BoxCollider2D>(kKeyTouchSize);
  p.collider->enabled(false);

  GameObject& picture = GameObject::Create("Picture", &root.transform());
  p.picture = &picture.AddComponent<SpriteRenderer>(KeyPicture());
  p.picture->sortingLayerName(options.sortingLayer);
  p.picture->sortingOrder(options.sortingOrder);
  return p;
}

}  // namespace content::kit::props

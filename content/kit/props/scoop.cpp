/*
 * Paints a bowl with a slanting handle and builds the small object tree that shows it. The root is
 * turned by kScoopTurn and its child is turned back by as much, so under an unturned parent the
 * picture stands upright. The caller gets pointers into the tree, with the collider still switched
 * off.
 */
#include "content/kit/props/scoop.h"

#include <string>

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kRim = 0.12f;
constexpr float kBowlDepth = 0.5f;
constexpr float kHandle = 0.07f;  // half its thickness
constexpr float kHandleRise = 0.3f;
constexpr float kLine = 8;  // a touchable thing's bolder outline
constexpr Color kBowl = pal::kRed;

}  // namespace

SpritePtr ScoopPicture() {
  const float w = kScoopWidth, h = kScoopHeight;
  const float r = kScoopBowl / 2;
  const float rimY = kBowlDepth;
  // The three sizes go into the name in hundredths, so 1.5, 0.9 and 0.75 give
  // Props/Scoop_150_90_75.
  const std::string name = "Props/Scoop_" + std::to_string(static_cast<int>(w * 100)) + "_" +
                           std::to_string(static_cast<int>(kScoopBowl * 100)) + "_" +
                           std::to_string(static_cast<int>(h * 100));
  return Painted(name, w, h, {w / 2, h / 2}, [=](Pen& d) {
    const float bx = w - r;  // the bowl's middle
    // The handle starts at x 0.7, which is 0.1 inside the bowl's left edge at 0.6, so no gap shows
    // at the joint.
    const Shape handle =
        d.Capsule(w - 2 * r + 0.1f, rimY, kHandle + 0.02f, rimY + kHandleRise, kHandle);
    const Shape bowl = d.Slice(bx, rimY, r, kBowlDepth, 0, rimY);
    const Shape rim = d.Box(w - 2 * r, rimY - kRim / 2, 2 * r, kRim, kRim / 2);
    Shade(d, bowl);
    // Back to front: the bowl and then the rim lie over the handle's inner end.
    d.Part(handle, pal::kWoodLight, 0.3f, kLine * 0.8f);
    d.Part(bowl, Lighter(kBowl, 0.12f), 0.3f, kLine);
    d.Part(rim, Lighter(kBowl, 0.3f), 0.3f, kLine * 0.8f);
    d.Shine(bx - r * 0.4f, rimY * 0.55f, 0.12f, 0.07f, 0.55f);
  });
}

ScoopProp MakeScoop(Transform& parent, Vec3 at, const ScoopOptions& options) {
  ScoopProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(at);
  root.transform().localEulerAngles({0, 0, kScoopTurn});
  p.root = &root;
  p.collider = &root.AddComponent<BoxCollider2D>(kScoopTouchSize);
  p.collider->enabled(false);

  GameObject& turn = GameObject::Create("Turn", &root.transform());
  // This must cancel the root's turn exactly, or the picture tilts.
  turn.transform().localEulerAngles({0, 0, -kScoopTurn});
  p.turn = &turn.transform();

  GameObject& picture = GameObject::Create("Picture", &turn.transform());
  p.picture = &picture.AddComponent<SpriteRenderer>(ScoopPicture());
  p.picture->sortingLayerName(options.sortingLayer);
  p.picture->sortingOrder(options.sortingOrder);
  return p;
}

}  // namespace content::kit::props

/*
 * Paints the food bag and builds it as a single object under a parent, with the picture and the
 * touch area both centred on the object's origin. The returned pointers own nothing and hold only
 * as long as that object exists.
 */
#include "content/kit/props/food.h"

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

constexpr float kFold = 0.16f;  // the folded-over top
constexpr float kLineBold = 8;
constexpr Color kPaper = Color::Hex(0xF2A65A);  // a warm orange, lighter than the wood
constexpr Color kSeed = Color::Hex(0xFFE08A);

}  // namespace

SpritePtr FoodPicture() {
  const float w = kFoodWidth, h = kFoodHeight;
  return Painted(
      "Props/Food_" + std::to_string(static_cast<int>(w * 100)) + "x" +
          std::to_string(static_cast<int>(h * 100)),
      w, h, {w / 2, h / 2}, [=](Pen& d) {
        const Shape bag = d.Poly({{0.04f, 0}, {w - 0.04f, 0}, {w, h - kFold}, {0, h - kFold}});
        Shade(d, bag);
        d.Part(bag, kPaper, 0.3f, kLineBold);
        // The fold starts 0.02 below the bag's top edge, at 0.72, and ends at the picture's top,
        // 0.9. The overlap keeps a gap from showing between them.
        d.Part(d.Box(-0.02f, h - kFold - 0.02f, w + 0.04f, kFold + 0.02f, 0.05f),
               Darker(kPaper, 0.15f), 0.2f, kLineBold);
        // A big seed on the front, so that it reads as food.
        d.Part(d.Tilted(w / 2, (h - kFold) / 2, 0.15f, 0.1f, 30), kSeed, 0.4f, 5);
        d.Shine(w * 0.25f, h * 0.45f, 0.05f, 0.14f, 0.35f);
      });
}

FoodProp MakeFood(Transform& parent, Vec3 center, const FoodOptions& options) {
  FoodProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(center);
  p.root = &root;
  p.picture = &Put(root, FoodPicture(), options.sortingLayer, options.sortingOrder);
  // Around the 0.7 by 0.9 bag this leaves 0.3 to spare on the left and right, 0.2 above and below.
  p.collider = &root.AddComponent<BoxCollider2D>(kFoodTouchSize, Vec2{0, 0});
  p.collider->enabled(false);
  return p;
}

}  // namespace content::kit::props

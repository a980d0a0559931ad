// The parrot's food: a little paper bag of seeds, folded over at the top,
// with a seed drawn on its front. A child carries it, so it is drawn a little
// lighter with a bolder outline.
//
//   <name>        the bag's centre; its picture (SpriteRenderer) and a
//                 BoxCollider2D larger than it (off until a script enables it)
//
// Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kFoodWidth = 0.7f;
inline constexpr float kFoodHeight = 0.9f;
inline constexpr platform::Vec2 kFoodTouchSize{1.3f, 1.3f};

struct FoodOptions {
  std::string name = "Food";
  std::string sortingLayer = "Interactive";
  int sortingOrder = 10;
};

struct FoodProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The bag's picture ("Kit/Props/Food_..."), centred.
platform::SpritePtr FoodPicture();

// `center` is local to `parent`.
FoodProp MakeFood(platform::Transform& parent, platform::Vec3 center,
                  const FoodOptions& options = {});

}  // namespace content::kit::props

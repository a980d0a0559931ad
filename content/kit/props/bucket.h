// A bucket to carry and stand on:
//
//   <name>          origin at the body's centre, so a half turn keeps it in
//                   place; SpriteRenderer: the bucket upright (Interactive 10);
//                   BoxCollider2D over it, kBucketTouch across (off until a
//                   script enables it)
//     UpsideDown    SpriteRenderer at alpha 0 (Interactive 11): the bucket
//                   standing on its rim, drawn the right way up and turned by
//                   180 degrees, so that it reads right once the bucket has
//                   made its half turn
//
// Red (#E8554E), a little lighter with a bolder outline: it is to be
// carried. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kBucketTop = 1.1f;  // the rim's width
inline constexpr float kBucketBottom = 0.82f;
inline constexpr float kBucketHeight = 0.9f;
inline constexpr float kBucketTouch = 1.4f;

struct BucketProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::SpriteRenderer* upsideDown = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The bucket upright, pivot at the body's centre.
platform::SpritePtr BucketSprite();
// The bucket on its rim, pivot at the body's centre.
platform::SpritePtr BucketUpsideDownSprite();

// `center` is the body's centre, local to `parent`.
BucketProp MakeBucket(platform::Transform& parent, platform::Vec3 center,
                      const std::string& name = "Bucket");

}  // namespace content::kit::props

// A door key, lying on its side with the bow on the left and the bit on the
// right; one that a child can pick up and carry into a lock.
//
//   <name>        the key's centre; BoxCollider2D (off until a script enables
//                 it), larger than the picture so a small finger finds it
//     Picture     the key's picture (Interactive 5), centred
//
// Brass yellow with a bold outline, as things to be touched are. To hang it
// by its bow, turn the root by kKeyHangAngle and put it kKeyHangDrop below
// the hook. To put it into a keyhole, put the root kKeyTipReach left of the
// hole. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kKeyLength = 1.3f;
inline constexpr float kKeyBow = 0.6f;  // the ring's diameter
inline constexpr platform::Vec2 kKeyTouchSize{1.3f, 1.2f};
// From the centre to the end of the bit.
inline constexpr float kKeyTipReach = 0.6f;
// Hanging by its bow: the bit points down, the hole of the bow at the hook.
inline constexpr float kKeyHangAngle = -90;
inline constexpr float kKeyHangDrop = kKeyLength / 2 - kKeyBow / 2 + 0.08f;
inline constexpr int kKeyOrder = 5;

struct KeyOptions {
  std::string name = "Key";
  std::string sortingLayer = "Interactive";
  int sortingOrder = kKeyOrder;
};

struct KeyProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The key's picture ("Kit/Props/Key_..."), kKeyLength long, centred.
platform::SpritePtr KeyPicture();

// `at` is the key's centre, local to `parent`; `angle` its turn about z.
KeyProp MakeKey(platform::Transform& parent, platform::Vec3 at, float angle = 0,
                const KeyOptions& options = {});

}  // namespace content::kit::props

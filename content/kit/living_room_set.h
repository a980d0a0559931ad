// The family's living room as a stage for the framing scenes: wall, floor,
// window, the framed photo of Mother's toy (a little ballerina), a rug, the
// armchair on the right, and the parrot on its perch (a ParrotController
// with its animator; a tap makes it cry out, eating makes it peck).
//
//   Living Room          root of the set
//     Wall..., Floor, Window, Photo, Rug, Armchair (back and seat), Perch
//     Parrot             Animator, ParrotController, ParrotPose, collider
//
// Positions are world units for the camera of size 5 centred on (0, 0).
#pragma once

#include "game/progress/parrot_controller.h"
#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/scene/scene.h"

namespace content::kit {

inline constexpr float kRoomFloorY = -3;
inline constexpr platform::Vec3 kPhotoAt{2.6f, 2.2f, 0};
inline constexpr platform::Vec3 kArmchairAt{5.6f, kRoomFloorY, 0};
inline constexpr platform::Vec3 kParrotAt{-6.3f, 1.15f, 0};
// The parrot's touch area (world units), larger than its picture.
inline constexpr platform::Vec2 kParrotTouchSize{1.6f, 1.8f};

struct LivingRoomSet {
  platform::Transform* root = nullptr;
  platform::Transform* photo = nullptr;
  platform::Transform* armchair = nullptr;
  Game::ParrotController* parrot = nullptr;
};

LivingRoomSet BuildLivingRoomSet(platform::Scene& scene);

}  // namespace content::kit

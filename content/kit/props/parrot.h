// The family's parrot on its perch: red body, yellow wing, teal tail. A
// ParrotController with its animator drives a pose: breathing when idle, a
// lunge with flapping wings when it attacks, pecking while it eats.
//
//   PerchPole, PerchBar, PerchFoot   the perch, beside the parrot under `parent`
//   Bowl, Bowl/Seeds                 the feeding bowl on the bar and the seeds
//                                    in it (hidden), with `bowl` only
//   <name>                           Animator, ParrotController, ParrotPose,
//                                    BoxCollider2D (a tap makes it cry out,
//                                    with `tapToCry`)
//     Body                           what the pose moves: Tail, Belly, Wing,
//       Head                         Face, Beak, Eye, Pupil
//
// The drawing faces left (the beak at -x); `facesRight` mirrors it, attacks
// included. Sizes are world units.
#pragma once

#include <string>

#include "game/progress/parrot_controller.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"

namespace content::kit::props {

// The parrot's touch area, larger than its picture.
inline constexpr platform::Vec2 kParrotTouchSize{1.6f, 1.8f};
// From the parrot's spot down to the perch's bar.
inline constexpr float kPerchBarDrop = 0.75f;

struct ParrotOptions {
  std::string name = "Parrot";
  bool facesRight = false;
  bool tapToCry = true;
  // A feeding bowl on the bar, on the side the parrot faces.
  bool bowl = false;
};

struct ParrotProp {
  platform::GameObject* root = nullptr;
  Game::ParrotController* controller = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::GameObject* bowl = nullptr;   // with `bowl`
  platform::GameObject* seeds = nullptr;  // in the bowl, hidden
};

// `at` is the parrot's spot, local to `parent`; the perch stands from
// `floorY` (local to `parent` too) up to the bar under it.
ParrotProp MakeParrot(platform::Transform& parent, platform::Vec3 at, float floorY,
                      const ParrotOptions& options = {});

}  // namespace content::kit::props

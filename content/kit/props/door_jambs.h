// The jambs and the head of a kit door's frame (door.h) as a picture of
// their own, laid over the frame: put on a layer in front of the
// characters, they walk through the doorway instead of past it.
//
//   <name>     SpriteRenderer (the frame without its doorway, pivot at the
//              doorway's foot centre, as the door's own root)
//
// The frame's wood, light. Sizes are the door's (world units).
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

struct DoorJambsOptions {
  std::string name = "Jambs";
  std::string layer = "Interior";
  int order = 1;  // over the frame (Interior 0), under the leaf (Interior 10)
};

// `foot` is the doorway's bottom centre, local to `parent` (the door's foot).
platform::SpriteRenderer& MakeDoorJambs(platform::Transform& parent, platform::Vec3 foot,
                                        const DoorJambsOptions& options = {});

}  // namespace content::kit::props

/*
 * Draws a door frame with the doorway cut out and puts that picture on a new child of the given
 * parent. Its size follows door.h's constants, so a change to the door's width, height or frame
 * carries over.
 */
#include "content/kit/props/door_jambs.h"

#include "content/kit/painted.h"
#include "content/kit/pictures.h"
#include "content/kit/props/door.h"
#include "platform/object/game_object.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

SpritePtr JambsPicture() {
  const float f = kDoorFrame, w = kDoorWidth + 2 * f, h = kDoorHeight + f;
  return Painted("Props/DoorJambs", w, h, {w / 2, 0}, [=](Pen& d) {
    // One outline up, over and down the opening, then back round the outside: of the 2.64 width, x
    // 0.22 to 2.42 stays empty down to the floor.
    const Shape frame = d.Poly({{0, 0},
                                {f, 0},
                                {f, kDoorHeight},
                                {w - f, kDoorHeight},
                                {w - f, 0},
                                {w, 0},
                                {w, h},
                                {0, h}});
    d.Part(frame, pal::kWoodLight, 0.25f);
  });
}

}  // namespace

SpriteRenderer& MakeDoorJambs(Transform& parent, Vec3 foot, const DoorJambsOptions& options) {
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  return Put(root, JambsPicture(), options.layer, options.order);
}

}  // namespace content::kit::props

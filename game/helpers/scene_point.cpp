/*
 * Turns a transform's place, whether on a canvas or in the world, into a world point at a depth
 * chosen by the caller.
 */
#include "game/helpers/scene_point.h"

#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Game::Helpers {

platform::Vec3 ScenePointOf(platform::Transform& t, float z) {
  platform::Vec3 at = t.position();
  if (!t.gameObject().GetComponentInParent<platform::Canvas>()) return {at.x, at.y, z};
  if (auto* rect = t.gameObject().GetComponent<platform::RectTransform>()) {
    const platform::Vec2 c = rect->worldRect().center();
    at = {c.x, c.y, at.z};
  }
  platform::Camera* cam = platform::Camera::main();
  // Without a main camera nothing can be converted, so the pixel coordinates come back as they
  // are.
  if (!cam) return {at.x, at.y, z};
  const platform::Vec3 world = cam->ScreenToWorldPoint({at.x, at.y, 0});
  return {world.x, world.y, z};
}

}  // namespace Game::Helpers

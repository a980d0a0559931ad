#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/object/transform.h"
#include "platform/render/instance_list.h"
#include "platform/render/sorting_layers.h"

namespace platform {

SpriteRenderer::SpriteRenderer()
    : layer_name_(&SortingLayers::Resolve("Default")),
      layer_order_(SortingLayers::defaultOrder()),
      sequence_(InstanceList<SpriteRenderer>::NextSequence()) {
  InstanceList<SpriteRenderer>::Add(this);
}

SpriteRenderer::SpriteRenderer(SpritePtr sprite) : SpriteRenderer() {
  sprite_ = std::move(sprite);
}

SpriteRenderer::~SpriteRenderer() {
  InstanceList<SpriteRenderer>::Remove(this);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::all() {
  return InstanceList<SpriteRenderer>::all();
}

void SpriteRenderer::sortingLayerName(const std::string& name) {
  // The registry's strings live for the run, so a pointer to them is stable.
  layer_name_ = &SortingLayers::Resolve(name);
  layer_order_ = SortingLayers::Order(*layer_name_);
}

void SpriteRenderer::WorldCorners(Vec3 out[4]) const {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (sprite_) {
    Vec2 size = sprite_->boundsSize();
    Vec2 pivot = sprite_->pivot();
    x0 = -pivot.x * size.x;
    x1 = (1 - pivot.x) * size.x;
    y0 = -pivot.y * size.y;
    y1 = (1 - pivot.y) * size.y;
    // Mirroring around the pivot: the quad's extent flips side.
    if (flip_x_) x0 = -std::exchange(x1, -x0);
    if (flip_y_) y0 = -std::exchange(y1, -y0);
  }
  // Through the whole chain, as points are placed: a world rotation and a
  // lossy scale would draw a turned child of a mirrored parent turned the
  // other way, away from its collider.
  const Transform& t = transform();
  const Vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  for (int i = 0; i < 4; ++i) out[i] = t.TransformPoint(local[i]);
}

Bounds SpriteRenderer::bounds() const {
  Vec3 c[4];
  WorldCorners(c);
  Vec3 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = {std::min(lo.x, c[i].x), std::min(lo.y, c[i].y), std::min(lo.z, c[i].z)};
    hi = {std::max(hi.x, c[i].x), std::max(hi.y, c[i].y), std::max(hi.z, c[i].z)};
  }
  Vec3 center = (lo + hi) / 2;
  // Renderers report a flat box: the picture has no depth.
  Vec3 extents = (hi - lo) / 2;
  extents.z = 0;
  center.z = transform().position().z;
  return {center, extents};
}

}  // namespace platform

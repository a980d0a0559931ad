// What one frame draws: the visible sprite renderers, back to front.
//
// Built on demand by the render system for a back end that draws; headless
// runs never build it. Items point at renderers that are alive for the rest of
// the render phase only: a back end must not keep them across frames.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer;

struct DrawItem {
  const SpriteRenderer* renderer;
  const Sprite* sprite;
  Vec3 corners[4];  // see SpriteRenderer::WorldCorners
  Color color;
  bool flipX;
  bool flipY;
  int layerOrder;
  int sortingOrder;
  uint64_t sequence;
};

class DrawList {
 public:
  // Collects the enabled renderers with a sprite on active objects, sorted by
  // (layer order, sorting order, creation order). Fully transparent pictures
  // are kept: a back end may still want to know they exist.
  void Build();
  const std::vector<DrawItem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace platform

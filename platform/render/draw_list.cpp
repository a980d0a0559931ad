/*
 * Rebuilds a flat, sorted snapshot of what to draw, copying each renderer's state so that sorting
 * and drawing need not query it again.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/render/sprite_renderer.h"

namespace platform {

void DrawList::Build() {
  items_.clear();
  for (const SpriteRenderer* r : SpriteRenderer::all()) {
    if (!r->isActiveAndEnabled() || !r->sprite()) continue;
    DrawItem item{r,
                  r->sprite().get(),
                  {},
                  r->color(),
                  r->flipX(),
                  r->flipY(),
                  r->sortingLayerOrder(),
                  r->sortingOrder(),
                  r->sequence()};
    r->WorldCorners(item.corners);
    items_.push_back(item);
  }
  // Creation order as the last key settles ties that std::sort, which is not stable, could
  // otherwise reorder between frames.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layerOrder, a.sortingOrder, a.sequence) <
           std::tie(b.layerOrder, b.sortingOrder, b.sequence);
  });
}

}  // namespace platform

/*
 * Builds the possible places for a bubble in order of preference, moves each inside the safe area
 * and only then adds up what it would cover, so the score belongs to the place the bubble would
 * really take. The search ends at the first place that covers nothing. No state is kept between
 * calls.
 */
#include "game/captions/caption_layout.h"

#include <algorithm>
#include <vector>

namespace Game::Captions {

using platform::Rect;
using platform::Vec2;

float OverlapArea(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  // Both extents must be positive: rectangles apart on both axes give two negative ones, and -2 *
  // -3 would pass for an area of 6.
  return w > 0 && h > 0 ? w * h : 0;
}

// The lower limit is applied last and so wins when the two cross: for an area from 0 to 100,
// margin 10 and width 90, the limits are 10 and 0, and x becomes 10.
Rect MovedInside(const Rect& r, const Rect& area, float margin) {
  Rect out = r;
  const float left = area.xMin() + margin, right = area.xMax() - margin;
  const float bottom = area.yMin() + margin, top = area.yMax() - margin;
  // Too big for the area: its lower left corner stays inside.
  out.x = std::max(left, std::min(out.x, right - out.width));
  out.y = std::max(bottom, std::min(out.y, top - out.height));
  return out;
}

Rect PlaceCaption(const CaptionPlace& bubble, std::optional<Vec2> head, const Rect& safe,
                  std::span<const Rect> avoid) {
  const float w = bubble.size.x, h = bubble.size.y, g = bubble.gap;
  const float side = bubble.headHalfWidth + g;
  std::vector<Rect> candidates;
  if (head) {
    const Vec2 p = *head;
    candidates.push_back({p.x - w / 2, p.y + g, w, h});
    candidates.push_back({p.x + g, p.y + g, w, h});
    candidates.push_back({p.x - w - g, p.y + g, w, h});
    candidates.push_back({p.x + side, p.y - h / 2, w, h});
    candidates.push_back({p.x - w - side, p.y - h / 2, w, h});
  }
  candidates.push_back({safe.center().x - w / 2, safe.yMax() - g - h, w, h});
  candidates.push_back({safe.center().x - w / 2, safe.yMin() + g, w, h});
  // Something in the way at the middle (a hint's hand): along the edges.
  for (const float y : {safe.yMin() + g, safe.yMax() - g - h})
    for (const float quarter : {0.25f, 0.75f})
      candidates.push_back({safe.xMin() + safe.width * quarter - w / 2, y, w, h});

  Rect best{};
  // Negative until a candidate has been scored, so the first is taken whatever it covers.
  float least = -1;
  for (const Rect& c : candidates) {
    const Rect placed = MovedInside(c, safe, g);
    float covered = 0;
    for (const Rect& a : avoid) covered += OverlapArea(placed, a);
    if (covered <= 0) return placed;
    // Strictly less, so of two equal candidates the preferred, earlier one stays.
    if (least < 0 || covered < least) {
      least = covered;
      best = placed;
    }
  }
  return best;
}

}  // namespace Game::Captions

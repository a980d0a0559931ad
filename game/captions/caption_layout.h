// Where a caption bubble goes: near its speaker's head, inside the safe
// area, clear of what the child must tap. All rectangles in screen pixels.
//
// Candidates, in order of preference: above the head, above it to the right,
// above it to the left, beside the head right and left, the top middle and
// the bottom middle of the safe area (the narrator's places, and the speaker
// off screen), then a quarter from each side along the bottom and the top;
// each is first moved inside the safe area. The first that
// overlaps none of `avoid` wins; when every one overlaps, the one covering
// the least of them. A bubble larger than the safe area is laid at its
// lower left (it cannot be inside).
#pragma once

#include <optional>
#include <span>

#include "platform/base/math.h"

namespace Game::Captions {

struct CaptionPlace {
  platform::Vec2 size;      // the bubble
  float gap = 0;            // between the head and the bubble, and from the edges
  float headHalfWidth = 0;  // beside the head starts this far out, plus the gap
};

// `head` is the top of the speaker's head; none: the narrator.
platform::Rect PlaceCaption(const CaptionPlace& bubble, std::optional<platform::Vec2> head,
                            const platform::Rect& safe, std::span<const platform::Rect> avoid);

// The area two rectangles share (0 when apart or only touching).
float OverlapArea(const platform::Rect& a, const platform::Rect& b);
// `r` moved (not resized) to lie inside `area` `margin` from its edges, as far
// as it fits.
platform::Rect MovedInside(const platform::Rect& r, const platform::Rect& area, float margin);

}  // namespace Game::Captions

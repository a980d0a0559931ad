// Painting a prop's picture once: a picture of a given size in world units,
// painted with the kit's pen and kept in the resources under "Kit/<name>",
// so the same name asked for again is the same sprite (one texture in the
// window back end). Names carry every number the painting depends on. The
// painting runs once per strip of rows, so it must draw the same every time.
#pragma once

#include <functional>
#include <string>

#include "content/kit/pen.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit {

inline constexpr float kPaintedPpu = 100;  // pixels per world unit
inline constexpr int kPaintedMargin = 16;  // pixels kept around a piece for its shadow
inline constexpr float kPaintedLine = 6;   // outline in pixels
inline constexpr float kPaintedShine = 0.22f;
inline constexpr int kPaintedBandRows = 128;  // rows painted at a time

// A picture of `w` x `h` units plus the margin, its pivot `pivot` units from
// the content's bottom left; `paint` draws with (0, 0) at that bottom left.
platform::SpritePtr Painted(const std::string& name, float w, float h, platform::Vec2 pivot,
                            const std::function<void(Pen&)>& paint, float ppu = kPaintedPpu,
                            int margin = kPaintedMargin);

platform::Color Darker(platform::Color c, float t);
platform::Color Lighter(platform::Color c, float t);
// The house's soft drop shadow under a piece.
void Shade(Pen& d, const platform::Shape& s);

// A renderer of `sprite` on `o`, on the sorting layer and order given.
platform::SpriteRenderer& Put(platform::GameObject& o, platform::SpritePtr sprite,
                              const std::string& layer, int order);
// A new child `name` of `parent` at `at` (local) showing `sprite`.
platform::GameObject& PutChild(const std::string& name, platform::Transform& parent,
                               platform::Vec3 at, platform::SpritePtr sprite,
                               const std::string& layer, int order);

}  // namespace content::kit

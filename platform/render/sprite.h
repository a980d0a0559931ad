// A picture as the scenes use it: a rectangle of a texture with a pivot.
//
// Sprites are shared and immutable once made (`std::shared_ptr<const
// Sprite>`); renderers, UI images and resources hold the same one. Headless,
// a sprite is just its size: the pixel data and texture id are for the window
// back end, which uploads `pixels()` on first use and may keep its own id, or
// takes the pixels into its own texture as the sprite is made (`takePixels`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace platform {

class Sprite {
 public:
  struct Params {
    std::string name;
    Rect rect;               // in pixels of the texture
    Vec2 pivot{0.5f, 0.5f};  // normalized over the rectangle, (0, 0) bottom left
    float pixelsPerUnit = 100;
    uint32_t textureId = 0;  // 0: none yet
    // Nine-slice insets in pixels; all zero: the picture does not slice.
    struct Border {
      float left = 0, bottom = 0, right = 0, top = 0;
    } border;
    // RGBA8 rows bottom to top, rect.width * rect.height pixels, or null.
    std::shared_ptr<const std::vector<uint8_t>> pixels;
  };

  explicit Sprite(Params params);
  // A sprite of `width` x `height` pixels with its rectangle at the origin.
  static std::shared_ptr<const Sprite> Make(std::string name, float width, float height,
                                            float pixels_per_unit = 100, Vec2 pivot = {0.5f, 0.5f});
  static std::shared_ptr<const Sprite> Make(Params params);

  const std::string& name() const { return p_.name; }
  Rect rect() const { return p_.rect; }
  Vec2 pivot() const { return p_.pivot; }
  // The pivot in pixels from the rectangle's bottom-left corner.
  Vec2 pivotPixels() const { return Vec2::Scale(p_.pivot, p_.rect.size()); }
  float pixelsPerUnit() const { return p_.pixelsPerUnit; }
  uint32_t textureId() const { return p_.textureId; }
  const Params::Border& border() const { return p_.border; }
  const std::shared_ptr<const std::vector<uint8_t>>& pixels() const { return p_.pixels; }

  // Whether sprites made from now on keep their pixels (true unless turned
  // off). A run that never draws pixels (headless, with no screenshot to
  // take) turns it off before it builds anything: its sprites are then their
  // size only, as a headless run sees them anyway, and nothing holds pixel
  // data no one reads. Main thread.
  static void keepPixels(bool keep);
  static bool keepPixels();

  // A back end that keeps every picture in a texture of its own may take the
  // pixels as a sprite is made: `take` turns them into its texture and
  // returns the handle that owns it (null leaves the pixels with the
  // sprite). The sprite then holds the handle instead of its pixels, so a
  // window holds each picture once, not twice. Null: sprites keep their
  // pixels. Main thread.
  using PixelTaker = std::function<std::shared_ptr<const void>(const Params&)>;
  static void takePixels(PixelTaker take);
  // The handle of the back end that took the pixels; null when it did not.
  const std::shared_ptr<const void>& texture() const { return texture_; }

  // Size in world units at scale 1.
  Vec2 boundsSize() const { return p_.rect.size() / p_.pixelsPerUnit; }
  // Local bounds around the pivot, in world units at scale 1.
  Bounds bounds() const;

 private:
  Params p_;
  std::shared_ptr<const void> texture_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform

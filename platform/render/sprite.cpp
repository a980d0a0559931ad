/*
 * Builds sprites and settles at construction where their pixels live: dropped, handed to a back
 * end's texture, or kept by the sprite. The two settings behind that choice are shared by the
 * whole program and affect only sprites made afterwards.
 */
#include "platform/render/sprite.h"

#include <utility>

namespace platform {

namespace {
bool keep_pixels = true;
Sprite::PixelTaker& taker() {
  static Sprite::PixelTaker take;
  return take;
}
}  // namespace

void Sprite::keepPixels(bool keep) {
  keep_pixels = keep;
}

bool Sprite::keepPixels() {
  return keep_pixels;
}

void Sprite::takePixels(PixelTaker take) {
  taker() = std::move(take);
}

Sprite::Sprite(Params params) : p_(std::move(params)) {
  // Written as a negation so that NaN falls back to 100 too, as zero and negatives do; boundsSize
  // divides by this value.
  if (!(p_.pixelsPerUnit > 0)) p_.pixelsPerUnit = 100;
  if (!keep_pixels) {
    p_.pixels.reset();
  } else if (p_.pixels && !p_.pixels->empty() && taker()) {
    texture_ = taker()(p_);
    if (texture_) p_.pixels.reset();
  }
}

std::shared_ptr<const Sprite> Sprite::Make(std::string name, float width, float height,
                                           float pixels_per_unit, Vec2 pivot) {
  Params p;
  p.name = std::move(name);
  p.rect = {0, 0, width, height};
  p.pivot = pivot;
  p.pixelsPerUnit = pixels_per_unit;
  return Make(std::move(p));
}

std::shared_ptr<const Sprite> Sprite::Make(Params params) {
  return std::make_shared<const Sprite>(std::move(params));
}

Bounds Sprite::bounds() const {
  Vec2 size = boundsSize();
  // The pivot is the local origin: pivot (0, 0) with size 2 x 4 puts the centre at (1, 2).
  Vec2 center = Vec2::Scale(Vec2{0.5f, 0.5f} - p_.pivot, size);
  return {Vec3(center), Vec3(size / 2)};
}

}  // namespace platform

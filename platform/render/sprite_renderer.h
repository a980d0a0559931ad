// Draws a sprite at its object's transform.
//
// Drawing order: sorting layer (back to front, see `SortingLayers`), then
// `sortingOrder`, then creation order. Flips mirror the picture around the
// pivot. Without a sprite the renderer draws nothing and its bounds are a
// point at the object's position.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(SpritePtr sprite);
  ~SpriteRenderer() override;

  // Every sprite renderer that exists, enabled or not, in creation order.
  static const std::vector<SpriteRenderer*>& all();

  const SpritePtr& sprite() const { return sprite_; }
  void sprite(SpritePtr s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool flipX() const { return flip_x_; }
  void flipX(bool v) { flip_x_ = v; }
  bool flipY() const { return flip_y_; }
  void flipY(bool v) { flip_y_ = v; }

  // An unknown name becomes "Default" (one warning per name).
  const std::string& sortingLayerName() const { return *layer_name_; }
  void sortingLayerName(const std::string& name);
  int sortingLayerOrder() const { return layer_order_; }
  int sortingOrder() const { return sorting_order_; }
  void sortingOrder(int order) { sorting_order_ = order; }

  // World axis-aligned bounds of the picture (z extent 0).
  Bounds bounds() const;
  // The drawn quad in world space: its local bottom-left, bottom-right,
  // top-right and top-left corners (after the flips; the back end mirrors the
  // texture by the flip flags).
  void WorldCorners(Vec3 out[4]) const;

  uint64_t sequence() const { return sequence_; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::White();
  bool flip_x_ = false;
  bool flip_y_ = false;
  const std::string* layer_name_;
  int layer_order_;
  int sorting_order_ = 0;
  uint64_t sequence_;
};

}  // namespace platform

// BucketController: the bucket of game 1, carried under the gate's lock for
// Brumo to stand on. Once dropped it turns upside down: a half turn, then
// its own picture gives way to `_upDownSprite`, the bucket standing on its
// rim (a child drawn already turned, alpha 0 until then).
//
// Scene note: the half turn and the drop's flight both turn the bucket, so
// its target must lie at the same (0, 0, 180); `_useRotation` stays off so
// that it is not turned over while it is still being carried.
#pragma once

#include <string>

#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Game::Game1 {

class BucketController : public SimpleDragController {
 public:
  static constexpr float turn_angle = 180;
  static constexpr float turn_duration = 0.6f;
  static constexpr float own_fade_duration = 0.2f;
  static constexpr float up_down_fade_duration = 0.4f;

  platform::Ref<platform::SpriteRenderer> _upDownSprite;

  // Raises `DragComplete` once and turns the bucket over.
  void OnDragComplete() override;
  // The half turn to (0, 0, 180) and the change of pictures; again on a
  // bucket already turned it only settles it there.
  void TurnOver();
  // Both pictures go to the layer `name`.
  void SetSortingLayer(const std::string& name);

 private:
  bool _completed = false;
  platform::Tween _turnTween;
};

}  // namespace Game::Game1

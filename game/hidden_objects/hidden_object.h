// HiddenObject: one item of a hidden-object level, on each item template and
// on every copy the level places.
//
// The object carries the picture and the collider itself; child 0 is the
// outline (transparent until a hint), child 1 the shadow. They are taken when
// the item is created. An item whose collider is enabled is interactable:
// furniture that hides it (doors, drawers, covers) switches that collider.
//
// A tap raises `OnMouseBDown` (the level starts the find and its flight),
// then takes the item out of its furniture: it is re-parented to the current
// level's root so that it stays on top while it flies, and its collider is
// disabled so it cannot be found twice.
#pragma once

#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/ho_type.h"
#include "game/hidden_objects/sorting_layer.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

class HiddenObject : public platform::Component {
 public:
  HOType type = HOType::Empty;
  HOSize size = HOSize::Small;
  // Degrees about z, applied on the first frame.
  float rotate = 0;

  platform::Ref<platform::BoxCollider2D> _bxCollider;
  platform::Ref<platform::SpriteRenderer> _sprRenderer;
  platform::Ref<platform::SpriteRenderer> _outline;
  platform::Ref<platform::SpriteRenderer> _shadow;

  // Raised with the item when it is tapped.
  platform::Event<HiddenObject*> OnMouseBDown;

  void Awake() override;
  void Start() override;
  void OnTouchDown() override;

  // The tap, also forwarded by an open drawer.
  void OnMouseDown();
  // Blinks the outline three times and punches the item's scale.
  void Hint();
  void SetInteractible(bool enabled);
  bool IsInteractible() const;
  // Tapped once: the item is flying to the panel or gone. Furniture leaves a
  // found item alone, so no closing drawer or door hides or re-arms it.
  bool IsFound() const { return _found; }
  // The picture and the shadow, not the outline.
  void ActivateSpriteRenderers(bool enabled);
  void SetSortingLayer(SortingLayer settings);
  platform::SpritePtr GetSprite() const;
  // Half the sprite's half height downwards: where the item lands below a
  // slot's centre.
  platform::Vec3 GetOffset() const;

 private:
  bool _found = false;
};

}  // namespace Game

#pragma once

#include "game/hidden_objects/sorting_layer.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/physics2d/box_collider2d.h"

namespace Game {

class HOSpawn;
class HiddenObject;

// A cover over a place: the item under it cannot be tapped until the cover
// is tapped; then the cover leaves by the `IRemovable` on its object
// (`ByMoveAway`, `ByJumpAway`), drawn on `_layerSettings.layer`, and the item
// is handed to the level's root so it stays where it was. With `_destroyable`
// the cover's object is destroyed when it has left.
//
// The cover's collider stays enabled: a second tap while it leaves starts
// another leave.
class HidingPlace : public platform::Component {
 public:
  SortingLayer _layerSettings;
  bool _destroyable = false;
  platform::Ref<platform::BoxCollider2D> _boxCollider2D;
  platform::Ref<HOSpawn> _spawn;

  void Awake() override;
  void Start() override;
  void OnTouchDown() override;

  bool IsHasHO() const;
  void GoAway();
  // Every sprite renderer of the cover's hierarchy takes the leave layer
  // (orders unchanged).
  void SetLayerConfiguration();
  void OnGoAway();

 private:
  HiddenObject* HeldItem() const;
};

}  // namespace Game

/*
 * Turns a plain object into a draggable with a hint, and makes small copies of such objects'
 * pictures for thought bubbles. The drag controller, its helper and the tip hand are wired
 * together here, and the caller gets pointers to the first two.
 */
#include "content/kit/carried_thing.h"

#include <algorithm>

#include "content/kit/aim_mark.h"
#include "content/kit/tip_hand.h"

namespace content::kit {

using platform::GameObject;
using platform::Ref;

CarriedThing MakeCarriedThing(GameObject& thing, GameObject& spot, const CarriedLook& look,
                              platform::Transform& tips,
                              Game::Characters::BrumoCharactersManager& characters) {
  auto& drag = thing.AddComponent<Game::SimpleDragController>();
  // Dragging stays off until the caller sets this through the returned pointer.
  drag.IsActive = false;
  drag._targetObject = Ref<GameObject>(&spot);
  drag._aimSprite = AimMark();
  drag._distanceToSuccessDrop = look.dropDistance;
  drag._otherSortingLayer = true;
  drag._restoreOtherSortingLayer = true;
  drag._onDragSortingLayer = look.dragLayer;
  drag._onDragOrderLayer = look.dragOrder;
  drag._useSacleEffect = true;
  Ref<Game::SimpleDragController> ref(&drag);
  // The handler holds a Ref and tests it, so a call after the controller is gone does nothing.
  drag.ToTargetMoved += [ref] {
    if (ref) ref->ChangeOrderLayer(false);
  };

  auto& helper = thing.AddComponent<Game::SimpleDragHelper>();
  helper._characters = Ref<Game::Characters::BrumoCharactersManager>(&characters);
  helper._joyOnDrop = true;
  GameObject& tip = MakeTipHand(&tips, thing.transform().position(), look.tipOrder);
  // Both ends of the glide are read once, here, so the thing and the spot must already stand in
  // their places.
  if (auto* motion = tip.GetComponent<TipHandMotion>())
    motion->dragTo = spot.transform().position();
  helper._tipObject = Ref<GameObject>(&tip);
  return {&drag, &helper};
}

GameObject& BubbleIcon(platform::Transform& content, const GameObject& thing,
                       const platform::SpriteRenderer& picture, platform::Vec3 at, float size,
                       const std::string& layer, int order) {
  GameObject& icon = GameObject::Create(thing.name(), &content);
  icon.transform().localPosition(at);
  auto& r = icon.AddComponent<platform::SpriteRenderer>(picture.sprite());
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  // The renderer must have a sprite, as it is dereferenced unchecked. The longer side sets one
  // scale for both axes, so a 3 by 2 picture at size 1.5 is scaled by 0.5 to 1.5 by 1. A picture
  // without extent keeps its scale.
  const platform::Vec2 extent = r.sprite()->boundsSize();
  const float longest = std::max(extent.x, extent.y);
  if (longest > 0) icon.transform().localScale({size / longest, size / longest, 1});
  return icon;
}

}  // namespace content::kit

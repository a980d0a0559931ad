/*
 * Ties an object's enable, disable and destroy to the ordered views list.
 */
#include "ui/ordered_scene_object.h"

#include "platform/object/game_object.h"
#include "ui/ordered_views_manager.h"

namespace Kelto {

void OrderedSceneObject::OnEnable() {
  if (!ignoreNext) OrderedViewsManager::AddView(this, 0);
}

void OrderedSceneObject::OnDisable() {
  if (!ignoreNext) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() {
  OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  // Set before SetActive, which runs OnDisable: otherwise hiding would unregister the view and the
  // manager could not show it again.
  ignoreNext = true;
  gameObject().SetActive(visible);
  if (visible)
    OnShown.Invoke();
  else
    OnHide.Invoke();
}

}  // namespace Kelto

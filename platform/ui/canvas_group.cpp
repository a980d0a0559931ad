/*
 * Composes the group switches by walking from an object up to its root: one shared walker, and
 * three short folds over it. The setters and enable hooks here mark the canvases' kept draw list
 * stale; alpha and interactable do not, since they are read by a fresh walk.
 */
#include "platform/ui/canvas_group.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {
// Visits the enabled groups from the object upward, stopping after an object
// whose group ignores its parents. `visit` returns false to stop early.
template <class F>
void WalkGroups(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups()) stop = true;
    }
    // Checked after the inner loop, so every enabled group on one object counts even when the
    // first of them ignores its parents.
    if (stop) return;
  }
}
}  // namespace

void CanvasGroup::blocksRaycasts(bool v) {
  if (v == blocks_raycasts_) return;
  blocks_raycasts_ = v;
  Canvas::GraphicsChanged();
}

void CanvasGroup::ignoreParentGroups(bool v) {
  if (v == ignore_parent_groups_) return;
  ignore_parent_groups_ = v;
  Canvas::GraphicsChanged();
}

void CanvasGroup::OnEnable() {
  Canvas::GraphicsChanged();
}

void CanvasGroup::OnDisable() {
  Canvas::GraphicsChanged();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  // The assignment is also the visitor's result: the first false ends the walk and stays in ok.
  WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable(); });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  WalkGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
  return ok;
}

}  // namespace platform

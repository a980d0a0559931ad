/*
 * Resolves what one object asks of its layout along one axis, from the first of its components
 * that gives an answer. The lookups at the top drop a disabled or inactive component, so switching
 * one off hands the decision to the next source in line. Min feeds into preferred, while flexible
 * stands alone.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform {

namespace {
const LayoutElement* Element(const GameObject& o) {
  auto* e = o.GetComponent<LayoutElement>();
  return e && e->isActiveAndEnabled() ? e : nullptr;
}
LayoutGroup* Group(const GameObject& o) {
  auto* g = o.GetComponent<LayoutGroup>();
  return g && g->isActiveAndEnabled() ? g : nullptr;
}
const Text* TextOf(const GameObject& o) {
  auto* t = o.GetComponent<Text>();
  return t && t->isActiveAndEnabled() ? t : nullptr;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rt, int axis) {
  const GameObject& o = rt.gameObject();
  if (const LayoutElement* e = Element(o)) {
    float v = axis == 0 ? e->minWidth() : e->minHeight();
    // A negative value means unset. Zero counts as set and keeps the layout group from being
    // asked.
    if (v >= 0) return v;
  }
  if (LayoutGroup* g = Group(o)) return g->MinSize(axis);
  return 0;
}

float LayoutUtility::GetPreferredSize(RectTransform& rt, int axis) {
  const GameObject& o = rt.gameObject();
  float min = GetMinSize(rt, axis);
  float pref = 0;
  const LayoutElement* e = Element(o);
  float set = e ? (axis == 0 ? e->preferredWidth() : e->preferredHeight()) : -1;
  if (set >= 0) {
    pref = set;
  } else if (LayoutGroup* g = Group(o)) {
    pref = g->PreferredSize(axis);
  } else if (const Text* t = TextOf(o)) {
    pref = axis == 0 ? t->preferredWidth() : t->preferredHeight();
  }
  // A LayoutElement with min 80 and preferred 50 yields 80.
  return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(RectTransform& rt, int axis) {
  if (const LayoutElement* e = Element(rt.gameObject())) {
    float v = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
    if (v >= 0) return v;
  }
  // A layout group or text adds no flexibility here; only a LayoutElement can.
  return 0;
}

}  // namespace platform

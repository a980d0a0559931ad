/*
 * Keeps the registered views in a doubly linked list, highest order first, and tells them when to
 * show or hide. AddView and RemoveView edit the list and, when its top changes, call Refresh,
 * which compares the wanted visibility with the one stored in each node and calls only the views
 * that differ. Full-screen advertisement changes enter through SetVisibility and lead to the same
 * Refresh. View callbacks can re-enter these methods, so a node pointer must not be used after one
 * until `version_` is checked or the node is looked up again.
 */
#include "ui/ordered_views_manager.h"

#include <exception>
#include <limits>
#include <typeinfo>

#include "core/action.h"
#include "core/kelto_debug.h"
#include "core/utils.h"
#include "platform/log/log.h"
#include "scenes/ads_link.h"

namespace Kelto {

namespace {

using SceneManagement::AdsLink;

constexpr KeltoDebug kChannel = KeltoDebug::Game;

// One listener value for the run: copies of a wrapped callable compare equal,
// so re-subscribing it is a no-op.
const ActionOf<bool>& AdListener() {
  static const ActionOf<bool> listener = [](bool adVisible) {
    OrderedViewsManager::SetVisibility(!adVisible);
  };
  return listener;
}

// Reads the dynamic type, so the log names the concrete class. A view that is already gone gives
// an empty name.
std::string TypeNameOf(const platform::Ref<IOrderedView>& view) {
  IOrderedView* v = view.get();
  return v ? platform::DemangledTypeName(typeid(*v)) : std::string();
}

}  // namespace

std::string OrderedViewsManager::DeadViewWarning(int32_t order) {
  return "Ordered Views: The view with order " + std::to_string(order) +
         " was removed from memory before `this.RemoveView()` was called.\n"
         "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.";
}

void OrderedViewsManager::EnsureSubscribed() {
  auto& event = AdsLink::OnFullscreenVisibilityChanged();
  // Asks the event itself rather than a flag, so a cleared event is noticed on the next call.
  if (event.Contains(AdListener())) return;
  event += AdListener();
  // The value at subscription time; the caller refreshes if it needs to.
  global_visible = !AdsLink::IsFullscreenVisible();
}

// Puts `node` directly over `above`. Null means that nothing lies below it, so it goes to the
// bottom, which in an empty list is also the top. Orders are not checked here: the caller picks
// the place.
void OrderedViewsManager::InsertAbove(ViewNode* node, ViewNode* above) {
  ++version_;
  if (!above) {  // at the bottom
    ViewNode* bottom = lowestNode();
    node->high = bottom;
    node->low = nullptr;
    if (bottom)
      bottom->low = node;
    else
      topNode = node;
    return;
  }
  node->low = above;
  node->high = above->high;
  if (above->high)
    above->high->low = node;
  else
    topNode = node;
  above->high = node;
}

// Frees the node, so a walking caller must read `low` beforehand. No view is called, and
// refreshing is left to the caller.
void OrderedViewsManager::Unlink(ViewNode* node) {
  ++version_;
  if (node->high)
    node->high->low = node->low;
  else
    topNode = node->low;
  if (node->low) node->low->high = node->high;
  delete node;
}

bool OrderedViewsManager::DropDead(ViewNode* node) {
  const bool was_top = node == topNode;
  KeltoDebugExtensions::Warning(kChannel, DeadViewWarning(node->order));
  Unlink(node);
  return was_top;
}

// Searches by view, not by node pointer, since a callback may have freed the node; finding none is
// fine.
void OrderedViewsManager::RemoveNodeOf(const platform::Ref<IOrderedView>& view) {
  for (ViewNode* n = topNode; n; n = n->low) {
    if (n->weakVal == view) {
      Unlink(n);
      return;
    }
  }
}

void OrderedViewsManager::AddView(platform::Ref<IOrderedView> view, int32_t order) {
  if (!view) {
    KeltoDebugExtensions::Error(kChannel, "Ordered Views: You trying add is NULL");
    return;
  }
  EnsureSubscribed();
  if (!topNode) {
    InsertAbove(new ViewNode{.order = order == 0 ? 1 : order, .weakVal = view}, nullptr);
    Refresh(false);
    return;
  }
  const int32_t effective = order == 0 ? GetNextOrder() : order;
  bool top_changed = false;
  ViewNode* above = nullptr;
  // Goes on to the end even after the place is found, because the view may already be registered
  // further down and dead nodes are dropped on the way.
  for (ViewNode* node = topNode; node;) {
    ViewNode* next = node->low;
    if (!node->weakVal) {
      if (DropDead(node)) top_changed = true;
      node = next;
      continue;
    }
    if (node->weakVal == view) {
      // A request for order 0 leaves a view of the top group where it is. With a top order of 3 it
      // would otherwise move to 4 and hide its equals.
      const bool in_top_group = node->order == topNode->order;
      if (node->order != effective && !(order == 0 && in_top_group)) {
        if (node == topNode) top_changed = true;
        Unlink(node);
        if (top_changed) Refresh(false);
        // Starts over because the removal and the refresh may have changed the list; order 0 is
        // then resolved against the new top.
        AddView(view, order);
      } else if (top_changed) {
        Refresh(false);
      }
      return;
    }
    // The first node not higher than the new order, so a newcomer goes over its equals: adding 3
    // to 5, 3, 1 gives 5, new 3, old 3, 1.
    if (!above && node->order <= effective) above = node;
    node = next;
  }

  auto* added = new ViewNode{.order = effective, .weakVal = view};
  InsertAbove(added, above);
  if (added == topNode) {
    Refresh(false);
    return;
  }
  if (top_changed) {
    Refresh(false);
    // The refresh may have run views that changed the list.
    if (!Contains(view)) return;
  }
  KeltoDebugExtensions::Log(
      kChannel, "Ordered Views: You added new View with low order and call hide.\nYour order: " +
                    std::to_string(effective) + " < top order: " + std::to_string(topNode->order) +
                    " of " + TypeNameOf(topNode->weakVal));
  // Looks the node up again, as the refresh may have freed `added`.
  for (ViewNode* n = topNode; n; n = n->low) {
    if (n->weakVal == view) n->visible = false;
  }
  try {
    view->OnVisibilityChanged(false);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Ordered View");
    RemoveNodeOf(view);
  }
}

void OrderedViewsManager::RemoveView(platform::Ref<IOrderedView> view) {
  if (!view) {
    KeltoDebugExtensions::Error(kChannel, "Ordered Views: You trying remove is NULL view");
    return;
  }
  EnsureSubscribed();
  bool top_removed = false;
  for (ViewNode* node = topNode; node;) {
    ViewNode* next = node->low;
    if (!node->weakVal) {
      if (DropDead(node)) top_removed = true;
    } else if (node->weakVal == view) {
      if (node == topNode) top_removed = true;
      Unlink(node);
    }
    node = next;
  }
  // Losing a lower node changes no other view's visibility. The removed view itself is not called.
  if (top_removed) Refresh(false);
}

void OrderedViewsManager::SetVisibility(bool visible) {
  EnsureSubscribed();
  if (global_visible == visible) return;
  global_visible = visible;
  Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
  if (simple)
    RefreshSimple();
  else
    RefreshFull();
}

void OrderedViewsManager::RefreshFull() {
restart:
  if (!topNode) return;
  const int32_t visible_order = topNode->order;
  // Walks from the top down: after adding order 4 over a visible 3, the 4 is told to show before
  // the 3 is told to hide.
  for (ViewNode* node = topNode; node;) {
    if (!node->weakVal) {
      ViewNode* next = node->low;
      // With the top node gone, `visible_order` is out of date and must be read again.
      if (DropDead(node)) goto restart;
      node = next;
      continue;
    }
    const bool wanted = global_visible && node->order == visible_order;
    if (wanted != node->visible) {
      // Stored before the call, so a nested refresh or a restart does not tell the view again.
      node->visible = wanted;
      const uint64_t before = version_;
      // A copy, because the callback may free the node that holds the original.
      const platform::Ref<IOrderedView> view = node->weakVal;
      try {
        view->OnVisibilityChanged(wanted);
      } catch (...) {
        Utils::LogException(std::current_exception(), "Ordered View");
        // The node may already be gone if the view removed itself first.
        RemoveNodeOf(view);
      }
      // The callback changed the list (or the failure removed the node):
      // `node` may be unlinked and the top group may differ.
      if (version_ != before) goto restart;
    }
    node = node->low;
  }
}

void OrderedViewsManager::RefreshSimple() {
  if (!topNode) return;
  const int32_t visible_order = topNode->order;
  // Careful: a callback may change the list; stop the walk then rather than
  // follow a node that may be gone.
  for (ViewNode* node = topNode; node; node = node->low) {
    IOrderedView* view = node->weakVal.get();
    if (!view) continue;
    const bool wanted = global_visible && node->order == visible_order;
    if (wanted == node->visible) continue;
    node->visible = wanted;
    const uint64_t before = version_;
    try {
      view->OnVisibilityChanged(wanted);
    } catch (...) {
      Utils::LogException(std::current_exception(), "Ordered View");
    }
    if (version_ != before) return;
  }
}

bool OrderedViewsManager::IsVisibilityAny() {
  return global_visible && topNode != nullptr;
}

int32_t OrderedViewsManager::GetNextOrder() {
  if (!topNode) return 1;
  // An order at the largest int32 would overflow; the next order stays there
  // (the view joins the top group).
  if (topNode->order == std::numeric_limits<int32_t>::max()) return topNode->order;
  return topNode->order + 1;
}

ViewNode* OrderedViewsManager::lowestNode() {
  ViewNode* n = topNode;
  while (n && n->low) n = n->low;
  return n;
}

bool OrderedViewsManager::Contains(const platform::Ref<IOrderedView>& view) {
  for (ViewNode* n = topNode; n; n = n->low) {
    if (n->weakVal && n->weakVal == view) return true;
  }
  return false;
}

void OrderedViewsManager::Reset() {
  while (topNode) {
    ViewNode* next = topNode->low;
    delete topNode;
    topNode = next;
  }
  // Lets a walk in progress notice that its nodes are gone.
  ++version_;
  AdsLink::OnFullscreenVisibilityChanged() -= AdListener();
  global_visible = true;
}

}  // namespace Kelto

#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
// How far below `root` the object is, or -1 when it is not in root's tree.
int DepthUnder(const GameObject& root, const Component& c) {
  int depth = 0;
  for (const Transform* t = &c.transform(); t; t = t->parent(), ++depth) {
    if (t == &root.transform()) return depth;
  }
  return -1;
}

// The enabled components of a registry that lie in root's tree, ordered by
// depth (deepest first when `deepest_first`), enable order among equals.
// Fitters and groups are few; walking the registry is cheaper than asking
// every object of the tree for them.
template <class T>
std::vector<std::pair<int, T*>> InTree(const GameObject& root, const std::vector<T*>& registry,
                                       bool deepest_first) {
  std::vector<std::pair<int, T*>> found;
  for (T* c : registry) {
    if (!c->isActiveAndEnabled()) continue;
    const int depth = DepthUnder(root, *c);
    if (depth >= 0) found.emplace_back(deepest_first ? -depth : depth, c);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

// Children before their parents: a fitter measures its laid-out content.
void FitBottomUp(GameObject& root) {
  for (auto [depth, f] : InTree(root, ContentSizeFitter::active(), true)) f->SetLayout();
}

// Parents before their children: a group places children in its own rectangle.
void ArrangeTopDown(GameObject& root, std::vector<Ref<RectTransform>>* placed) {
  for (auto [depth, g] : InTree(root, LayoutGroup::active(), false)) {
    g->SetLayout();
    if (!placed) continue;
    for (RectTransform* c : g->rectChildren()) placed->emplace_back(c);
  }
}

void SyncTopDown(GameObject& o) {
  // Inactive subtrees are synced too: activating one must not show a frame
  // of stale positions.
  if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) SyncTopDown(t.GetChild(i).gameObject());
}
}  // namespace

void UiLayout::Rebuild(GameObject& root, std::vector<Ref<RectTransform>>* placed) {
  if (placed) placed->clear();
  FitBottomUp(root);
  ArrangeTopDown(root, placed);
  SyncTopDown(root);
}

void UiLayout::Rebuild(GameObject& root) {
  Rebuild(root, nullptr);
}

void UiLayout::Rebuild(Canvas& root) {
  Rebuild(root.gameObject());
}

void UiLayout::RebuildAll() {
  std::vector<Canvas*> canvases = Canvas::active();
  for (Canvas* c : canvases) {
    if (c->isRootCanvas()) Rebuild(*c);
  }
}

void UiLayout::ArrangeAll() {
  if (ContentSizeFitter::active().empty() && LayoutGroup::active().empty()) return;
  std::vector<Canvas*> canvases = Canvas::active();
  for (Canvas* c : canvases) {
    if (!c->isRootCanvas()) continue;
    FitBottomUp(c->gameObject());
    ArrangeTopDown(c->gameObject(), nullptr);
  }
}

}  // namespace platform

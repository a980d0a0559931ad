#include "platform/ui/ui_layout.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
void FitBottomUp(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) FitBottomUp(t.GetChild(i).gameObject());
  for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>()) {
    if (f->isActiveAndEnabled()) f->SetLayout();
  }
}

void ArrangeTopDown(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
    if (g->isActiveAndEnabled()) g->SetLayout();
  }
  Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) ArrangeTopDown(t.GetChild(i).gameObject());
}

void SyncTopDown(GameObject& o) {
  // Inactive subtrees are synced too: activating one must not show a frame
  // of stale positions.
  if (auto* rt = o.GetComponent<RectTransform>()) rt->Sync();
  Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) SyncTopDown(t.GetChild(i).gameObject());
}
}  // namespace

void UiLayout::Rebuild(GameObject& root) {
  FitBottomUp(root);
  ArrangeTopDown(root);
  SyncTopDown(root);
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

}  // namespace platform

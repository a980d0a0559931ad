#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace platform {

namespace {
Canvas* EnabledCanvasAbove(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent()) {
    for (Canvas* p : t->gameObject().GetComponents<Canvas>()) {
      if (p->isActiveAndEnabled()) return p;
    }
  }
  return nullptr;
}
}  // namespace

void Canvas::renderMode(RenderMode mode) {
  if (mode != RenderMode::ScreenSpaceOverlay) {
    static bool warned = false;
    if (!warned)
      Log::Warning("Canvas: only the screen-space overlay mode is supported; drawing as overlay");
    warned = true;
  }
  render_mode_ = mode;
}

bool Canvas::isRootCanvas() const {
  return EnabledCanvasAbove(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = EnabledCanvasAbove(*c)) c = p;
  return *c;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* c = this;
  while (!c->override_sorting_) {
    Canvas* p = EnabledCanvasAbove(*c);
    if (!p) break;
    c = p;
  }
  return c->sorting_order_;
}

float Canvas::scaleFactor() const {
  if (Canvas* p = EnabledCanvasAbove(*this)) return p->scaleFactor();
  if (!scaler_) scaler_ = gameObject().GetComponent<CanvasScaler>();
  if (const CanvasScaler* s = scaler_.get(); s && s->isActiveAndEnabled()) return s->scaleFactor();
  return scale_factor_;
}

Vec2 Canvas::screenSize() const {
  return {static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight())};
}

Rect Canvas::pixelRect() const {
  Vec2 s = screenSize();
  return {0, 0, s.x, s.y};
}

Vec2 Canvas::canvasSize() const {
  return screenSize() / scaleFactor();
}

void Canvas::OnEnable() {
  active_.push_back(this);
  if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->canvas_ = this;
}

void Canvas::OnDisable() {
  std::erase(active_, this);
  if (auto* rt = gameObject().GetComponent<RectTransform>(); rt && rt->canvas_.get() == this)
    rt->canvas_ = nullptr;
}

void Canvas::LateUpdate() {
  if (isRootCanvas()) UiLayout::Rebuild(*this);
}

namespace {
struct Collector {
  std::vector<Canvas::DrawEntry>* out;
  std::vector<int>* ranks;  // per entry: rank of its sorting canvas
  int next_rank = 0;

  void Visit(GameObject& o, Canvas* sorting, int rank) {
    if (!o.activeInHierarchy()) return;
    for (Canvas* c : o.GetComponents<Canvas>()) {
      if (!c->isActiveAndEnabled()) continue;
      if (c->overrideSorting() || !sorting) {
        sorting = c;
        rank = next_rank++;
      }
      break;
    }
    for (Graphic* g : o.GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      out->push_back({g, sorting, sorting->effectiveSortingOrder()});
      ranks->push_back(rank);
    }
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).gameObject(), sorting, rank);
  }
};
}  // namespace

std::vector<Canvas::DrawEntry> Canvas::CollectGraphics() {
  std::vector<DrawEntry> entries;
  std::vector<int> ranks;
  Collector collect{&entries, &ranks};
  // Copy: a hook run from here must not invalidate the walk.
  std::vector<Canvas*> roots = active_;
  for (Canvas* c : roots) {
    if (!c->isRootCanvas()) continue;
    collect.Visit(c->gameObject(), nullptr, 0);
  }
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (entries[a].sortingOrder != entries[b].sortingOrder)
      return entries[a].sortingOrder < entries[b].sortingOrder;
    return ranks[a] < ranks[b];
  });
  std::vector<DrawEntry> sorted;
  sorted.reserve(entries.size());
  for (size_t i : order) sorted.push_back(entries[i]);
  return sorted;
}

}  // namespace platform

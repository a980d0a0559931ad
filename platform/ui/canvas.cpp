#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas_group.h"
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

void Canvas::sortingOrder(int order) {
  if (order == sorting_order_) return;
  sorting_order_ = order;
  GraphicsChanged();
}

void Canvas::overrideSorting(bool value) {
  if (value == override_sorting_) return;
  override_sorting_ = value;
  GraphicsChanged();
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

void Canvas::scaleFactor(float value) {
  value = value > 1e-4f ? value : 1e-4f;
  if (value == scale_factor_) return;
  scale_factor_ = value;
  UiLayout::MarkDirty();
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

Canvas::~Canvas() {
  // The kept list points at canvases; one freed without OnDisable must not
  // be read through it.
  GraphicsChanged();
}

void Canvas::OnEnable() {
  active_.push_back(this);
  GraphicsChanged();
  UiLayout::MarkDirty();
  if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->canvas_ = this;
}

void Canvas::OnDisable() {
  std::erase(active_, this);
  GraphicsChanged();
  UiLayout::MarkDirty();
  if (auto* rt = gameObject().GetComponent<RectTransform>(); rt && rt->canvas_.get() == this)
    rt->canvas_ = nullptr;
}

bool Canvas::LayoutHolds() const {
  const LaidOut& l = laid_out_;
  if (!l.valid || l.layout != UiLayout::version() || l.hierarchy != Transform::hierarchyVersion() ||
      l.screen_width != Device::screenWidth() || l.screen_height != Device::screenHeight())
    return false;
  const Transform& t = transform();
  if (t.position() != l.position || t.localScale() != l.scale || t.rawLocalEulerAngles() != l.euler)
    return false;
  for (size_t i = 0; i < l.placed.size(); ++i) {
    const RectTransform* rt = l.placed[i].get();
    if (!rt || rt->transform().localPosition().xy() != l.placed_at[i]) return false;
  }
  return true;
}

void Canvas::LateUpdate() {
  if (LayoutHolds()) {
    for (const Ref<RectTransform>& ref : moved_) {
      if (RectTransform* rt = ref.get()) rt->Sync();
    }
    moved_.clear();
    return;
  }
  moved_.clear();  // the pass syncs them with the rest
  LaidOut& l = laid_out_;
  l.valid = true;
  l.layout = UiLayout::version();
  l.hierarchy = Transform::hierarchyVersion();
  l.screen_width = Device::screenWidth();
  l.screen_height = Device::screenHeight();
  l.placed.clear();
  l.placed_at.clear();
  // A nested canvas lays out nothing itself; it becomes a root only by a
  // canvas above going away, which marks the layout.
  if (isRootCanvas()) UiLayout::Rebuild(gameObject(), &l.placed);
  const Transform& t = transform();
  l.position = t.position();
  l.scale = t.localScale();
  l.euler = t.rawLocalEulerAngles();
  for (const Ref<RectTransform>& rt : l.placed)
    l.placed_at.push_back(rt->transform().localPosition().xy());
}

namespace {
// One object the kept draw list was collected from. The list stays right
// while the same objects (slot and generation: a freed object's memory may
// come back as another) are found in the same places with the same activity:
// everything else it depends on reports through GraphicsChanged().
struct ShapeNode {
  static constexpr int kInactive = -1;  // not descended into: nothing below is drawn
  static constexpr int kAbove = -2;     // an object above a root canvas

  uint32_t slot;
  uint32_t generation;
  int children;  // the child count of an active object, else one of the above

  bool Is(const Transform& t) const {
    return t.handle_slot() == slot && t.handle_generation() == generation;
  }
};

struct DrawCache {
  std::vector<Canvas::DrawEntry> list;
  std::vector<Canvas*> roots;  // live while not dirty: disabling one marks it
  // Per root, in `roots` order: the objects above it from its parent up, then
  // its subtree in pre-order.
  std::vector<ShapeNode> shape;
};

DrawCache kept;

ShapeNode NodeOf(const Transform& t, int children) {
  return {t.handle_slot(), t.handle_generation(), children};
}

struct Collector {
  // What an object hands down to its children.
  struct Inherited {
    Canvas* sorting = nullptr;
    int rank = 0;   // of the sorting canvas
    int order = 0;  // the sorting canvas's effective sorting order
    // The raycaster of the nearest enabled canvas is live, or there is none.
    bool raycaster_live = true;
    // CanvasGroup::AllowsRaycasts of the object, built top-down.
    bool groups_allow = true;
  };

  std::vector<Canvas::DrawEntry>* out;
  std::vector<int>* ranks;  // per entry: rank of its sorting canvas
  std::vector<ShapeNode>* shape;
  int next_rank = 0;

  void Visit(GameObject& o, Inherited in) {
    Transform& t = o.transform();
    if (!o.activeInHierarchy()) {
      shape->push_back(NodeOf(t, ShapeNode::kInactive));
      return;
    }
    shape->push_back(NodeOf(t, t.childCount()));
    // The object's canvas and groups apply to all its graphics, whatever the
    // order of its components: a first pass for them.
    Canvas* canvas = nullptr;
    bool blocks = true, ignores_parents = false;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* cv = dynamic_cast<Canvas*>(c.get())) {
        if (!canvas) canvas = cv;
      } else if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
        blocks = blocks && g->blocksRaycasts();
        ignores_parents = ignores_parents || g->ignoreParentGroups();
      }
    }
    if (canvas) {
      if (canvas->overrideSorting() || !in.sorting) {
        in.sorting = canvas;
        in.rank = next_rank++;
        in.order = canvas->effectiveSortingOrder();
      }
      auto* raycaster = o.GetComponent<GraphicRaycaster>();
      in.raycaster_live = !raycaster || raycaster->isActiveAndEnabled();
    }
    // Every enabled group on the way up must block, up to the first object
    // whose group ignores its parents.
    in.groups_allow = blocks && (ignores_parents || in.groups_allow);
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->isActiveAndEnabled()) continue;
      out->push_back({g, in.sorting, in.order, in.raycaster_live && in.groups_allow});
      ranks->push_back(in.rank);
    }
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i).gameObject(), in);
  }
};

// The mirror of Collector::Visit over the recorded shape.
bool SameShape(const GameObject& o, const ShapeNode*& at, const ShapeNode* end) {
  const Transform& t = o.transform();
  if (at == end || !at->Is(t)) return false;
  const int children = (at++)->children;
  if (!o.activeInHierarchy()) return children == ShapeNode::kInactive;
  if (children != t.childCount()) return false;
  for (int i = 0; i < children; ++i) {
    if (!SameShape(t.GetChild(i).gameObject(), at, end)) return false;
  }
  return true;
}

bool SameShape(const DrawCache& cache) {
  const ShapeNode* at = cache.shape.data();
  const ShapeNode* end = at + cache.shape.size();
  for (const Canvas* root : cache.roots) {
    for (const Transform* t = root->transform().parent(); t; t = t->parent()) {
      if (at == end || at->children != ShapeNode::kAbove || !at->Is(*t)) return false;
      ++at;
    }
    if (!SameShape(root->gameObject(), at, end)) return false;
  }
  return at == end;
}

void Collect(DrawCache& cache) {
  std::vector<Canvas::DrawEntry> entries;
  std::vector<int> ranks;
  cache.roots.clear();
  cache.shape.clear();
  Collector collect{&entries, &ranks, &cache.shape};
  // Copy: a hook run from here must not invalidate the walk.
  std::vector<Canvas*> canvases = Canvas::active();
  for (Canvas* c : canvases) {
    if (!c->isRootCanvas()) continue;
    cache.roots.push_back(c);
    // The groups above a root count for its raycasts.
    const Transform* parent = c->transform().parent();
    for (const Transform* t = parent; t; t = t->parent())
      cache.shape.push_back(NodeOf(*t, ShapeNode::kAbove));
    Collector::Inherited top;
    top.groups_allow = !parent || CanvasGroup::AllowsRaycasts(parent->gameObject());
    collect.Visit(c->gameObject(), top);
  }
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (entries[a].sortingOrder != entries[b].sortingOrder)
      return entries[a].sortingOrder < entries[b].sortingOrder;
    return ranks[a] < ranks[b];
  });
  cache.list.clear();
  cache.list.reserve(entries.size());
  for (size_t i : order) cache.list.push_back(entries[i]);
}
}  // namespace

void Canvas::GraphicsChanged() {
  graphics_changed_ = true;
}

const std::vector<Canvas::DrawEntry>& Canvas::DrawList() {
  if (graphics_changed_ || !SameShape(kept)) {
    graphics_changed_ = false;
    Collect(kept);
  }
  return kept.list;
}

std::vector<Canvas::DrawEntry> Canvas::CollectGraphics() {
  return DrawList();
}

}  // namespace platform

#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_layout.h"

namespace platform {

namespace {
float GetAxis(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}
// Signed area test: is p on the inner side of every edge of the convex quad?
bool InsideQuad(const Vec3 (&q)[4], Vec2 p) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 a = q[i].xy(), b = q[(i + 1) % 4].xy();
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (std::fabs(cross) < 1e-9f) continue;  // on the edge's line
    if (sign == 0) sign = cross;
    if ((cross > 0) != (sign > 0)) return false;
  }
  return true;
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
  if (Canvas* c = gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) canvas_ = c;
  // The position the object has now is the baseline for detecting direct
  // Transform writes; the first sync replaces it with the layout position.
  if (!synced_) {
    written_ = transform().localPosition().xy();
    synced_ = true;
  }
}

void RectTransform::Reconcile() const {
  if (!synced_) return;
  if (drivingCanvas()) return;
  Vec2 now = transform().localPosition().xy();
  if (now == written_) return;
  anchored_position_ += now - written_;
  written_ = now;
}

Canvas* RectTransform::drivingCanvas() const {
  Canvas* c = canvas_.get();
  return c && c->isActiveAndEnabled() && c->isRootCanvas() ? c : nullptr;
}

RectTransform::RectTransform() {
  // A new rectangle, even on an inactive object, is synced by the next pass.
  UiLayout::MarkDirty();
}

void RectTransform::OnEnable() {
  UiLayout::MarkDirty();
}
void RectTransform::OnDisable() {
  UiLayout::MarkDirty();
}
void RectTransform::OnDestroy() {
  UiLayout::MarkDirty();
}

void RectTransform::Store(Vec2& field, Vec2 v) {
  if (field == v) return;
  field = v;
  UiLayout::MarkDirty();
}

void RectTransform::anchorMin(Vec2 v) {
  Reconcile();
  Store(anchor_min_, v);
}
void RectTransform::anchorMax(Vec2 v) {
  Reconcile();
  Store(anchor_max_, v);
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Reconcile();
  Store(anchor_min_, min);
  Store(anchor_max_, max);
}
void RectTransform::pivot(Vec2 v) {
  Reconcile();
  Store(pivot_, v);
}
Vec2 RectTransform::anchoredPosition() const {
  Reconcile();
  return anchored_position_;
}
void RectTransform::anchoredPosition(Vec2 v) {
  Reconcile();
  if (anchored_position_ == v) return;
  anchored_position_ = v;
  // A move changes no rectangle's size and the children sit in this object's
  // local space: only this Transform follows, at its canvas's pass. A layout
  // group above places the object itself, so that needs the whole pass.
  Canvas* root = RootForMove();
  if (!root) {
    UiLayout::MarkDirty();
    return;
  }
  if (root->moved_.empty() || root->moved_.back().get() != this) root->moved_.emplace_back(this);
}

Canvas* RectTransform::RootForMove() const {
  if (drivingCanvas()) return nullptr;
  const RectTransform* parent = parentRectTransform();
  if (!parent || parent->gameObject().GetComponent<LayoutGroup>()) return nullptr;
  const RectTransform* top = parent;
  while (const RectTransform* p = top->parentRectTransform()) top = p;
  return top->drivingCanvas();
}
void RectTransform::sizeDelta(Vec2 v) {
  Reconcile();
  Store(size_delta_, v);
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vec2::Scale(size_delta_, pivot_);
}
void RectTransform::offsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  Store(size_delta_, size_delta_ - d);
  Store(anchored_position_, anchored_position_ + Vec2::Scale(d, Vec2{1, 1} - pivot_));
}
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2::Scale(size_delta_, Vec2{1, 1} - pivot_);
}
void RectTransform::offsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  Store(size_delta_, size_delta_ + d);
  Store(anchored_position_, anchored_position_ + Vec2::Scale(d, pivot_));
}

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  if (!p) return nullptr;
  if (p == parent_seen_ && parent_rect_) return parent_rect_.get();
  RectTransform* rt = p->gameObject().GetComponent<RectTransform>();
  parent_seen_ = p;
  parent_rect_ = rt;
  return rt;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

Vec2 RectTransform::size() const {
  if (Canvas* c = drivingCanvas()) return c->canvasSize();
  Vec2 parent = parentRect().size();
  return Vec2::Scale(parent, anchor_max_ - anchor_min_) + size_delta_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::Sync() {
  Transform& t = transform();
  if (Canvas* c = drivingCanvas()) {
    // A root overlay canvas covers the screen: its pivot sits at the screen
    // centre and its scale maps canvas units to pixels.
    Vec2 screen = c->screenSize();
    float s = c->scaleFactor();
    anchor_min_ = anchor_max_ = Vec2{};
    pivot_ = {0.5f, 0.5f};
    size_delta_ = c->canvasSize();
    anchored_position_ = {};
    t.localScale({s, s, 1});
    t.localEulerAngles({});
    Vec3 centre{screen.x / 2, screen.y / 2, 0};
    t.position(centre);
    written_ = t.localPosition().xy();
    synced_ = true;
    return;
  }
  Reconcile();
  Rect pr = parentRect();
  // The anchored position is measured from the point between the anchors
  // that the pivot picks.
  Vec2 anchor_point = anchor_min_ + Vec2::Scale(anchor_max_ - anchor_min_, pivot_);
  Vec2 anchor_ref = Vec2{pr.x, pr.y} + Vec2::Scale(pr.size(), anchor_point);
  Vec2 local = anchor_ref + anchored_position_;
  Vec3 cur = t.localPosition();
  t.localPosition({local.x, local.y, cur.z});
  written_ = local;
  synced_ = true;
}

void RectTransform::SyncChain() {
  RectTransform* p = parentRectTransform();
  if (!p) {
    // Past a plain object in between: the rectangles above it still place
    // this one in the world.
    Transform* parent = transform().parent();
    for (Transform* t = parent ? parent->parent() : nullptr; t && !p; t = t->parent())
      p = t->gameObject().GetComponent<RectTransform>();
  }
  if (p) p->SyncChain();
  Sync();
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) {
  SyncChain();
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
  // Transform::TransformPoint for each corner, in one walk up the chain: a
  // level's rotation (trigonometry) is built once for all four.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const Quat q = t->localRotation();
    const Vec3 scale = t->localScale();
    const Vec3 offset = t->localPosition();
    for (Vec3& c : corners) c = q.Rotate(Vec3::Scale(c, scale)) + offset;
  }
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
  Vec3 c[4];
  GetWorldCorners(c);
  return {c[0], c[1], c[2], c[3]};
}

Rect RectTransform::worldRect() {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2* local) {
  SyncChain();
  Vec3 s = transform().lossyScale();
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  *local = transform().InverseTransformPoint(screen).xy();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  Vec3 c[4];
  GetWorldCorners(c);
  // A collapsed rectangle (zero scale or size) contains nothing.
  float area =
      std::fabs((c[2].x - c[0].x) * (c[1].y - c[3].y) - (c[1].x - c[3].x) * (c[2].y - c[0].y));
  if (area < 1e-6f) return false;
  return InsideQuad(c, screen);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  Reconcile();
  int a = static_cast<int>(axis);
  Vec2 parent = parentRect().size();
  Vec2 size = size_delta_;
  SetAxis(size, a,
          value - GetAxis(parent, a) * (GetAxis(anchor_max_, a) - GetAxis(anchor_min_, a)));
  Store(size_delta_, size);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float value) {
  Reconcile();
  int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  bool far = edge == Edge::Top || edge == Edge::Right;
  float anchor = far ? 1.0f : 0.0f;
  Vec2 min = anchor_min_, max = anchor_max_, size = size_delta_, pos = anchored_position_;
  SetAxis(min, a, anchor);
  SetAxis(max, a, anchor);
  SetAxis(size, a, value);
  float p = GetAxis(pivot_, a);
  SetAxis(pos, a, far ? -inset - value * (1 - p) : inset + value * p);
  Store(anchor_min_, min);
  Store(anchor_max_, max);
  Store(size_delta_, size);
  Store(anchored_position_, pos);
}

}  // namespace platform

/*
 * Turns skeleton data into pictures and keeps one child renderer posed per slot. Awake paints
 * every attachment through Paint, builds pieces_ in the order of the data's slots, subscribes to
 * the skeleton's update and places everything once. From then on each update runs Refresh, which
 * matches slot i with piece i and copies attachment, colour and bone pose to the renderer. That
 * shared order is what lets a slot's index find its piece, so pieces_ must not be sorted or
 * thinned out.
 */
#include "content/kit/skeleton_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/object/game_object.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace content::kit {

namespace {

using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::Rect;
using platform::Shape;
using platform::ShapeData;
using platform::Sprite;
using platform::SpritePtr;
using platform::Vec2;

constexpr float kPixelsPerUnit = 100;

// Paints one attachment. The pivot is the shape's own origin, so the piece
// is placed at (x, y) of the bone's space and turns about it.
SpritePtr Paint(const std::string& key, const ShapeData& s) {
  // The key alone decides whether a picture is reused, so two shapes must never share a skeleton,
  // slot and attachment name.
  if (auto cached = platform::Resources::Load<Sprite>(key)) return cached;
  const float ppu = kPixelsPerUnit;
  const float margin = 2;
  Rect box;  // in units, around the shape's origin
  if (s.kind == ShapeData::Kind::Polygon && s.points.size() >= 3) {
    // The bounds start inverted, so the first point sets all four of them.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vec2& p : s.points) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
  } else {
    // A polygon with fewer than three points also takes its box from width and height.
    box = {-s.width / 2, -s.height / 2, s.width, s.height};
  }
  // A width of 0.5 units gives 50 + 4 = 54 pixels; the floor of 1 keeps the picture from having no
  // size.
  const int w = std::max(1, static_cast<int>(std::ceil(box.width * ppu + 2 * margin)));
  const int h = std::max(1, static_cast<int>(std::ceil(box.height * ppu + 2 * margin)));
  // Units of the shape's space to pixels of the picture.
  auto px = [&](Vec2 p) {
    return Vec2{(p.x - box.x) * ppu + margin, (p.y - box.y) * ppu + margin};
  };
  Shape shape = Shape::Circle({0, 0}, 0);
  const Rect inner{margin, margin, box.width * ppu, box.height * ppu};
  switch (s.kind) {
    case ShapeData::Kind::Rect:
      shape = Shape::RoundedRect(inner, 0);
      break;
    case ShapeData::Kind::RoundedRect:
      shape = Shape::RoundedRect(inner, s.radius * ppu);
      break;
    case ShapeData::Kind::Ellipse:
      shape = Shape::Ellipse({w / 2.0f, h / 2.0f}, {inner.width / 2, inner.height / 2});
      break;
    case ShapeData::Kind::Polygon: {
      std::vector<Vec2> points;
      for (const Vec2& p : s.points) points.push_back(px(p));
      shape = Shape::Polygon(std::move(points));
      break;
    }
  }
  Picture picture(w, h);
  // Lighter at the top, the house's soft shine.
  const Color top = Color::Lerp(s.color, Color::White().WithAlpha(s.color.a), 0.22f);
  picture.Fill(shape, Paint::Linear({0, inner.y}, {0, inner.yMax()}, s.color, top));
  if (s.hasOutline && s.outlineWidth > 0)
    picture.Outline(shape, std::max(1.0f, s.outlineWidth * ppu), s.outline);
  // The pivot is the shape's origin as a fraction of the picture. For a rectangle 0.5 wide it lies
  // at pixel 27 of 54, so 0.5; an off-centre polygon gets an off-centre pivot.
  const Vec2 origin = px({0, 0});
  SpritePtr sprite = picture.ToSprite(
      key.substr(4), ppu, {origin.x / static_cast<float>(w), origin.y / static_cast<float>(h)});
  platform::Resources::RegisterAsset<Sprite>(key, sprite);
  return sprite;
}

}  // namespace

void SkeletonView::Awake() {
  skeleton_ = gameObject().GetComponent<platform::SkeletonAnimation>();
  // Without a skeleton no pieces are made, and the other methods return early on the same null
  // reference.
  if (!skeleton_) return;
  const platform::SkeletonData& data = *skeleton_->skeletonData();
  for (const platform::SlotData& slot : data.slots()) {
    Piece piece;
    for (const platform::AttachmentData& a : slot.attachments)
      piece.pictures.push_back(
          Paint("Kit/Skeleton/" + data.name() + "/" + slot.name + "/" + a.name, a.shape));
    platform::GameObject& o = platform::GameObject::Create("slot " + slot.name, &transform());
    auto& renderer = o.AddComponent<platform::SpriteRenderer>();
    // Layer and base order are read here only, so they have to be set before Awake.
    renderer.sortingLayerName(sortingLayer);
    renderer.sortingOrder(sortingOrder + slot.index);
    piece.renderer = platform::Ref<platform::SpriteRenderer>(&renderer);
    pieces_.push_back(std::move(piece));
  }
  skeleton_->updateComplete.Add(platform::Delegate<void(platform::SkeletonAnimation&)>::Bind(
      this, &SkeletonView::OnSkeletonUpdated));
  Refresh();
}

void SkeletonView::OnDestroy() {
  // Removal binds the same object and method as Awake did, so that the delegate matches the one
  // added there.
  if (skeleton_)
    skeleton_->updateComplete.Remove(platform::Delegate<void(platform::SkeletonAnimation&)>::Bind(
        this, &SkeletonView::OnSkeletonUpdated));
}

platform::SpriteRenderer* SkeletonView::SlotRenderer(const std::string& slot) const {
  if (!skeleton_) return nullptr;
  const platform::SlotData* data = skeleton_->skeletonData()->FindSlot(slot);
  if (!data || data->index >= static_cast<int>(pieces_.size())) return nullptr;
  return pieces_[data->index].renderer.get();
}

void SkeletonView::OnSkeletonUpdated(platform::SkeletonAnimation&) {
  Refresh();
}

void SkeletonView::Refresh() {
  if (!skeleton_) return;
  const platform::Skeleton& skeleton = skeleton_->skeleton();
  const auto& slots = skeleton.slots();
  for (size_t i = 0; i < slots.size() && i < pieces_.size(); ++i) {
    platform::SpriteRenderer* r = pieces_[i].renderer.get();
    if (!r) continue;
    const platform::Slot& slot = slots[i];
    const platform::AttachmentData* a = slot.attachment();
    if (!a) {
      r->enabled(false);
      continue;
    }
    const auto& all = slot.data().attachments;
    // The attachment's offset within the slot's own list is also its index in pictures, because
    // Awake painted them in that order.
    const size_t index = static_cast<size_t>(a - all.data());
    r->sprite(index < pieces_[i].pictures.size() ? pieces_[i].pictures[index] : nullptr);
    r->color(slot.color());
    r->enabled(true);
    // The bone's world matrix times the shape's own turn, split into a
    // rotation and two scales (a mirrored bone gives a negative y scale).
    const platform::Bone& bone = slot.bone();
    const float sr = a->shape.rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(sr), sn = std::sin(sr);
    // The columns (ma, mc) and (mb, md) are where the shape's x and y axes end up. With an
    // unturned bone and a shape turned 90 degrees they are (0, 1) and (-1, 0), which gives scales
    // of 1 and an angle of 90.
    const float ma = bone.a() * cs + bone.b() * sn, mb = -bone.a() * sn + bone.b() * cs;
    const float mc = bone.c() * cs + bone.d() * sn, md = -bone.c() * sn + bone.d() * cs;
    const float sx = std::sqrt(ma * ma + mc * mc);
    const float det = ma * md - mb * mc;
    // Dividing the determinant by sx keeps its sign: a bone with a = 1 and d = -1 gives sy = -1 at
    // angle 0. A collapsed x axis gives 0 instead of a division by zero. Any shear in the matrix
    // is lost, since a rotation and two scales cannot hold it.
    const float sy = sx > 0 ? det / sx : 0;
    const float angle = std::atan2(mc, ma) * 180 / std::numbers::pi_v<float>;
    const Vec2 at = bone.LocalToWorld({a->shape.x, a->shape.y});
    platform::Transform& t = r->transform();
    t.localPosition({at.x, at.y, 0});
    t.localEulerAngles({0, 0, angle});
    t.localScale({sx, sy, 1});
  }
}

}  // namespace content::kit

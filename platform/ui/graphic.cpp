#include "platform/ui/graphic.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"

namespace platform {

Graphic::~Graphic() {
  // One freed without OnDisable must not be read through the kept list.
  Canvas::GraphicsChanged();
}

// A text coming or going changes what layout measures; the other graphics
// are few to change and cheap to lay out again for.
void Graphic::OnEnable() {
  Canvas::GraphicsChanged();
  UiLayout::MarkDirty();
}

void Graphic::OnDisable() {
  Canvas::GraphicsChanged();
  UiLayout::MarkDirty();
}

Color Graphic::effectiveColor() const {
  Color c = color_;
  c.a *= renderer_alpha_ * CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

Canvas* Graphic::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

RectTransform& Graphic::rectTransform() const {
  if (RectTransform* rt = rect_.get()) return *rt;
  RectTransform& rt = RectTransform::Of(gameObject());
  rect_ = &rt;
  return rt;
}

bool Graphic::Raycast(Vec2 screen) const {
  return rectTransform().ContainsScreenPoint(screen);
}

}  // namespace platform

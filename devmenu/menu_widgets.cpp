/*
 * Builds the basic pieces that the menu's windows are put together from. Panel and Label both
 * start from Stretched and add one graphic to its object, so they share its layout; Canvas makes a
 * root to hang them under.
 */
#include "devmenu/menu_widgets.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas_constructor.h"

namespace Kelto::DevMenu::Widgets {

platform::RectTransform& Canvas(const std::string& name, int sortingOrder) {
  platform::RectTransform& rect =
      CanvasConstructor::CreateCanvas(name, platform::RenderMode::ScreenSpaceOverlay, sortingOrder);
  // The pointer is used unchecked, so CreateCanvas must have put a CanvasScaler on this object.
  rect.gameObject().GetComponent<platform::CanvasScaler>()->referenceResolution(
      kReferenceResolution);
  return rect;
}

platform::RectTransform& Stretched(platform::Transform& parent, const std::string& name) {
  platform::GameObject& object = platform::GameObject::Create(name, &parent);
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // Anchors in opposite corners with zero offsets make the rectangle follow each later size change
  // of its parent.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.offsetMin({0, 0});
  rect.offsetMax({0, 0});
  return rect;
}

platform::Image& Panel(platform::Transform& parent, const std::string& name,
                       platform::Color color) {
  platform::Image& image = Stretched(parent, name).gameObject().AddComponent<platform::Image>();
  image.color(color);
  return image;
}

platform::Text& Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize, platform::TextAnchor alignment, platform::Color color) {
  platform::Text& label = Stretched(parent, name).gameObject().AddComponent<platform::Text>();
  label.text(text);
  label.fontSize(fontSize);
  label.alignment(alignment);
  label.color(color);
  // A label often lies over a button's plate; without raycasts it leaves the press to the plate.
  label.raycastTarget(false);
  return label;
}

}  // namespace Kelto::DevMenu::Widgets

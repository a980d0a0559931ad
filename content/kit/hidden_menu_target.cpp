/*
 * Builds one square child of the canvas that carries the developer menu's tap component, and
 * returns its rectangle.
 */
#include "content/kit/hidden_menu_target.h"

#include "devmenu/hidden_information.h"
#include "platform/ui/image.h"

namespace content::kit {

platform::RectTransform& AddHiddenMenuTarget(platform::Transform& canvas, platform::Vec2 anchor,
                                             float side) {
  platform::GameObject& object = platform::GameObject::Create("HiddenInformation", &canvas);
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the square's own corner lies on the canvas corner: for (1,
  // 1) it extends left and down, staying inside.
  rect.pivot(anchor);
  rect.anchoredPosition({0, 0});
  rect.sizeDelta({side, side});
  // Invisible, but a raycast target, so that the taps reach the component.
  object.AddComponent<platform::Image>().color(platform::Color{1, 1, 1, 0});
  object.AddComponent<Kelto::DevMenu::HiddenInformation>();
  return rect;
}

}  // namespace content::kit

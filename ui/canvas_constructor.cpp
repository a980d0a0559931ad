/*
 * Assembles UI object trees in code: root canvases, check boxes, push buttons and an event system
 * holder. The control builders create the outer object first, hang child graphics under it, and
 * add the control last so that it can point at graphics that already exist. Creating a canvas also
 * makes sure there is an event system, which its controls need for input. Box, mark and font sizes
 * derive from the control's height, so they scale together.
 */
#include "ui/canvas_constructor.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Kelto {

void EventSystemHolder::Awake() {
  // The new system becomes the current one; on its end the previous one (if
  // any) is current again.
  system_ = std::make_unique<platform::EventSystem>();
  // "Forced active": the module processes input even without focus.
  system_->enabled(true);
}

// Ends the owned system with the object; a pointer taken from `eventSystem()` must not be used
// afterwards.
void EventSystemHolder::OnDestroy() {
  system_.reset();
}

platform::Canvas& CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                  platform::RenderMode renderMode,
                                                  platform::RectTransform** rect) {
  platform::GameObject& object = platform::GameObject::Create(nameObj);
  platform::RectTransform& own = platform::RectTransform::Of(object);
  auto& canvas = object.AddComponent<platform::Canvas>();
  canvas.renderMode(renderMode);
  object.AddComponent<platform::GraphicRaycaster>();
  auto& scaler = object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.screenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  if (rect) *rect = &own;
  CreateEventSystemIfNotExist();
  return canvas;
}

platform::RectTransform& CanvasConstructor::CreateCanvas(const std::string& nameObj,
                                                         platform::RenderMode renderMode,
                                                         int sortingOrder) {
  platform::RectTransform* rect = nullptr;
  // Passing `&rect` selects the overload above, which fills it whenever it is given, so the
  // dereference below is valid.
  CreateCanvas(nameObj, renderMode, &rect).sortingOrder(sortingOrder);
  return *rect;
}

platform::Toggle& CanvasConstructor::AddToggle(platform::Transform& parent,
                                               const std::string& label, bool isOn,
                                               ActionOf<bool> onValueChanged, platform::Vec2 size) {
  constexpr platform::Color kBox{1, 1, 1, 1};
  constexpr platform::Color kMark{0.16f, 0.1f, 0.05f, 1};
  platform::GameObject& object = platform::GameObject::Create("Toggle " + label, &parent);
  platform::RectTransform::Of(object).sizeDelta(size);
  const float side = size.y;

  platform::GameObject& box = platform::GameObject::Create("Background", &object.transform());
  platform::RectTransform& box_rect = platform::RectTransform::Of(box);
  // Anchors and pivot on the middle of the left edge keep the box flush with the left side, as a
  // square of the full height.
  box_rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  box_rect.pivot({0, 0.5f});
  box_rect.sizeDelta({side, side});
  platform::Image& background = box.AddComponent<platform::Image>();
  background.color(kBox);

  platform::GameObject& mark = platform::GameObject::Create("Checkmark", &box.transform());
  // At the default height of 44 the mark is 26.4 units square inside a box of 44.
  platform::RectTransform::Of(mark).sizeDelta({side * 0.6f, side * 0.6f});
  platform::Image& check = mark.AddComponent<platform::Image>();
  check.color(kMark);
  // The mark lies over the box, so it opts out of raycasts and leaves the tap to the box.
  check.raycastTarget(false);

  platform::GameObject& text = platform::GameObject::Create("Label", &object.transform());
  platform::RectTransform& text_rect = platform::RectTransform::Of(text);
  text_rect.SetAnchors({0, 0}, {1, 1});
  // The label stretches over the row but starts at 1.25 box widths: 55 units for a height of 44,
  // which leaves a gap of 11 after the box.
  text_rect.offsetMin({side * 1.25f, 0});
  text_rect.offsetMax({0, 0});
  platform::Text& caption = text.AddComponent<platform::Text>();
  caption.text(label);
  caption.fontSize(static_cast<int>(side * 0.5f));
  caption.alignment(platform::TextAnchor::MiddleLeft);  // a tap on it switches too

  platform::Toggle& toggle = object.AddComponent<platform::Toggle>();
  toggle.targetGraphic(&background);
  toggle.graphic(&check);
  // Comes after `graphic` is assigned, so the toggle already knows its mark when the starting
  // state is set.
  toggle.SetIsOnWithoutNotify(isOn);
  toggle.onValueChanged += std::move(onValueChanged);
  return toggle;
}

platform::Button& CanvasConstructor::AddButton(platform::Transform& parent,
                                               const std::string& label, Action onClick,
                                               platform::Vec2 size) {
  constexpr platform::Color kPlate{0.93f, 0.93f, 0.9f, 1};
  constexpr platform::Color kInk{0.16f, 0.1f, 0.05f, 1};
  platform::GameObject& object = platform::GameObject::Create("Button " + label, &parent);
  platform::RectTransform::Of(object).sizeDelta(size);
  platform::Image& plate = object.AddComponent<platform::Image>();
  plate.color(kPlate);

  platform::GameObject& text = platform::GameObject::Create("Label", &object.transform());
  platform::RectTransform& text_rect = platform::RectTransform::Of(text);
  text_rect.SetAnchors({0, 0}, {1, 1});
  text_rect.offsetMin({4, 0});
  text_rect.offsetMax({-4, 0});
  platform::Text& caption = text.AddComponent<platform::Text>();
  caption.text(label);
  caption.color(kInk);
  // Half the height, cut to a whole number: 22 for the default 44.
  caption.fontSize(static_cast<int>(size.y * 0.5f));
  caption.alignment(platform::TextAnchor::MiddleCenter);
  // The label covers the plate, so it must let taps through to it.
  caption.raycastTarget(false);

  platform::Button& button = object.AddComponent<platform::Button>();
  button.targetGraphic(&plate);
  button.onClick += std::move(onClick);
  return button;
}

platform::EventSystem& CanvasConstructor::CreateEventSystemIfNotExist() {
  // Checking first keeps repeated canvas creation from adding a second system.
  if (platform::EventSystem* current = platform::EventSystem::Current()) return *current;
  platform::GameObject& object = platform::GameObject::Create(kEventSystemName);
  // The dereference relies on Awake having run inside AddComponent, since that is where the system
  // is made.
  return *object.AddComponent<EventSystemHolder>().eventSystem();
}

}  // namespace Kelto

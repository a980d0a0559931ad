/*
 * Builds the code prompt as a column of rows in code and carries it to a single outcome. The
 * keypad buttons and the field share one text, which Enter compares with the stored password and
 * then clears. A right code raises OnSuccess, while a wrong one takes the same path as Cancel.
 * Once done_ is set, further calls to Enter and CancelGate do nothing.
 */
#include "devmenu/access_gate_window.h"

#include "devmenu/access_code.h"
#include "devmenu/menu_widgets.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas_constructor.h"

namespace Kelto::DevMenu {
namespace {

constexpr platform::Vec2 kAnchorMin{0.2f, 0.25f};
constexpr platform::Vec2 kAnchorMax{0.8f, 0.65f};
constexpr float kSpacing = 10;
constexpr int kPadding = 12;
constexpr int kFontSize = 26;
constexpr platform::Color kPlate{0.16f, 0.1f, 0.05f, 0.85f};
constexpr platform::Color kField{1, 1, 1, 1};
constexpr platform::Color kInk{0.16f, 0.1f, 0.05f, 1};
constexpr platform::Color kHint{0.55f, 0.5f, 0.45f, 1};
constexpr const char* kKeyRows[] = {"12345", "67890"};

// Makes an empty row under `parent`. Callers use the returned layout's transform as the parent of
// their buttons.
platform::HorizontalLayoutGroup& Row(platform::Transform& parent, const std::string& name) {
  platform::GameObject& row = platform::GameObject::Create(name, &parent);
  platform::RectTransform::Of(row);
  auto& layout = row.AddComponent<platform::HorizontalLayoutGroup>();
  layout.spacing(kSpacing);
  layout.childControlWidth(true);
  layout.childControlHeight(true);
  return layout;
}

}  // namespace

AccessGateWindow& AccessGateWindow::Create(std::string password, ActionOf<std::string> onSuccess,
                                           std::string sceneOnCancel, bool destroyWindowOnSuccses) {
  platform::RectTransform& canvas = Widgets::Canvas("AccessGateCanvas", kSortingOrder);
  platform::GameObject& object = platform::GameObject::Create(kObjectName, &canvas.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // With zero offsets the anchors alone set the size: 0.2 to 0.8 is 60% of the canvas width, 0.25
  // to 0.65 is 40% of its height.
  rect.SetAnchors(kAnchorMin, kAnchorMax);
  rect.offsetMin({0, 0});
  rect.offsetMax({0, 0});
  AccessGateWindow& gate = object.AddComponent<AccessGateWindow>();
  gate.password_ = std::move(password);
  gate.OnSuccess += std::move(onSuccess);
  gate.sceneOnCancel = std::move(sceneOnCancel);
  gate.destroyWindowOnSuccses = destroyWindowOnSuccses;
  gate.Build();
  return gate;
}

void AccessGateWindow::Build() {
  platform::Transform& self = transform();
  gameObject().AddComponent<platform::Image>().color(kPlate);
  auto& column = gameObject().AddComponent<platform::VerticalLayoutGroup>();
  column.padding({kPadding, kPadding, kPadding, kPadding});
  column.spacing(kSpacing);
  column.childControlWidth(true);
  column.childControlHeight(true);

  platform::GameObject& field = platform::GameObject::Create("PinInput", &self);
  platform::RectTransform::Of(field);
  field.AddComponent<platform::Image>().color(kField);
  platform::Text& hint = Widgets::Label(field.transform(), "Placeholder", "Code", kFontSize,
                                        platform::TextAnchor::MiddleCenter, kHint);
  platform::Text& shown = Widgets::Label(field.transform(), "Text", "", kFontSize,
                                         platform::TextAnchor::MiddleCenter, kInk);
  auto& input = field.AddComponent<platform::InputField>();
  input.contentType(platform::InputField::ContentType::Pin);
  // Uses the constant of the check itself, so the field and the rule on code length cannot drift
  // apart.
  input.characterLimit(AccessCode::kMaxLength);
  input.textComponent(&shown);
  input.placeholder(&hint);
  input_ = platform::Ref<platform::InputField>(&input);

  // The button actions hold this reference, not a bare `this`, and test it before use, because the
  // window can be destroyed while an action still exists.
  platform::Ref<AccessGateWindow> me(this);
  for (const char* keys : kKeyRows) {
    auto& row = Row(self, std::string("Keys ") + keys);
    // Each string is walked up to its terminating zero, so "12345" gives five buttons, one per
    // character.
    for (const char* k = keys; *k; ++k) {
      const char digit = *k;
      CanvasConstructor::AddButton(row.transform(), std::string(1, digit), [me, digit] {
        if (me) me->AppendDigit(digit);
      });
    }
  }
  auto& actions = Row(self, "Actions");
  CanvasConstructor::AddButton(actions.transform(), "Clear", [me] {
    if (me) me->ClearEntry();
  });
  CanvasConstructor::AddButton(actions.transform(), "Enter", [me] {
    if (me) me->Enter();
  });
  CanvasConstructor::AddButton(actions.transform(), "Cancel", [me] {
    if (me) me->CancelGate();
  });
}

void AccessGateWindow::AppendDigit(char digit) {
  // The view points at the local parameter and is valid only during this call.
  if (input_) input_->AppendText(std::string_view(&digit, 1));
}

void AccessGateWindow::ClearEntry() {
  if (input_) input_->SetTextWithoutNotify({});
}

void AccessGateWindow::Enter() {
  if (done_ || !input_) return;
  const bool right = AccessCode::Matches(input_->text(), password_);
  // The entry is compared first and cleared second; the other order would always compare an empty
  // text.
  ClearEntry();
  if (!right) {
    // done_ must still be false here, otherwise CancelGate would return at once and the window
    // would stay open.
    CancelGate();
    return;
  }
  // Set before the event is raised, so a handler that calls Enter or CancelGate gets no second
  // outcome.
  done_ = true;
  // Raised before the window goes: a destroy is deferred to the end of the frame.
  const std::string scene = sceneOnCancel;
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccess.Invoke(scene);
}

void AccessGateWindow::CancelGate() {
  if (done_) return;
  done_ = true;
  ClearEntry();
  // Without a scene name only the window goes. With one, the scene load is requested and
  // DestroyWindow is not called.
  if (sceneOnCancel.empty()) {
    DestroyWindow();
    return;
  }
  platform::SceneManager::Get().LoadScene(sceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
  // The canvas is the window's own root.
  platform::Transform* root = &transform();
  while (root->parent()) root = root->parent();
  // Destroying the root takes the canvas along; destroying only this object would leave an empty
  // canvas behind.
  platform::Destroy(&root->gameObject());
}

}  // namespace Kelto::DevMenu

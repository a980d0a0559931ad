/*
 * Puts a question card over the scene and runs one of two callbacks, depending on how it ends.
 * OpenParentGate builds the canvas, stores both callbacks on a ParentGateView and wires the digit
 * buttons to Press, the backdrop and the close button to Close. Press feeds digits to the
 * question, and both ways out meet in Finish, which acts once, takes the view down and then calls
 * the matching callback. InstallParentGate hands this to Kelto::ParentGate, through which the
 * parent button asks for it.
 */
#include "content/kit/parent_gate.h"

#include "content/kit/menu_ui.h"
#include "content/kit/parent_page.h"
#include "content/kit/pictures.h"
#include "game/parent/parent_texts.h"
#include "platform/ui/image.h"
#include "ui/ordered_views_manager.h"
#include "ui/parent_gate.h"
#include "ui/pointer_click_base.h"

namespace content::kit {
namespace {

using namespace platform;
namespace pal = palette;

// Above every other canvas of a scene, the parent page included.
constexpr int kGateCanvasOrder = 900;
constexpr Color kDim{0.17f, 0.24f, 0.42f, 0.7f};
// Canvas units of the 1920x1080 reference.
constexpr Vec2 kBodySize{1500, 780};
constexpr float kDigitButton = 150;
// A step of 190 with buttons of 150 leaves 40 units between neighbours.
constexpr float kDigitStep = 190;
constexpr float kCloseButton = 120;

Look Soft(Color fill, float outline = 6, float shadow = 10) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

// With the anchors on opposite corners, a zero sizeDelta means exactly the parent's size, whatever
// the screen.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
}

}  // namespace

Text& Label(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
            const std::string& text, int fontSize, Color color, bool bold, TextAnchor align) {
  RectTransform& rt = AnchoredRect(name, parent, anchor, position, size);
  auto& t = rt.gameObject().AddComponent<Text>();
  t.text(text);
  t.fontSize(fontSize);
  t.bold(bold);
  t.color(color);
  t.alignment(align);
  // Captions lie over buttons, so the text must not take the tap meant for the button beneath it.
  t.raycastTarget(false);
  return t;
}

Button& PillButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 position,
                   Vec2 size, Color fill, const std::string& caption, int fontSize,
                   Color textColor) {
  RectTransform& rt = AnchoredRect(name, parent, anchor, position, size);
  Image& face = AddPicture(rt, Panel(size.y * 0.4f, Soft(fill, 5, 6)));
  face.type(Image::Type::Sliced);
  auto& button = rt.gameObject().AddComponent<Button>();
  button.targetGraphic(&face);
  Text& text = Label("Caption", rt.transform(), {0.5f, 0.5f}, {0, 0}, size, caption, fontSize,
                     textColor, true);
  RectTransform::Of(text.gameObject()).pivot({0.5f, 0.5f});
  return button;
}

void ParentGateView::OnEnable() {
  Kelto::OrderedViewsManager::AddView(this, Kelto::OrderedViewsManager::GetNextOrder());
}

// May run for a view that Finish has already removed; it also covers a canvas that is disabled
// without Finish.
void ParentGateView::OnDisable() {
  Kelto::OrderedViewsManager::RemoveView(this);
}

// Switches the two children and leaves the canvas active, since disabling that would run OnDisable
// and drop the view from the manager. The refs are empty until OpenParentGate has filled them,
// hence the tests.
void ParentGateView::OnVisibilityChanged(bool visible) {
  if (blocker) blocker->SetActive(visible);
  if (body) body->SetActive(visible);
}

void ParentGateView::Press(int digit) {
  // The buttons can outlast Finish until the object is really destroyed, so late digits are
  // dropped here.
  if (finished_) return;
  using Answer = Game::Parent::GateQuestion::Answer;
  switch (question.Press(digit)) {
    case Answer::Going:
      break;
    case Answer::Passed:
      Finish(true);
      break;
    case Answer::Missed:
      // The digits are read from the question again, so the card shows the ones it expects now.
      if (instruction) instruction->text(Game::Parent::GateInstruction(question.digits()));
      if (note) note->text(Game::Parent::ParentText("gate_again"));
      break;
    case Answer::Closed:
      Finish(false);
      break;
  }
}

void ParentGateView::Finish(bool passed) {
  if (finished_) return;
  finished_ = true;
  // The callback moves to a local because both members are cleared next, and it runs last: by then
  // the gate is off the manager, so the callback can open a view of its own.
  Kelto::Action next = passed ? on_passed : on_closed;
  on_passed = on_closed = nullptr;
  Kelto::OrderedViewsManager::RemoveView(this);
  Destroy(&gameObject());
  if (next) next();
}

ParentGateView& OpenParentGate(Kelto::Action on_passed, Kelto::Action on_closed) {
  GameObject& canvas = MakeOverlayCanvas("ParentGate", kGateCanvasOrder);
  auto& view = canvas.AddComponent<ParentGateView>();
  view.on_passed = std::move(on_passed);
  view.on_closed = std::move(on_closed);
  // The handlers below hold this Ref and test it, so a tap after the view is gone does nothing.
  const Ref<ParentGateView> self(&view);

  GameObject& blocker = GameObject::Create("Blocker", &canvas.transform());
  Stretch(RectTransform::Of(blocker));
  blocker.AddComponent<Image>().color(kDim);
  blocker.AddComponent<Kelto::Linker::PointerClickHandler>().click +=
      [self](const PointerEventData&) {
        if (self) self->Close();
      };
  view.blocker = &blocker;

  // Created after the blocker, so the card lies over it.
  RectTransform& body = AnchoredRect("Body", canvas.transform(), {0.5f, 0.5f}, {0, 0}, kBodySize);
  body.pivot({0.5f, 0.5f});
  AddPicture(body, Panel(40, Soft(pal::kCream, 8)), Color::White()).type(Image::Type::Sliced);
  view.body = &body.gameObject();

  using Game::Parent::ParentText;
  Label("Title", body.transform(), {0.5f, 1}, {0, -40}, {900, 70}, ParentText("gate_title"), 50,
        pal::kWoodDark, true);
  view.instruction =
      &Label("Instruction", body.transform(), {0.5f, 1}, {0, -135}, {1440, 90},
             Game::Parent::GateInstruction(view.question.digits()), 50, pal::kOutline, true);
  // Empty until the first miss, when Press fills it.
  view.note = &Label("Note", body.transform(), {0.5f, 1}, {0, -220}, {1320, 60}, "", 40, pal::kRed);

  RectTransform& pad =
      AnchoredRect("Pad", body.transform(), {0.5f, 0}, {0, 60}, {5 * kDigitStep, 2 * kDigitStep});
  pad.pivot({0.5f, 0});
  // A phone's layout: 1 to 5 over 6 to 9 and 0.
  for (int i = 0; i < 10; ++i) {
    // Maps 0 to 8 onto the digits 1 to 9, and 9 onto 0.
    const int digit = (i + 1) % 10;
    // Columns are centred on the pad: x runs from -380 to 380. The upper row's centre is at y 285,
    // the lower one's at 95.
    const float x = (static_cast<float>(i % 5) - 2) * kDigitStep;
    const float y = i < 5 ? kDigitStep * 1.5f : kDigitStep * 0.5f;
    RoundButton b =
        MakeRoundButton("Digit" + std::to_string(digit), pad.transform(), {0.5f, 0}, {x, y},
                        kDigitButton, i < 5 ? pal::kTeal : pal::kViolet, nullptr);
    // The positions above are centres, so the pivot has to be the middle and not the pad's bottom
    // anchor.
    b.rect->pivot({0.5f, 0.5f});
    Text& numeral =
        Label("Numeral", b.rect->transform(), {0.5f, 0.5f}, {0, 0}, {kDigitButton, kDigitButton},
              std::to_string(digit), 72, Color::White(), true);
    numeral.outlineColor(pal::kOutline);
    numeral.outlineWidth(3);
    RectTransform::Of(numeral.gameObject()).pivot({0.5f, 0.5f});
    b.button->onClick += [self, digit] {
      if (self) self->Press(digit);
    };
  }

  RoundButton close = MakeRoundButton("Close", body.transform(), {1, 1}, {-20, -20}, kCloseButton,
                                      pal::kRed, CloseIcon());
  close.button->onClick += [self] {
    if (self) self->Close();
  };
  return view;
}

void InstallParentGate() {
  Kelto::ParentGate::SetPresenter([](Kelto::Action on_passed, Kelto::Action on_closed) {
    OpenParentGate(std::move(on_passed), std::move(on_closed));
  });
}

RectTransform& MakeParentButton(Transform& parent, Vec2 anchor, Vec2 position, float diameter) {
  RoundButton b = MakeRoundButton("ParentButton", parent, anchor, position, diameter, pal::kCream,
                                  ParentIcon(), 0.66f);
  // The page is opened from the passed callback alone, so closing the gate leads nowhere.
  b.button->onClick += [] { Kelto::ParentGate::Ask([] { OpenParentPage(); }); };
  return *b.rect;
}

}  // namespace content::kit

// The parent gate on screen and the parent button that leads to the page.
//
//   ParentGate            overlay canvas above everything, ParentGateView
//     Blocker             dims the scene; a tap closes the gate unanswered
//     Body                the card
//       Title, Instruction ("Tap seven, then two, then nine"), Note, Close
//       Pad               Digit0 ... Digit9
//
// InstallParentGate makes this the gate of Kelto::ParentGate for the run.
// The gate is an ordered view: a view above it (an advertisement) hides it
// until it is the top again.
#pragma once

#include <string>

#include "core/action.h"
#include "game/parent/gate_question.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/i_ordered_view.h"

namespace content::kit {

class ParentGateView : public platform::Component, public Kelto::IOrderedView {
 public:
  Game::Parent::GateQuestion question;
  Kelto::Action on_passed;
  Kelto::Action on_closed;
  platform::Ref<platform::Text> instruction;
  platform::Ref<platform::Text> note;
  platform::Ref<platform::GameObject> blocker;
  platform::Ref<platform::GameObject> body;

  void OnEnable() override;
  void OnDisable() override;
  void OnVisibilityChanged(bool visible) override;

  void Press(int digit);
  // Closes without the guarded action.
  void Close() { Finish(false); }

 private:
  void Finish(bool passed);
  bool finished_ = false;
};

// Opens the gate over the active scene.
ParentGateView& OpenParentGate(Kelto::Action on_passed, Kelto::Action on_closed);
// Makes OpenParentGate the run's Kelto::ParentGate.
void InstallParentGate();

// A text of the kit's look under `parent`, anchored and pivoted at `anchor`.
platform::Text& Label(const std::string& name, platform::Transform& parent, platform::Vec2 anchor,
                      platform::Vec2 position, platform::Vec2 size, const std::string& text,
                      int fontSize, platform::Color color, bool bold = false,
                      platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A rounded button with a caption: `Button` on the object named `name`.
platform::Button& PillButton(const std::string& name, platform::Transform& parent,
                             platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                             platform::Color fill, const std::string& caption, int fontSize,
                             platform::Color textColor);

// The small parent button ("ParentButton": a grown-up and a child) at
// `position` from `anchor`; a tap asks the gate, then opens the parent page.
platform::RectTransform& MakeParentButton(platform::Transform& parent, platform::Vec2 anchor,
                                          platform::Vec2 position, float diameter);

}  // namespace content::kit

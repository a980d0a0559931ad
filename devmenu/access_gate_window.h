// The access window of the developer menu: a masked PIN field, a keypad for
// touch screens (the field also takes typed digits once selected), and the
// buttons "Enter" and "Cancel".
//
// "Enter" with the right code destroys the window (when so set) and raises
// `OnSuccess` with `sceneOnCancel`. A wrong code closes the gate as "Cancel"
// does, without a message: each new try needs the tap series again. The
// entry is cleared at every "Enter", so the code does not stay on screen.
#pragma once

#include <string>

#include "core/action.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"

namespace platform {
class InputField;
}

namespace Kelto::DevMenu {

class AccessGateWindow : public platform::Component {
 public:
  static constexpr int kSortingOrder = -500;
  static constexpr platform::Vec2 kReferenceResolution{700, 700};
  static constexpr const char* kObjectName = "AccessGate";

  // A new window on its own canvas in the active scene.
  static AccessGateWindow& Create(std::string password, ActionOf<std::string> onSuccess,
                                  std::string sceneOnCancel = {},
                                  bool destroyWindowOnSuccses = true);

  platform::Event<std::string> OnSuccess;
  // Loaded directly by name on cancel; empty: the window only closes.
  std::string sceneOnCancel;
  bool destroyWindowOnSuccses = true;

  void Enter();
  void CancelGate();
  void DestroyWindow();

  // The keypad's keys.
  void AppendDigit(char digit);
  void ClearEntry();
  platform::InputField* input() const { return input_.get(); }

 private:
  void Build();

  std::string password_;
  platform::Ref<platform::InputField> input_;
  bool done_ = false;
};

}  // namespace Kelto::DevMenu

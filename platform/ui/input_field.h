// A one-line text entry.
//
// A press selects the field and starts editing; while editing, the frame's
// typed text (`Input::inputString`) is appended character by character
// through the content type's filter and the character limit, Backspace
// removes the last character, Return ends the edit. Losing the selection
// ends the edit too. `text(v)` and `SetTextWithoutNotify` apply the same
// filter and limit to what code sets.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/ui/selectable.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  // IntegerNumber: digits with one leading '-'; DecimalNumber: also one '.';
  // Alphanumeric: ASCII letters and digits; Pin: digits only, shown masked;
  // Password: anything, shown masked; Standard: anything but line breaks.
  enum class ContentType : uint8_t {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Pin,
    Password
  };

  Event<std::string> onValueChanged;
  // The text when an edit ends (Return, deselection, DeactivateInputField).
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void text(std::string value) { SetText(std::move(value), true); }
  void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
  // In characters (code points); 0: unlimited. Shortens the current text.
  int characterLimit() const { return character_limit_; }
  void characterLimit(int n);
  ContentType contentType() const { return content_type_; }
  void contentType(ContentType t);
  char asteriskChar() const { return asterisk_; }
  void asteriskChar(char c) { asterisk_ = c; }
  // The label that shows the text, and the graphic shown while it is empty.
  Ref<Text> textComponent() const { return text_component_; }
  void textComponent(Ref<Text> t);
  Ref<Graphic> placeholder() const { return placeholder_; }
  void placeholder(Ref<Graphic> g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // What the label shows (masked for Pin and Password).
  std::string displayText() const;

  // Feeds typed text as if it came from the keyboard (used by Update).
  void AppendText(std::string_view utf8);
  void Backspace();

  void OnPointerClick(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetText(std::string value, bool notify);
  bool Accepts(const std::string& current, uint32_t code_point) const;
  std::string Filter(std::string_view value) const;
  void Show();

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  char asterisk_ = '*';
  Ref<Text> text_component_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace platform

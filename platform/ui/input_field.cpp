/*
 * Holds the edited text and keeps it within the content type and character limit. Typed text,
 * Backspace and values set by code all end in SetText, which filters the whole string, stores it,
 * refreshes the label and placeholder, and then notifies. Focus is separate: a click or selection
 * starts an edit, while Return, deselection or disabling ends it and reports the text once.
 */
#include "platform/ui/input_field.h"

#include "platform/device/input.h"
#include "platform/object/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace platform {

namespace {
// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes decode as
// themselves so that nothing loops.
uint32_t Next(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  // The shift leaves just the payload bits of the lead byte: C3 A9 gives 3, then (3 << 6) | 0x29 =
  // 0xE9.
  uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
  for (int k = 0; k < extra && i < s.size(); ++k) {
    unsigned char n = static_cast<unsigned char>(s[i]);
    // The unexpected byte is not consumed; the next call starts with it.
    if ((n & 0xC0) != 0x80) break;
    cp = (cp << 6) | (n & 0x3F);
    ++i;
  }
  return cp;
}
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    Next(s, i);
    ++n;
  }
  return n;
}
bool IsDigit(uint32_t c) {
  return c >= '0' && c <= '9';
}
}  // namespace

bool InputField::Accepts(const std::string& current, uint32_t c) const {
  if (c == '\n' || c == '\r') return false;
  switch (content_type_) {
    case ContentType::Standard:
    case ContentType::Password:
      return c >= 0x20 || c == '\t';
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::IntegerNumber:
      // Filter passes the text accepted so far as `current`, so a minus counts only in front:
      // "1-2" becomes "12".
      return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return false;
}

std::string InputField::Filter(std::string_view value) const {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < value.size();) {
    size_t start = i;
    uint32_t cp = Next(value, i);
    // Only accepted characters are counted: "12a3" as IntegerNumber with limit 3 still yields
    // "123".
    if (character_limit_ > 0 && count >= static_cast<size_t>(character_limit_)) break;
    if (!Accepts(out, cp)) continue;
    out.append(value.substr(start, i - start));
    ++count;
  }
  return out;
}

void InputField::SetText(std::string value, bool notify) {
  std::string next = Filter(value);
  // A refused character leaves the text equal, so listeners hear nothing.
  if (next == text_) return;
  text_ = std::move(next);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::characterLimit(int n) {
  character_limit_ = n < 0 ? 0 : n;
  SetText(text_, true);
}

void InputField::contentType(ContentType t) {
  content_type_ = t;
  SetText(text_, true);
}

void InputField::textComponent(Ref<Text> t) {
  text_component_ = t;
  Show();
}

void InputField::placeholder(Ref<Graphic> g) {
  placeholder_ = g;
  Show();
}

std::string InputField::displayText() const {
  if (content_type_ == ContentType::Pin || content_type_ == ContentType::Password)
    return std::string(CodePoints(text_), asterisk_);
  return text_;
}

void InputField::Show() {
  if (Text* t = text_component_.get()) t->text(displayText());
  if (Graphic* p = placeholder_.get()) p->enabled(text_.empty());
}

void InputField::AppendText(std::string_view utf8) {
  if (utf8.empty()) return;
  SetText(text_ + std::string(utf8), true);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Starts at the last byte and steps back over continuation bytes to the lead byte, so a
  // multi-byte character goes as a whole.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  SetText(text_.substr(0, end), true);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  // Return ends the edit and then deselects, which comes back here through OnDeselect; this check
  // keeps onEndEdit from running twice.
  if (!focused_) return;
  // Cleared before the event, so a listener already sees the field as unfocused.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    // An onEndEdit listener may have selected another object by now; that selection is left alone.
    if (EventSystem* es = EventSystem::Current();
        es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
    return;
  }
  // Backspace runs first, so it removes a character from before this frame, not one typed in it.
  if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
  AppendText(Input::inputString());
}

}  // namespace platform

/*
 * Sizes a label by counting: the width comes from the longest line of the text without markup, the
 * height from the newlines in the raw text.
 */
#include "platform/ui/text.h"

#include <algorithm>

namespace platform {

namespace {
bool IsContinuation(unsigned char c) {
  // UTF-8 bytes of the form 10xxxxxx continue a character, so a two-byte letter is counted once.
  return (c & 0xC0) == 0x80;
}
}  // namespace

std::string Text::visibleText() const {
  if (!rich_text_) return text_;
  std::string out;
  out.reserve(text_.size());
  for (size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '<') {
      size_t close = text_.find('>', i);
      // Only a well-formed tag is markup; a lone '<' is text.
      if (close != std::string::npos && close > i + 1) {
        i = close;
        continue;
      }
    }
    out += text_[i];
  }
  return out;
}

int Text::lineCount() const {
  if (text_.empty()) return 0;
  return 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
}

float Text::preferredWidth() const {
  std::string shown = visibleText();
  int longest = 0, current = 0;
  for (unsigned char c : shown) {
    if (c == '\n') {
      longest = std::max(longest, current);
      current = 0;
    } else if (!IsContinuation(c)) {
      ++current;
    }
  }
  // The last line has no newline to close it. At size 14, "ab" above "cde" gives 3 * 14 * 0.5 =
  // 21.
  longest = std::max(longest, current);
  return longest * font_size_ * 0.5f;
}

float Text::preferredHeight() const {
  return lineCount() * font_size_ * line_spacing_;
}

}  // namespace platform

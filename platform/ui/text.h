// A label on a canvas. Headless there are no glyphs: preferred sizes are a
// rough estimate (half the font size per character, one font size per line)
// that layout and fitters use until a real font back end measures.
// The settings measured (text, size, rich text, line spacing) mark the layout
// when they change.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void text(std::string value) { UiLayout::Set(text_, std::move(value)); }
  // A font is named; the back end resolves names.
  const std::string& font() const { return font_; }
  void font(std::string name) { font_ = std::move(name); }
  int fontSize() const { return font_size_; }
  void fontSize(int size) { UiLayout::Set(font_size_, size < 0 ? 0 : size); }
  TextAnchor alignment() const { return alignment_; }
  void alignment(TextAnchor a) { alignment_ = a; }
  bool bold() const { return bold_; }
  void bold(bool v) { bold_ = v; }
  bool italic() const { return italic_; }
  void italic(bool v) { italic_ = v; }
  // Markup such as <b>..</b> and <color=..> is interpreted (and not measured).
  bool supportRichText() const { return rich_text_; }
  void supportRichText(bool v) { UiLayout::Set(rich_text_, v); }
  float lineSpacing() const { return line_spacing_; }
  void lineSpacing(float v) { UiLayout::Set(line_spacing_, v); }
  // Outline effect; width 0 draws none.
  Color outlineColor() const { return outline_color_; }
  void outlineColor(Color c) { outline_color_ = c; }
  float outlineWidth() const { return outline_width_; }
  void outlineWidth(float w) { outline_width_ = w < 0 ? 0 : w; }

  // The text without markup (when rich text is on).
  std::string visibleText() const;
  int lineCount() const;
  float preferredWidth() const;
  float preferredHeight() const;

 private:
  std::string text_;
  std::string font_ = "Arial";
  int font_size_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
  bool italic_ = false;
  bool rich_text_ = true;
  float line_spacing_ = 1;
  Color outline_color_ = Color::Black();
  float outline_width_ = 0;
};

}  // namespace platform

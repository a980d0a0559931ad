// A text resource: the settings asset, text tables, any file read as bytes.
//
// Immutable once made; shared by everyone who loaded it (the cache keeps one
// copy per path). `bytes()` views the same storage as `text()`.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  // The last part of the resource path ("English" for "LanguageText/Text/English").
  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(text_.data()), text_.size()};
  }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace platform

// The words of the voice lines, for captions.
//
// The build writes each language's voice table (content/voices) as the text
// resource "Captions/<Language>": one "clip name<TAB>words" a line, blank
// lines and lines starting with '#' skipped. Here a line without a tab or
// without words is no caption rather than an error: a caption missing is
// better than a game that stops. Clip names fold ASCII case, as the clips do.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/language.h"

namespace platform {
class TextAsset;
}

namespace Game::Captions {

class CaptionTexts {
 public:
  static constexpr std::string_view resource_folder = "Captions/";

  static CaptionTexts Parse(std::string_view text);
  // The table of the loaded language; empty when the build has none. Read
  // again when the language or the resource changes.
  static const CaptionTexts& Current();
  static const CaptionTexts& For(Kelto::Language language);

  // The words of `clip`, null when it has none.
  const std::string* Find(std::string_view clip) const;
  size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, std::string> texts_;  // by lower-case clip
};

}  // namespace Game::Captions

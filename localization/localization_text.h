// A language's text table: key-text pairs in file order, and its three
// serialised forms.
//
//   JSON:  {"data": [{"key": "play_btn", "text": "Play"}, ...]}
//   XML:   <LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>
//   CSV:   a "Keys" column and one column per language (CSVReader), format
//          `Obsolete`, read with the language's member name as column.
//
// Lookup is exact and case-sensitive; the first entry of a key wins. A key
// that cannot be resolved gives "####".
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/kelto_settings.h"
#include "core/language.h"

namespace Kelto::Localization {

class LocalizationManager;

// Thrown by TryParse for a malformed document or table.
class TextParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LocalTextData {
  // Unset when the document leaves the member out.
  std::optional<std::string> key;
  std::optional<std::string> text;

  bool operator==(const LocalTextData&) const = default;
};

class LocalizationText {
 public:
  static constexpr std::string_view empty = "####";

  std::vector<LocalTextData> data;

  // The language the table was loaded for; set by the localization module.
  Language loaded_lang() const { return loaded_lang_; }

  // The text of the first entry with `key` (an unset text reads as empty).
  // Not found: `defVal` when it is not empty, else the error line
  // "Text with key '<key>'  does not exist ." and "####".
  std::string operator[](std::string_view key) const { return Get(key, ""); }
  std::string Get(std::string_view key, std::string_view defVal) const;
  // The text of the first entry with `key`, silently; false when none.
  bool TryGet(std::string_view key, std::string& text) const;

  // Parses `content` in `format`: true with a table, false with none for a
  // format that holds no table or, in the comma-separated form, a header
  // without the `lang_key` column. Throws TextParseError for a malformed
  // document, an empty comma-separated table or a row lacking a column.
  static bool TryParse(std::string_view content, TextFormat format,
                       std::shared_ptr<LocalizationText>& result, std::string_view lang_key = "");

  // The JSON form of the table (what TryParse reads back).
  std::string ToJson() const;
  std::string ToXml() const;

 private:
  friend class LocalizationManager;
  Language loaded_lang_ = Language::None;
};

}  // namespace Kelto::Localization

// LocalizationText::TryParse in every format over any bytes: a result or a
// TextParseError, nothing else; a parsed JSON or XML table survives a round
// trip through its own form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "localization/localization_text.h"

namespace {

using Kelto::TextFormat;
using Kelto::Localization::LocalizationText;
using Kelto::Localization::TextParseError;

void Check(std::string_view text, TextFormat format) {
  std::shared_ptr<LocalizationText> table;
  bool ok = false;
  try {
    ok = LocalizationText::TryParse(text, format, table, "English");
  } catch (const TextParseError&) {
    return;
  }
  if (ok != static_cast<bool>(table)) std::abort();
  if (!ok) return;
  std::string found;
  (void)table->TryGet("key", found);
  (void)table->Get("key", "default");
  const bool json = format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
  const bool xml = format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
  if (!json && !xml) return;
  std::shared_ptr<LocalizationText> again;
  try {
    LocalizationText::TryParse(json ? table->ToJson() : table->ToXml(), format, again);
  } catch (const TextParseError&) {
    // JSON with invalid UTF-8 is written with replacements, XML with
    // control characters cannot be written back: not a round trip.
    return;
  }
  if (!again || again->data.size() != table->data.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the format, so one corpus drives all of them.
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto format = static_cast<TextFormat>(data[0] % 7);
  Check(text, format);
  return 0;
}

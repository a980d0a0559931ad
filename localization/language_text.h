// LanguageText: a text component's text by a key chosen from a fixed list
// (see language_text_key.h for the family of components).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/language.h"
#include "platform/object/component.h"

namespace Kelto::Localization {

enum class AliasNames : int32_t {
  play_btn = 0,
};
// The member name, which is the key; empty for a value that is no member.
std::string_view ToString(AliasNames alias);
std::optional<AliasNames> ParseAliasNames(std::string_view name);

class LanguageText : public platform::Component {
 public:
  AliasNames alias = AliasNames::play_btn;

  void OnEnable() override;
  void OnDisable() override;

  // The alias's text, "####" when the table lacks it. Nothing without a
  // text component.
  void Refresh(Language any_lang = Language::None);
};

}  // namespace Kelto::Localization

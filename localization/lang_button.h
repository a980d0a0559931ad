// LangButton: the language button, showing the current language's flag and,
// optionally, the language's own name; and the authoring command that lays
// out one toggle per flag (see language_text_key.h for the family).
//
// Flags are the sprites of `lang_array`, each named after a `Language`
// member (case ignored). `lang_icons` maps a language to its sprite's index
// and keeps the order in which languages were first met: the toggles are
// laid out in that order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/language.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Kelto::Localization {

class LangButton : public platform::Component {
 public:
  // Language -> index into lang_array, in order of first appearance.
  std::vector<std::pair<Language, int>> lang_icons;
  platform::Ref<platform::Image> img;
  std::vector<platform::SpritePtr> lang_array;
  // Hidden when the build offers one language or none.
  platform::Ref<platform::GameObject> parentSettings;
  platform::Ref<platform::Transform> toggles_parrent;
  // Resource path of the object template of one language toggle.
  std::string toggle_template;
  platform::Ref<platform::Text> language_text;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the flag of `lang` (when there is one) and its label.
  void SetSprite(Language lang);
  // The flag, or null with the error "Language icon not found for name: ".
  platform::SpritePtr GetLangSprite(Language lang) const;
  platform::Ref<platform::Image> GetButtonImage() const { return img; }
  // The language's own name ("Язык: Русский"); "Language: <member>" for
  // languages without one.
  static std::string GetLangText(Language lang);

  // Authoring: replaces every child of toggles_parrent by one toggle made
  // from toggle_template per flag, named after the language, showing the
  // flag, selecting the language, in the parent's toggle group. Needs both
  // fields; builds the flag map when it is empty.
  void SpawnToggles();

  // Builds lang_icons from lang_array (bad names are logged and skipped).
  void BuildIcons();

 private:
  const int* IconIndex(Language lang) const;
};

}  // namespace Kelto::Localization

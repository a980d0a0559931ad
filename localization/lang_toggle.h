// LangToggle: a toggle that selects one offered language; a toggle of a
// language the build does not offer switches its object off when created
// (see language_text_key.h for the family of components).
#pragma once

#include "core/language.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/toggle.h"

namespace Kelto::Localization {

class LangToggle : public platform::Component {
 public:
  Language lang = Language::None;

  // Created: an offered language takes the toggle on the same object, is
  // switched on when it is the current language, and listens to it.
  void Awake() override;
  void OnDestroy() override;

  platform::Ref<platform::Toggle> toggle() const { return toggle_; }

 private:
  // Switched on by the player: the language is requested (a request for the
  // loaded language does nothing). Switching off does nothing.
  void OnValueChanged(bool on);

  platform::Ref<platform::Toggle> toggle_;
};

}  // namespace Kelto::Localization

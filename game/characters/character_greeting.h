// CharacterGreeting: a character who answers a tap. On the touch target of a
// character (its collider), a touch-down makes the character wave and say
// `line`, unless the character is already speaking: a child tapping again
// and again hears the greeting through, never over itself.
#pragma once

#include <string>

#include "game/characters/brumo_family_character_model.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game::Characters {

class CharacterGreeting : public platform::Component {
 public:
  platform::Ref<BrumoFamilyCharacterModel> model;
  std::string line;

  void OnTouchDown() override;
};

}  // namespace Game::Characters

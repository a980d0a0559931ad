// A scene's handle on its characters, on the scene manager's object. Every
// field is set by the scene; a character the scene does not show stays empty.
#pragma once

#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/grandmother_character_model.h"
#include "game/characters/mother_character_model.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game::Characters {

class BrumoCharactersManager : public platform::Component {
 public:
  platform::Ref<BrumoCharacterModel> BrumoModel;
  platform::Ref<DadeduCharacterModel> DadeduModel;
  platform::Ref<GrandmotherCharacterModel> GrandmotherModel;
  // Named after its type, as the scenes know it.
  platform::Ref<Game::Characters::MotherCharacterModel> MotherCharacterModel;
};

}  // namespace Game::Characters

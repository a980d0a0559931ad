// Mother: the base model.
#pragma once

#include "game/characters/brumo_family_character_model.h"

namespace Game::Characters {

class MotherCharacterModel : public BrumoFamilyCharacterModel {};

}  // namespace Game::Characters

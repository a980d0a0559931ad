// Grandmother: the base model; her scenes seat her (IdleSit, TalkSit).
#pragma once

#include "game/characters/brumo_family_character_model.h"

namespace Game::Characters {

class GrandmotherCharacterModel : public BrumoFamilyCharacterModel {};

}  // namespace Game::Characters

// The levels of the hidden-object scene and its item database.
//
// Scrolling levels (ids 1 to 3): long walls of the family's house, the attic,
// the kitchen and the playroom, each with several tasks over its six kinds of
// items. Static levels (ids 1 to 3): one room each, the pantry, the bedroom and
// the living room, with one kind of item to collect in 20 s.
#pragma once

#include <vector>

#include "content/kit/ho_furniture.h"
#include "game/hidden_objects/ho_level_template.h"
#include "game/hidden_objects/ho_template.h"

namespace content {

std::vector<Game::HOLevelTemplate> HOScrollLevels();
std::vector<Game::HOLevelTemplate> HOStaticLevels();
// The look of a level's room (for the pictures on the map's panel).
kit::ho::RoomStyle HORoomStyle(bool scroll, int id);

// One template per kind of item (the level takes the first of a kind), each
// kind in the size class that suits it: fruit and keys small, toys and pots
// medium, ships, horses, rockets and the like large.
std::vector<Game::HOTemplate> HOGameDatabase();

}  // namespace content

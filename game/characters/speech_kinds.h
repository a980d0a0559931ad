// Which voice lines tell the child what to do. Praise, cheers and Dadedu's
// reactions are not instructions: "say it again" never replays them.
#pragma once

#include <string_view>

namespace Game::Speeches {

// False for the joy and filler lines of the speech tables (any case).
bool IsInstruction(std::string_view clip);

}  // namespace Game::Speeches

// Per-group configuration (the settings asset's `audio_groups`) lives in
// core/kelto_settings.h as `AudioGroupSettings`; this adds the group names.
#pragma once

#include <string>

#include "core/kelto_settings.h"

namespace Kelto {

// "FX", "VOICE", "MUSIC" for 0..2; "Id " and the index in decimal otherwise.
std::string GetDefaultNameGroup(int index);

// Marks an integer field that holds a group index; no run-time behaviour.
struct AudioGroupIndexAttribute {};

}  // namespace Kelto

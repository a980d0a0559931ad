/*
 * Maps group indices and enum values to names, and names back by trying each listed value against
 * the same naming function.
 */
#include "audio/stream_group.h"

#include "audio/audio_group_settings.h"

namespace Kelto {

std::string GetDefaultNameGroup(int index) {
  switch (index) {
    case AudioGroupSettings::FX:
      return "FX";
    case AudioGroupSettings::VOICE:
      return "VOICE";
    case AudioGroupSettings::MUSIC:
      return "MUSIC";
    default:
      // Other indices still get a name: 7 gives "Id 7".
      return "Id " + std::to_string(index);
  }
}

namespace Audio {

std::string_view ToString(StreamGroup group) {
  switch (group) {
    case StreamGroup::FX:
      return "FX";
    case StreamGroup::VOICE:
      return "VOICE";
    case StreamGroup::MUSIC:
      return "MUSIC";
  }
  return {};
}

std::optional<StreamGroup> ParseStreamGroup(std::string_view name) {
  for (StreamGroup g : EnumValues(StreamGroup{})) {
    if (ToString(g) == name) return g;
  }
  // Matching is exact, so "voice" ends here while "VOICE" does not.
  return std::nullopt;
}

}  // namespace Audio
}  // namespace Kelto

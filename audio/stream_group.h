// The stream groups the game addresses by index: effects, voices, music.
// The numbers are the group indices of AudioGroupSettings (FX, VOICE, MUSIC).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelto::Audio {

enum class StreamGroup : int32_t {
  FX = 0,
  VOICE = 1,
  MUSIC = 2,
};

std::string_view ToString(StreamGroup group);
std::optional<StreamGroup> ParseStreamGroup(std::string_view name);
constexpr std::array<StreamGroup, 3> EnumValues(StreamGroup) {
  return {StreamGroup::FX, StreamGroup::VOICE, StreamGroup::MUSIC};
}

}  // namespace Kelto::Audio

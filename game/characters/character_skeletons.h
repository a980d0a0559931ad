// The shared skeleton data of the family's characters, read once per
// character from the resources ("Skeletons/<name>", JSON; see
// platform/skeleton/skeleton_data.h) and kept for the run. Every model of a
// character shares one data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/skeleton_data.h"

namespace Game::Characters {

class CharacterSkeletons {
 public:
  static constexpr std::string_view kFolder = "Skeletons/";
  static constexpr std::string_view Brumo = "Brumo";
  static constexpr std::string_view Dadedu = "Dadedu";
  static constexpr std::string_view Mother = "Mother";
  static constexpr std::string_view Grandmother = "Grandmother";

  // The data of `character`; null (after the loader's error line) when it
  // is missing or malformed. A failure is not cached, so a later mount or
  // registration can still provide it.
  static std::shared_ptr<const platform::SkeletonData> Get(std::string_view character);
  // Forgets every cached data (tests that swap resources).
  static void Reset();
};

}  // namespace Game::Characters

// What a scene offer answers when the loader asks it between two scenes.
#pragma once

#include <cstdint>
#include <string_view>

namespace Kelto::SceneManagement {

enum class OfferReply : uint8_t {
  Skipped = 0,      // nothing shown
  ShownNoAds = 1,   // the offer redirected the transition to its own scene
  ShowWithAds = 2,  // a full-screen advertisement is showing; the transition waits for it
};

std::string_view ToString(OfferReply reply);

}  // namespace Kelto::SceneManagement

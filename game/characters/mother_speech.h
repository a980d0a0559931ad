// Mother's voice clip names ("m-" and a number).
#pragma once

#include <string>

namespace Game::Speeches {

class MotherSpeech {
 public:
  static inline const std::string OhMyFavoriteToy = "m-1";
};

}  // namespace Game::Speeches

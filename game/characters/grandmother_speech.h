// Grandmother's voice clip names (she shares the "n-" prefix with the narrator).
#pragma once

#include <string>

namespace Game::Speeches {

class GrandmotherSpeech {
 public:
  static inline const std::string WhenYourMotherGotOlder = "n-1";
  static inline const std::string NoNeedToBeSad = "n-2";
};

}  // namespace Game::Speeches

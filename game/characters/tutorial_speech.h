// The narrator's voice clip names of the introduction.
#pragma once

#include <string>

namespace Game::Speeches {

class TutorialSpeech {
 public:
  static inline const std::string TuvaAndGiWereAtGrandmother = "n-3";
};

}  // namespace Game::Speeches

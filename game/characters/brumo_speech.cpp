/*
 * Builds clip names for lines with several takes; Range leaves out its upper bound, so 31 and 15
 * never come up.
 */
#include "game/characters/brumo_speech.h"

#include "platform/base/random.h"

namespace Game::Speeches {

std::string BrumoSpeech::Joy() {
  return "brm-" + std::to_string(platform::Random::Range(27, 31));
}

std::string BrumoSpeech::WeNeedIt() {
  return "brm-" + std::to_string(platform::Random::Range(11, 15));
}

}  // namespace Game::Speeches

// Dadedu's voice clip names ("ji-" and a number).
#pragma once

#include <string>

namespace Game::Speeches {

// The numbers do not follow the order of declaration, so look a clip up rather than count. The
// "ji-" prefix carries meaning: IsInstruction returns false for every clip that starts with it.
class DadeduSpeech {
 public:
  static inline const std::string YeahYeah = "ji-7";
  static inline const std::string HoorayHooray = "ji-4";
  static inline const std::string GoGo = "ji-5";
  static inline const std::string Happand = "ji-6";
  static inline const std::string Balletdancer = "ji-2";
  static inline const std::string ThisIsVeryBad = "ji-3";
  static inline const std::string ImAfraid = "ji-8";
  static inline const std::string ItsScaryLetsGetOutOfHere = "ji-11";
  static inline const std::string Closed = "ji-9";
  static inline const std::string ItsSoBeautiful = "ji-10";
};

}  // namespace Game::Speeches

// The parent gate's question: three digits to tap in order, drawn from the
// run's random numbers (so a seeded run asks the same). The answer is judged
// once all three are in, so a wrong first tap tells nothing; a wrong answer
// is a miss and a new question, the third miss closes the gate.
#pragma once

#include <array>

namespace Game::Parent {

class GateQuestion {
 public:
  static constexpr int kLength = 3;
  static constexpr int kMissesToClose = 3;

  enum class Answer { Going, Passed, Missed, Closed };

  GateQuestion() { Ask(); }

  // New digits; the taps so far are forgotten.
  void Ask();
  // One tap of `digit` (0 to 9; anything else is ignored as Going).
  Answer Press(int digit);

  const std::array<int, kLength>& digits() const { return digits_; }
  int misses() const { return misses_; }
  int pressed() const { return pressed_; }

 private:
  std::array<int, kLength> digits_{};
  std::array<int, kLength> taps_{};
  int pressed_ = 0;
  int misses_ = 0;
};

}  // namespace Game::Parent

/*
 * Judges the taps against three random digits and counts the misses.
 */
#include "game/parent/gate_question.h"

#include "platform/base/random.h"

namespace Game::Parent {

void GateQuestion::Ask() {
  for (int& d : digits_) d = platform::Random::Range(0, 10);
  pressed_ = 0;
}

GateQuestion::Answer GateQuestion::Press(int digit) {
  // After the closing miss `pressed_` stays at 3, so without the `misses_` test another tap would
  // write past the end of `taps_`.
  if (digit < 0 || digit > 9 || misses_ >= kMissesToClose) return Answer::Going;
  taps_[static_cast<size_t>(pressed_++)] = digit;
  if (pressed_ < kLength) return Answer::Going;
  if (taps_ == digits_) {
    pressed_ = 0;
    return Answer::Passed;
  }
  if (++misses_ >= kMissesToClose) return Answer::Closed;
  Ask();
  return Answer::Missed;
}

}  // namespace Game::Parent

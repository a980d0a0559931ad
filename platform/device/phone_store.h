// What the simulated phone's store answers: whether an update of the
// application is waiting, how fast it downloads, and how the review flow
// ends. The store plug-in fakes read it when they are called; the command
// line (`--phone-update`, `--phone-review`) and tests set it.
// `Device::Reset` restores the defaults: no update, the review completes.
//
// Main thread only; a fake copies what it needs before its worker starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PhoneStore {
  enum class Review { Complete, Fail, Silent };

  // The update check: no answer at all, a throw from "check", or an answer.
  bool update_check_answers = true;
  bool update_check_throws = false;
  bool update_available = false;
  int64_t update_bytes = 24LL * 1024 * 1024;
  int64_t update_bytes_per_second = 6LL * 1024 * 1024;
  // The download stops (reported as declined) once this many bytes are in;
  // none: it runs to the end.
  std::optional<int64_t> update_fails_after_bytes;
  // Wall-clock pacing of the fakes' worker threads. With no delay a single
  // answer (no update, the end of a review) is given by the worker before
  // the bridged call returns, so start-up stays deterministic in tests.
  int answer_delay_ms = 0;
  int progress_interval_ms = 100;

  Review review = Review::Complete;

  static PhoneStore& Get();
  static void Reset();
};

// "complete", "fail", "silent".
std::optional<PhoneStore::Review> ParseReview(std::string_view text);

}  // namespace platform

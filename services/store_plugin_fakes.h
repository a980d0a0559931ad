// The simulated phone's store plug-ins: stand-ins for the review bridge and
// the update bridge on the `phone` profile, answering from
// platform::PhoneStore as the real ones answer from the store.
//
// Each call starts a worker thread of the fake that calls the listener back
// later, as the real plug-ins do from their Java threads, so the game's
// cross-thread path runs for real. A worker sleeps in wall-clock time and
// stops early, without calling back, when its fake is dropped (every
// `Device::Reset`), so no callback outlives its run.
//
// - review "launch"(listener): after the answer delay "onComplete" or
//   "onFailed"; `Silent` never answers.
// - update "check"(listener): no update: "onSkippedAppUpdate". An update:
//   "onBeginLoadAppUpdate"(total) and "onLoadProgressAppUpdated"(loaded)
//   at the byte rate. A real phone installs and restarts the application at
//   the end; the simulated one cannot restart, so at the end, and when the
//   download fails, it reports the update as declined ("onSkippedAppUpdate")
//   and the game goes on.
#pragma once

#include <cstddef>

namespace Kelto {

class StorePluginFakes {
 public:
  // Adds both fakes to the simulated phone (once; later calls answer the same id).
  static size_t RegisterPhoneFakes();
};

}  // namespace Kelto

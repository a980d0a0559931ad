// The routine that runs the waiting loadables before a scene starts.
//
// Each pass walks the loader's list from the head and handles the first
// entry that is not done (its own routine, stepped with a small stack so that
// routines it yields run nested in the same frame); passes repeat until one
// finds nothing waiting, then the list is cleared. A loadable whose routine
// ends while it is still not done is handled again on the next pass.
//
// Progress moves toward (done entries + entry progress) / count at most by
// the frame's scaled delta per update and is raised through
// SceneLoaderBase::ChangeLoadProgress. A byte count from the loadable shows
// the service message window with it and `loading_message`. A loadable whose
// routine throws is logged and not handled again by this routine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/routine/enumerator.h"
#include "platform/routine/routine.h"
#include "platform/routine/wait.h"
#include "scenes/loadable.h"

namespace Kelto::SceneManagement {

class LoadResources : public platform::IEnumerator {
 public:
  static constexpr const char* kMessageRussian = " Пожалуйста, подождите, скачивается обновление.";
  static constexpr const char* kMessageEnglish = " Please wait, the update is downloading.";

  LoadResources();

  float load_percent = 0;
  std::string loading_message;
  // Whether this routine showed the service message window.
  bool service_mes = false;
  bool continueLoad = true;
  float done_percent = 0;

  bool MoveNext() override;
  const platform::Wait& Current() const override { return current_; }

  // Moves load_percent toward done_percent + progress / count and raises it.
  void UpdateProgress(float progress);
  // Shows, updates or hides the service message for a byte-count text.
  void HandleMessage(const std::string& progress_text);

 private:
  static platform::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable,
                                          LoadResources* loader);

  platform::Wait current_;
  // Loadables whose routine failed in this run: skipped by later passes, or
  // a loadable that always fails would hold the transition forever.
  std::vector<std::shared_ptr<ILoadable>> failed_;
};

}  // namespace Kelto::SceneManagement

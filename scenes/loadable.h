// A piece of work that must be finished before the player sees the next
// scene (a text table being read, a pending update check). The loader runs
// the waiting ones while the screen is obscured.
#pragma once

#include <memory>
#include <string>

#include "platform/routine/enumerator.h"

namespace Kelto::SceneManagement {

class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual std::string identifier() = 0;
  virtual bool isDone() = 0;
  // 0 to 1.
  virtual float progress() = 0;
  // A byte count to show ("1.5/3 Mb"); empty when there is nothing to report.
  virtual std::string GetProgressBytesString() = 0;
  // The frame routine that does the work; null when there is none. Each call
  // may give a fresh routine: the loader asks again when a pass ended while
  // the loadable is still not done.
  virtual std::shared_ptr<platform::IEnumerator> GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Kelto::SceneManagement

// An engine asynchronous operation (a scene load, say) as a loadable, so a
// transition can wait for it, and LoadableExtensions::OnComplete to wrap one
// and be told when it ends.
//
// The object is its own routine: it continues while it is not disposed and
// the operation is not done. Without an operation it is finished from the
// start and its identifier is empty. Shared (std::make_shared) like every
// loadable; LoadForNextScene on an unowned object throws std::runtime_error.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"
#include "platform/scene/scene_manager.h"
#include "scenes/loadable.h"

namespace Kelto::SceneManagement {

class LoadableAsyncOperation : public ILoadable,
                               public platform::IEnumerator,
                               public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  // The operation, null when there was none.
  using Callback = std::function<void(platform::AsyncOperation*)>;

  explicit LoadableAsyncOperation(std::shared_ptr<platform::AsyncOperation> operation);
  LoadableAsyncOperation(const LoadableAsyncOperation&) = delete;
  LoadableAsyncOperation& operator=(const LoadableAsyncOperation&) = delete;

  const std::shared_ptr<platform::AsyncOperation>& operation() const { return operation_; }
  bool disposed() const { return disposed_; }
  // The loader asked for the routine.
  bool started() const { return started_; }

  // ILoadable. The identifier is the operation's hash code in decimal.
  std::string identifier() override { return hashCode_; }
  bool isDone() override;
  float progress() override;
  std::string GetProgressBytesString() override { return {}; }
  std::shared_ptr<platform::IEnumerator> GetEnumerator() override;
  void Dispose() override { disposed_ = true; }

  // IEnumerator: one frame per step while not done.
  bool MoveNext() override { return !isDone(); }
  const platform::Wait& Current() const override { return current_; }
  void Reset() override { disposed_ = false; }

  // Calls `onComplete` when the operation is done: at once when disposed or
  // already done, else when the operation completes. ArgumentError for none.
  LoadableAsyncOperation& OnComplete(Callback onComplete);
  LoadableAsyncOperation& LoadForNextScene();

 private:
  std::shared_ptr<platform::AsyncOperation> operation_;
  bool disposed_ = false;
  bool started_ = false;
  std::string hashCode_;
  platform::Wait current_;
};

class LoadableExtensions {
 public:
  // Wraps `operation` and subscribes `callback` in one call.
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(
      std::shared_ptr<platform::AsyncOperation> operation,
      LoadableAsyncOperation::Callback callback);
};

}  // namespace Kelto::SceneManagement

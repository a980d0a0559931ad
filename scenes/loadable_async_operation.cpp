/*
 * Adapts an engine operation to the loader. GetEnumerator hands out the object itself, whose
 * MoveNext only polls isDone, so nothing here drives the operation. OnComplete subscribes to the
 * operation directly, and LoadForNextScene puts the object in the loader's list.
 */
#include "scenes/loadable_async_operation.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "core/argument_error.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::SceneManagement {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<platform::AsyncOperation> operation)
    : operation_(std::move(operation)) {
  if (!operation_) {
    disposed_ = true;
    return;
  }
  hashCode_ = std::to_string(std::hash<const platform::AsyncOperation*>{}(operation_.get()));
}

bool LoadableAsyncOperation::isDone() {
  // Reset clears disposed_, so the null test is what keeps an object without an operation done.
  return disposed_ || !operation_ || operation_->isDone();
}

float LoadableAsyncOperation::progress() {
  return operation_ ? operation_->progress() : 1.0f;
}

std::shared_ptr<platform::IEnumerator> LoadableAsyncOperation::GetEnumerator() {
  started_ = true;
  return shared_from_this();
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
  if (!onComplete) throw ArgumentError::Null("onComplete");
  // The operation's event fires once: a callback added after it fired
  // would never run, so a finished operation is reported at once too.
  if (disposed_ || !operation_ || operation_->isDone()) {
    onComplete(operation_.get());
    return *this;
  }
  // The lambda captures only the callback, so it does not depend on this wrapper staying alive.
  operation_->completed +=
      [callback = std::move(onComplete)](platform::AsyncOperation& op) { callback(&op); };
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  std::shared_ptr<LoadableAsyncOperation> me = weak_from_this().lock();
  if (!me) throw std::runtime_error("LoadableAsyncOperation is not owned by a shared_ptr");
  SceneLoaderBase::AddLoadable(me);
  return *this;
}

// Only wraps and subscribes: the loader does not wait for the result unless LoadForNextScene is
// called on it.
std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    std::shared_ptr<platform::AsyncOperation> operation,
    LoadableAsyncOperation::Callback callback) {
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(callback));
  return loadable;
}

}  // namespace Kelto::SceneManagement

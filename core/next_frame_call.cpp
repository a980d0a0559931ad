#include "core/next_frame_call.h"

#include <algorithm>

#include "core/utils.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace Kelto {
namespace {

// An empty delegate has no target; checked without touching the handle table,
// which other threads must not read.
bool IsEmpty(const Action& action) {
  return action.target() == nullptr && !action.IsMethod();
}

}  // namespace

const Action& NextFrameCall::savePrefsAction() {
  static const Action save = [] { platform::Prefs::Save(); };
  return save;
}

void NextFrameCall::Add(Action action) {
  Enqueue(std::move(action), false);
}

void NextFrameCall::AddOneTimeCall(Action action) {
  Enqueue(std::move(action), true);
}

bool NextFrameCall::ContainsLocked(const Action& action) {
  return std::find(queue.begin(), queue.end(), action) != queue.end();
}

bool NextFrameCall::Contains(const Action& action) {
  std::lock_guard<std::mutex> lock(queue_lock);
  return ContainsLocked(action);
}

void NextFrameCall::SavePrefs() {
  AddOneTimeCall(savePrefsAction());
}

void NextFrameCall::Clear() {
  std::lock_guard<std::mutex> lock(queue_lock);
  queue.clear();
  pending.store(false, std::memory_order_release);
}

void NextFrameCall::Enqueue(Action action, bool one_time) {
  if (IsEmpty(action)) {
    platform::Log::Error("NextFrameCall Please remove call to empty Action");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(queue_lock);
    if (!one_time || !ContainsLocked(action)) queue.push_back(std::move(action));
    pending.store(true, std::memory_order_release);
  }
  if (std::this_thread::get_id() != main_thread) return;
  try {
    CheckAgent();
  } catch (const std::exception& e) {
    Utils::LogException(e, "NextFrameCall");
  }
}

void NextFrameCall::Update() {
  if (!pending.load(std::memory_order_acquire)) return;
  if (!isAgent()) return;
  {
    std::lock_guard<std::mutex> lock(queue_lock);
    if (queue.empty()) return;
    buffer.insert(buffer.end(), std::make_move_iterator(queue.begin()),
                  std::make_move_iterator(queue.end()));
    queue.clear();
    pending.store(false, std::memory_order_release);
  }
  // Index loop: nothing appends to the buffer while it runs (new calls go to
  // the queue), but a callback may be arbitrarily long-lived.
  for (size_t i = 0; i < buffer.size(); ++i) {
    try {
      buffer[i]();
    } catch (const std::exception& e) {
      Utils::LogException(e, "NextFrameCall");
    } catch (...) {
      Utils::LogException(std::current_exception(), "NextFrameCall");
    }
  }
  buffer.clear();
}

void NextFrameCall::OnAgentAwake() {}

void NextFrameCall::OnAgentDestroy() {
  // Queued calls stay queued: the next agent runs them. The buffer is left
  // alone, a callback of it may be running now.
}

}  // namespace Kelto

/*
 * Polls the watched keys each frame and passes each press to the shared event. The key list and
 * the event are static and outlive any agent; each change to them ends in Refresh, which switches
 * the agent on or off.
 */
#include "core/key_listener.h"

#include <algorithm>
#include <vector>

#include "core/action.h"
#include "platform/device/input.h"
#include "scenes/scene_loader_base.h"

namespace Kelto {

using platform::KeyCode;

KeyListener::Subscription& KeyListener::Subscription::operator+=(Callback callback) {
  // Added before CheckAgent so that an agent waking there already counts this subscriber in
  // OnAgentAwake.
  on_key_pressed += std::move(callback);
  CheckAgent();
  Refresh();
  return *this;
}

KeyListener::Subscription& KeyListener::Subscription::operator-=(const Callback& callback) {
  on_key_pressed -= callback;
  Refresh();
  return *this;
}

void KeyListener::AddKey(KeyCode key, Callback on_pressed) {
  if (std::find(keys_to_check.begin(), keys_to_check.end(), key) == keys_to_check.end()) {
    keys_to_check.push_back(key);
  }
  if (on_pressed) {
    // The callback joins the shared event, so it hears every watched key, not just `key`. The
    // operator refreshes the agent itself.
    OnKeyPressed() += std::move(on_pressed);
  } else {
    Refresh();
  }
}

void KeyListener::RemoveKey(KeyCode key) {
  keys_to_check.remove(key);
  Refresh();
}

void KeyListener::Refresh() {
  // Without an agent nothing happens; OnAgentAwake applies the same condition later.
  if (KeyListener* agent = Instance()) {
    agent->enabled(on_key_pressed.Count() > 0 && !keys_to_check.empty());
  }
}

void KeyListener::OnAgentAwake() {
  enabled(on_key_pressed.Count() > 0 && !keys_to_check.empty());
}

void KeyListener::Update() {
  if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  // A subscriber may add or remove keys while it runs.
  const std::vector<KeyCode> keys(keys_to_check.begin(), keys_to_check.end());
  // Walks the copy: a key removed by a subscriber is still polled this frame, and an added one
  // waits for the next.
  for (KeyCode key : keys) {
    if (platform::Input::GetKeyDown(key)) on_key_pressed.Invoke(key);
  }
  // Failing subscribers are dropped by the event; stop when none is left.
  if (on_key_pressed.Count() == 0) enabled(false);
}

void KeyListener::Reset() {
  keys_to_check = {KeyCode::Escape};
  on_key_pressed.Clear();
  Refresh();
}

}  // namespace Kelto

// Watches a few keys (by default the back key, Escape = 27) and raises one
// event with the key that went down. Subscribers filter for their key.
//
// The agent runs only while someone listens and a key is watched; it is
// silent while a scene transition runs, so the back key cannot start a
// second switch (or quit) in the middle of one.
//
//   KeyListener::OnKeyPressed() += Bind<void(KeyCode)>(this, &Panel::OnKey);
#pragma once

#include <list>

#include "core/action.h"
#include "core/agent_object.h"
#include "core/safe_event.h"
#include "platform/device/key_code.h"

namespace Kelto {

class KeyListener : public AgentObject<KeyListener> {
 public:
  using Callback = ActionOf<platform::KeyCode>;

  static inline std::list<platform::KeyCode> keys_to_check{platform::KeyCode::Escape};
  static inline SafeEvent<void(platform::KeyCode)> on_key_pressed;

  // Subscribing ensures and enables the agent; removing the last subscriber
  // disables it.
  class Subscription {
   public:
    Subscription& operator+=(Callback callback);
    Subscription& operator-=(const Callback& callback);
  };
  static Subscription OnKeyPressed() { return {}; }

  // Watches `key` (once) and subscribes `on_pressed` when given.
  static void AddKey(platform::KeyCode key, Callback on_pressed = {});
  static void RemoveKey(platform::KeyCode key);

  // Back to the start-up state (fresh runs in tests).
  static void Reset();

  void Update() override;

 protected:
  void OnAgentAwake() override;

 private:
  // Enables the agent exactly when someone listens and a key is watched.
  static void Refresh();
};

}  // namespace Kelto

// Agents: single-instance framework components on the service container.
//
// `AgentObject<T>` keeps one live instance per agent class in `agent`. A
// component registers when it wakes (Awake); one woken while an agent of its
// class exists disables and destroys itself (the component, not its object),
// so `Instance()` stays the first. The agent clears the slot when destroyed.
//
// Derived classes do not override Awake/OnDestroy (they are final here);
// they override `OnAgentAwake` / `OnAgentDestroy`, which run only for the
// registered instance.
//
//   class KeyListener : public AgentObject<KeyListener> { ... };
//   KeyListener::CheckAgent();          // adds it to the container if missing
//   KeyListener* k = KeyListener::Instance();
//
// Main thread only; the registry takes no locks.
#pragma once

#include <string>
#include <string_view>

#include "core/service_container.h"
#include "platform/log/log.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/resources/resources.h"

namespace Kelto {

class AgentBase : public platform::Component {
 public:
  // Destroys `obj` after `delay` seconds of scaled time (at once when not
  // positive). Refused, with the error line "It is impossible to destroy a
  // service container!", for the service container object itself.
  static void Destroy(platform::Object* obj, float delay = 0);

 protected:
  // The warning for a missing agent template.
  static void LogMissingTemplate(std::string_view type, std::string_view path);
  // Instantiates `path` into the container (or its canvas); false when missing.
  static bool InstantiateTemplate(std::string_view type, std::string_view path, bool ui,
                                  bool add_beginning);
};

template <class T>
class AgentObject : public AgentBase {
 public:
  // The live instance of T, or none.
  static inline platform::Ref<T> agent;

  static T* Instance() { return agent.get(); }

  // Adds T to the service container when there is no agent.
  static void CheckAgent() {
    if (!agent) ServiceContainer::AddComponent<T>();
  }
  // True when an agent exists; else instantiates the template at `path` into
  // the container and answers whether that worked (a warning naming the type
  // and path when the template is missing).
  static bool CheckAgent(std::string_view path) {
    if (agent) return true;
    return InstantiateTemplate(TypeName(), path, false, false);
  }
  static bool CheckUIAgent(std::string_view path, bool add_beginning = false) {
    if (agent) return true;
    return InstantiateTemplate(TypeName(), path, true, add_beginning);
  }

  void Awake() final {
    if (agent && agent.get() != this) {
      enabled(false);
      platform::Destroy(this);
      return;
    }
    agent = static_cast<T*>(this);
    OnAgentAwake();
  }
  void OnDestroy() final {
    if (agent.get() == this) {
      OnAgentDestroy();
      agent.Reset();
    }
  }

  // Whether this component is the registered agent.
  bool isAgent() const { return agent.get() == this; }

 protected:
  virtual void OnAgentAwake() {}
  virtual void OnAgentDestroy() {}

 private:
  static std::string TypeName() { return platform::DemangledTypeName(typeid(T)); }
};

}  // namespace Kelto

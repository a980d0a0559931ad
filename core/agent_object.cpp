/*
 * Destroys objects for agents, at once or through a delayed call, and instantiates agent templates
 * into the service container. A delayed destroy starts a routine on the persistent runner, so it
 * survives scene changes.
 */
#include "core/agent_object.h"

#include "core/delayed_call_handler.h"

namespace Kelto {

void AgentBase::Destroy(platform::Object* obj, float delay) {
  if (!obj) return;
  if (ServiceContainer::exists() && obj == &ServiceContainer::container()) {
    platform::Log::Error("It is impossible to destroy a service container!");
    return;
  }
  if (delay <= 0) {
    platform::Destroy(obj);
    return;
  }
  // The lambda holds a Ref, not the raw pointer, because the object may be destroyed by other code
  // before the delay ends.
  platform::Ref<platform::Object> ref(obj);
  DelayedCallHandler::DelayedCallScaled([ref] { platform::Destroy(ref.get()); }, delay, true);
}

void AgentBase::LogMissingTemplate(std::string_view type, std::string_view path) {
  platform::Log::Warning("Kelto agent " + std::string(type) + ": no template found at path \"" +
                         std::string(path) + "\"");
}

bool AgentBase::InstantiateTemplate(std::string_view type, std::string_view path, bool ui,
                                    bool add_beginning) {
  // Testing for the template first keeps the warning for a missing path apart from a null copy,
  // which returns false without that warning.
  if (!platform::Resources::HasTemplate(path)) {
    LogMissingTemplate(type, path);
    return false;
  }
  platform::GameObject* copy = ui ? ServiceContainer::InstantiateUI(path, add_beginning)
                                  : ServiceContainer::Instantiate(path);
  return copy != nullptr;
}

}  // namespace Kelto

/*
 * Keeps a process-wide, mutex-guarded table of Java classes by dotted name, plus a list of
 * callbacks that fill it. Lookups and registrations normalise the name first, so both spellings
 * reach one entry. RegisterPhoneFakes replays the callbacks, which may call back into the table,
 * so they run with the mutex released.
 */
#include "platform/device/java_bridge.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/device/simulated_phone_runtime.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes;
  std::vector<std::pair<size_t, std::function<void()>>> phone_fakes;
  size_t next_fake_id = 1;
};

Registry& registry() {
  static Registry r;
  return r;
}

std::string DottedName(std::string_view name) {
  std::string out(name);
  std::replace(out.begin(), out.end(), '/', '.');
  return out;
}

}  // namespace

void JavaBridge::RegisterClass(std::string_view name, std::shared_ptr<JavaClass> cls) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::string key = DottedName(name);
  if (cls) {
    r.classes[key] = std::move(cls);
  } else {
    r.classes.erase(key);
  }
}

void JavaBridge::UnregisterClass(std::string_view name) {
  RegisterClass(name, nullptr);
}

// The returned handle shares ownership, so the class stays alive for the caller even if it is
// unregistered meanwhile.
std::shared_ptr<JavaClass> JavaBridge::FindClass(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(DottedName(name));
  return it == r.classes.end() ? nullptr : it->second;
}

void JavaBridge::Clear() {
  // Destroy outside the lock: a class's destructor may join a worker thread
  // that is itself waiting to look a class up.
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> dropped;
  Registry& r = registry();
  {
    std::lock_guard lock(r.mutex);
    dropped.swap(r.classes);
  }
}

size_t JavaBridge::AddPhoneFake(std::function<void()> registration) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  size_t id = r.next_fake_id++;
  r.phone_fakes.emplace_back(id, std::move(registration));
  return id;
}

// An unknown id changes nothing, and classes the callback has already registered stay in the
// table.
void JavaBridge::RemovePhoneFake(size_t id) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.phone_fakes, [id](const auto& entry) { return entry.first == id; });
}

void JavaBridge::RegisterPhoneFakes() {
  RegisterSimulatedPhoneRuntime();
  // Copied under the lock and run after it: a callback that calls RegisterClass would otherwise
  // lock the non-recursive mutex twice.
  std::vector<std::function<void()>> registrations;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const auto& entry : r.phone_fakes) registrations.push_back(entry.second);
  }
  for (const auto& registration : registrations) {
    // Calling an empty std::function would throw and keep the later callbacks from running.
    if (registration) registration();
  }
}

}  // namespace platform

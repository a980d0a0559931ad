// The Java bridge: the engine's way to reach the phone's Java classes.
//
// Classes are found by name ("java.util.Locale"; the slash form
// "java/util/Locale" is the same name). On the desktop profile no class is
// registered, so every lookup answers none and callers take their
// "not on this platform" path. On the phone profile `Device::Reset` registers
// the simulated phone: its own Java runtime (the default locale, the player
// class with the current activity) and then the maker's plug-in fakes that
// other modules add with `AddPhoneFake` at start-up.
//
// The registry is guarded by a lock: a fake's worker thread may look classes
// up while the main thread does. Calls into a class go straight to it (see
// java_class.h for their thread contract; proxies in java_proxy.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/fake_java_class.h"
#include "platform/device/java_class.h"
#include "platform/device/java_proxy.h"
#include "platform/device/java_value.h"

namespace platform {

class JavaBridge {
 public:
  // The engine's player class and its static field holding the current activity.
  static constexpr std::string_view kPlayerClassName = "com.vizirezavode.engine.Player";
  static constexpr std::string_view kCurrentActivityField = "currentActivity";

  // Registers (or replaces) a class under `name`.
  static void RegisterClass(std::string_view name, std::shared_ptr<JavaClass> cls);
  static void UnregisterClass(std::string_view name);
  // None when no class of that name is registered.
  static std::shared_ptr<JavaClass> FindClass(std::string_view name);
  // Forgets every registered class (not the phone fake list).
  static void Clear();

  // Adds a registration that `RegisterPhoneFakes` runs; it typically calls
  // `RegisterClass` with a `FakeJavaClass`. The list outlives `Device::Reset`
  // (it is set up once at start-up); the id lets a test take its entry out.
  static size_t AddPhoneFake(std::function<void()> registration);
  static void RemovePhoneFake(size_t id);
  // Registers the simulated phone runtime, then runs the fake registrations in
  // the order they were added. An exception from one reaches the caller.
  static void RegisterPhoneFakes();
};

}  // namespace platform

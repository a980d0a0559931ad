// The simulated phone's own Java classes, which the engine and the framework
// read beside the maker's plug-ins:
// - "java.util.Locale": static `getDefault()` (the device locale, read when
//   called) and static field `US`; a locale object answers `getLanguage()`,
//   `getCountry()`, `toString()` and `getDisplayLanguage([locale])`, the
//   language's English name whatever locale it is asked in.
// - the player class (`JavaBridge::kPlayerClassName`) with the static field
//   `currentActivity`, an activity object answering `getPackageName()`.
// Their answers read the device when called, so call them on the main thread.
#pragma once

namespace platform {

// Registers both with the Java bridge (replacing earlier registrations).
void RegisterSimulatedPhoneRuntime();

}  // namespace platform

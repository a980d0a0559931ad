/*
 * Forwards notification requests to static methods of a Java class. The other methods go through
 * Call, which finds the class, puts the current activity in front of the arguments and turns
 * failures into an empty result. The first failure clears valid_class, and later calls then return
 * at once without touching Java.
 */
#include "services/android_notification.h"

#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "core/utils.h"
#include "platform/device/java_bridge.h"
#include "platform/prefs/prefs.h"

namespace Kelto {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Game;

// None becomes nullopt, which keeps a missing text apart from an empty one.
std::optional<std::string> AsText(const platform::JavaValue& value) {
  if (value.IsNone()) return std::nullopt;
  return value.AsString();
}

}  // namespace

platform::JavaValue AndroidNotification::Call(const std::string& method, platform::JavaArgs args) {
  if (!valid_class) return {};
  // A local handle: the class is released when the call is over.
  const auto cls = platform::JavaBridge::FindClass(native_android_class_name);
  if (!cls) {
    KeltoDebugExtensions::Error(
        kChannel,
        "NativeNotifications: " + std::string(native_android_class_name) + " class not found");
    // A missing class is reported once, because later calls stop at the check above.
    valid_class = false;
    return {};
  }
  try {
    // The activity leads every argument list.
    platform::JavaArgs full;
    full.reserve(args.size() + 1);
    // Without the player class an empty value takes the activity's place, so the other arguments
    // keep their positions.
    if (const auto player = platform::JavaBridge::FindClass(platform::JavaBridge::kPlayerClassName))
      full.push_back(player->GetStatic(std::string(platform::JavaBridge::kCurrentActivityField)));
    else
      full.emplace_back();
    for (auto& a : args) full.push_back(std::move(a));
    args = std::move(full);
    platform::JavaValue result = cls->CallStatic(method, args);
    // A string getter that answers another kind is as broken as a throw.
    if (!result.IsNone() && method.rfind("get", 0) == 0) (void)result.AsString();
    return result;
  } catch (const std::exception& e) {
    // The count includes the activity once it has been put in front: a failing initNotification
    // reports 2.
    Utils::LogException(e, "NativeNotifications: Exeption in method " + method + " with " +
                               std::to_string(args.size()) + " args\n");
    valid_class = false;
    return {};
  }
}

void AndroidNotification::CancelById(int id) {
  Call("cancelNotificationById", {id});
}

void AndroidNotification::CancelAllNotifications() {
  Call("cancelAllNotification", {});
}

void AndroidNotification::RestorePausedNotifications() {
  Call("restoreNotifications", {});
}

std::optional<std::string> AndroidNotification::GetLaunchIntent() {
  return AsText(Call("getLastIntentContent", {}));
}

std::optional<std::string> AndroidNotification::GetAllNotifications() {
  return AsText(Call("getAllSavedNotificationsString", {}));
}

void AndroidNotification::CancelObsoleteNotifications() {
  Call("cancelObsoleteNotifications", {});
}

void AndroidNotification::InitNotification(const NativeNotifications::Builder& builder) {
  if (platform::Prefs::GetInt(obsolete_pref_key, 0) != 1) {
    // The pref is set before the cancel call, so this cleanup is tried once even if that call
    // fails.
    platform::Prefs::SetInt(obsolete_pref_key, 1);
    NextFrameCall::SavePrefs();
    CancelObsoleteNotifications();
  }
  Call("initNotification", {builder.ToJson()});
}

}  // namespace Kelto

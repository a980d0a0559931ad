/*
 * Simulates the Java notification class with handlers that keep their list in a JSON file.
 * Scheduling, cancelling by id and dropping obsolete entries each load the list, edit it in memory
 * and save it whole, so no state is held between calls. The handlers check their arguments before
 * they touch the file and report bad input by throwing JavaException. The time comes from
 * NativeNotifications::Now, so a clock set there also decides what is obsolete.
 */
#include "services/notification_plugin_fake.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/device.h"
#include "platform/device/fake_java_class.h"
#include "platform/device/java_bridge.h"
#include "platform/log/log.h"
#include "services/android_notification.h"
#include "services/native_notifications.h"

namespace Kelto {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr const char* kTag = "Notification plug-in: ";

// A file that does not exist counts as an empty list. Each entry is checked for an integer id
// here, which lets the callers read the id without a check of their own.
ordered_json Load() {
  const fs::path path = NotificationPluginFake::FilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return ordered_json::array();
  try {
    // The stream lives inside the try block, so unwinding has closed it before the handler renames
    // the file.
    std::ifstream in(path, std::ios::binary);
    ordered_json list = ordered_json::parse(in);
    if (!list.is_array()) throw std::runtime_error("not a list");
    for (const auto& n : list) {
      if (!n.is_object() || !n.contains("id") || !n["id"].is_number_integer())
        throw std::runtime_error("an entry without an id");
    }
    return list;
  } catch (const std::exception& e) {
    const fs::path aside = path.string() + ".corrupt";
    fs::rename(path, aside, ec);
    platform::Log::Warning(std::string(kTag) + "the saved notifications in " + path.string() +
                           " are unreadable (" + e.what() + "); kept as " + aside.string() +
                           ", starting with none");
    return ordered_json::array();
  }
}

void Save(const ordered_json& list) {
  const fs::path path = NotificationPluginFake::FilePath();
  std::error_code ec;
  // The error code is not looked at here: without the folder the open below fails, and that raises
  // the exception.
  fs::create_directories(path.parent_path(), ec);
  const fs::path temp = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename gives the file its final name.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << list.dump(2);
    if (!out) throw platform::JavaException("cannot write " + temp.string());
  }
  fs::rename(temp, path, ec);
  if (ec) throw platform::JavaException("cannot replace " + path.string() + ": " + ec.message());
}

int64_t NowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             NativeNotifications::Now().time_since_epoch())
      .count();
}

// The division drops the milliseconds, so 1500 gives 1970-01-01 00:00:01 UTC.
std::string UtcText(int64_t millis) {
  const std::time_t secs = static_cast<std::time_t>(millis / 1000);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return text;
}

// Sorts pointers to the entries, which leaves the saved order alone and copies no JSON. They stay
// valid because the list does not change meanwhile.
std::string Listing(const ordered_json& list) {
  std::vector<const ordered_json*> sorted;
  for (const auto& n : list) sorted.push_back(&n);
  std::sort(sorted.begin(), sorted.end(), [](const ordered_json* a, const ordered_json* b) {
    return (*a)["id"].get<int>() < (*b)["id"].get<int>();
  });
  std::ostringstream out;
  for (const ordered_json* n : sorted) {
    // The position is 0 until something is written, so line breaks stand between entries and none
    // comes first.
    if (out.tellp() > 0) out << '\n';
    out << (*n)["id"].get<int>() << " \"" << n->value("title", "") << "\" | "
        << n->value("message", "") << " at " << UtcText(n->value("targetTime", int64_t{0}));
    const int64_t repeat = n->value("repeatRate", int64_t{0});
    if (repeat > 0) out << " every " << repeat / 1000 << " s";
  }
  return out.str();
}

// Every method takes the activity first, as the real plug-in does.
void NeedActivity(const platform::JavaArgs& args, size_t count) {
  // The count is checked first, so that args[0] here and a[1] in the handlers are within the list.
  if (args.size() != count) throw platform::JavaException("wrong argument count");
  (void)args[0].AsObject();
}

}  // namespace

// The path is built anew at each call, so a data folder that changes during the run applies from
// the next load or save.
std::string NotificationPluginFake::FilePath() {
  return (fs::path(platform::Device::persistentDataPath()) / kFileName).string();
}

size_t NotificationPluginFake::RegisterPhoneFake() {
  static const size_t id = platform::JavaBridge::AddPhoneFake([] {
    auto fake = std::make_shared<platform::FakeJavaClass>(
        std::string(AndroidNotification::native_android_class_name));
    fake->On("initNotification",
             [](const platform::JavaArgs& a) {
               NeedActivity(a, 2);
               ordered_json n;
               try {
                 // A parse error is turned into a JavaException, the type the other argument
                 // checks raise.
                 n = ordered_json::parse(a[1].AsString());
               } catch (const ordered_json::exception& e) {
                 throw platform::JavaException(std::string("bad notification JSON: ") + e.what());
               }
               if (!n.is_object() || !n.contains("id") || !n["id"].is_number_integer())
                 throw platform::JavaException("notification JSON without an id");
               // The file is read only after the new entry has passed its checks, so a bad request
               // leaves the saved list as it was.
               ordered_json list = Load();
               const int nid = n["id"].get<int>();
               // erase returns the iterator behind the removed entry, so the loop moves on either
               // by that or by one. It runs to the end, which also removes duplicates of the id.
               for (auto it = list.begin(); it != list.end();) {
                 it = (*it)["id"].get<int>() == nid ? list.erase(it) : it + 1;
               }
               list.push_back(std::move(n));
               Save(list);
             })
        .On("cancelNotificationById",
            [](const platform::JavaArgs& a) {
              NeedActivity(a, 2);
              const int nid = a[1].AsInt();
              ordered_json list = Load();
              for (auto it = list.begin(); it != list.end();) {
                it = (*it)["id"].get<int>() == nid ? list.erase(it) : it + 1;
              }
              // An id that is not in the list removes nothing, and the list is saved with the same
              // entries.
              Save(list);
            })
        .On("cancelAllNotification",
            [](const platform::JavaArgs& a) {
              NeedActivity(a, 1);
              // The old content is not read, so even an unreadable file is simply replaced by an
              // empty array.
              Save(ordered_json::array());
            })
        .On("cancelObsoleteNotifications",
            [](const platform::JavaArgs& a) {
              NeedActivity(a, 1);
              const int64_t now = NowMillis();
              ordered_json list = Load();
              for (auto it = list.begin(); it != list.end();) {
                // The comparison is strict: with now at 5000, a one-off target of 4999 goes and
                // one of 5000 stays, while a repeating entry stays whatever its target. A missing
                // repeatRate counts as one-off, and a missing targetTime as 0.
                const bool obsolete = it->value("repeatRate", int64_t{0}) == 0 &&
                                      it->value("targetTime", int64_t{0}) < now;
                it = obsolete ? list.erase(it) : it + 1;
              }
              Save(list);
            })
        .On("restoreNotifications", [](const platform::JavaArgs& a) { NeedActivity(a, 1); })
        .On("getAllSavedNotificationsString",
            [](const platform::JavaArgs& a) {
              NeedActivity(a, 1);
              return platform::JavaValue(Listing(Load()));
            })
        .On("getLastIntentContent", [](const platform::JavaArgs& a) {
          NeedActivity(a, 1);
          // The simulated phone is never opened from a notification.
          return platform::JavaValue(std::string());
        });
    platform::JavaBridge::RegisterClass(AndroidNotification::native_android_class_name, fake);
  });
  return id;
}

}  // namespace Kelto

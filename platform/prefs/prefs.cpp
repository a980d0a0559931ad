/*
 * Holds the one PrefsStore behind the static functions and works out where its file lives by
 * default.
 */
#include "platform/prefs/prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

PrefsStore& Prefs::store() {
  // Built on the first call, so code that runs during static initialisation can already use it.
  static PrefsStore current;
  return current;
}

bool Prefs::Open(const std::string& path) {
  return store().Open(path);
}

void Prefs::Close() {
  store().Close();
}

std::string Prefs::DefaultPath() {
  if (const char* path = NonEmptyEnv("BRUMO_PREFS")) return path;
  std::string data_home;
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    data_home = xdg;
  } else {
    const char* home = NonEmptyEnv("HOME");
    // With HOME unset or empty, the user's passwd entry is tried, then the current directory.
    if (!home) {
      const passwd* entry = getpwuid(getuid());
      home = entry && entry->pw_dir && *entry->pw_dir ? entry->pw_dir : ".";
    }
    data_home = std::string(home) + "/.local/share";
  }
  return data_home + "/brumo/prefs.sqlite";
}

}  // namespace platform

// The preferences store: small typed values (int, float, string) by key that
// persist across runs, in one SQLite file.
//
// `Prefs` is the static face the framework and the game use; it forwards to
// the current `PrefsStore` (platform/prefs/prefs_store.h), which the
// application installs at start-up with `Prefs::Open(path)`: the `--prefs`
// argument when given, else `Prefs::DefaultPath()`. Before Open and after
// Close the functions work on an empty memory-only store, so code under test
// never touches a real file by accident.
//
// Changes stay in memory until `Save()`, which writes them in one transaction;
// the file holds the state of the last whole save even if the process dies
// during a save. Nothing saves implicitly: not Close, not the end of the run.
//
// Main thread only: neither class is synchronised.
//
// Depends on platform/log and SQLite 3.
#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/prefs_store.h"

namespace platform {

class Prefs {
 public:
  // Replaces the current store by the file at `path`; see PrefsStore::Open.
  static bool Open(const std::string& path);
  // Drops unsaved changes and falls back to an empty memory-only store.
  static void Close();

  // $BRUMO_PREFS when set and not empty, else
  // $XDG_DATA_HOME/brumo/prefs.sqlite, with XDG_DATA_HOME defaulting to
  // ~/.local/share (a relative XDG_DATA_HOME is ignored, as XDG asks).
  static std::string DefaultPath();

  static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
  static int GetInt(std::string_view key, int default_value = 0) {
    return store().GetInt(key, default_value);
  }
  static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
  static float GetFloat(std::string_view key, float default_value = 0.0f) {
    return store().GetFloat(key, default_value);
  }
  static void SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
  }
  static std::string GetString(std::string_view key, std::string_view default_value = {}) {
    return store().GetString(key, default_value);
  }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static bool Save() { return store().Save(); }

  // The current store (lives for the process; Open and Close reuse it).
  static PrefsStore& store();
};

}  // namespace platform

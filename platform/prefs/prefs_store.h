// One preferences file: the values in memory, what changed since the last
// save, and the SQLite connection that holds them on disk.
//
// Memory is authoritative. Open reads every row; the getters and setters
// touch memory only; Save writes the difference (changed and deleted keys,
// or a full clear after DeleteAll) as one transaction, so the file always
// holds the state of one whole save. A store that was never opened (or was
// closed) is memory-only: it works, and Save has nothing to write.
//
// Not synchronised: use a store from one thread (the engine's main thread).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsStore {
 public:
  PrefsStore();
  // Closes without saving.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Closes the current file (unsaved changes are dropped), creates the parent
  // folders and loads `path`. A regular file that SQLite finds corrupt is
  // logged, renamed to the first free `path` + ".corrupt", ".corrupt.1", ...
  // and replaced by an empty one. A file or folder that cannot be written
  // gives one warning ("progress will not be kept: ...") and a read-only
  // store: its values are loaded, changes stay in memory. False (with one
  // line) when no file could be read: not a regular file, no read
  // permission, nothing to create. In both cases Save then fails silently.
  bool Open(const std::string& path);
  // Drops unsaved changes and returns to an empty memory-only store.
  void Close();

  // The file given to the last Open; empty for a memory-only store.
  const std::string& path() const { return path_; }
  bool isOpen() const { return db_ != nullptr; }
  // Opened, but changes cannot be written (see Open).
  bool isReadOnly() const { return read_only_; }
  bool hasUnsavedChanges() const { return cleared_ || !dirty_.empty(); }

  // Reading a key stored with another type gives the default.
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int default_value = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last successful save. Nothing changed: true,
  // no I/O. On failure the error is logged, the file keeps the previous save
  // and the changes stay pending for the next call. A store that could not be
  // opened for writing returns false without a line (Open gave it).
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
  enum class OpenResult { Ok, Corrupt, Failed };

  void Set(std::string_view key, Value value);
  OpenResult OpenFile(std::string& error);
  // sqlite3_open_v2 of `path_`: read-write (or read-only when `read_only_`),
  // or read-only as an immutable file.
  int OpenConnection(bool immutable);
  // WAL mode, the table and the statements of Save; `schema`: the failure
  // was a statement on our table.
  int PrepareForWriting(bool* schema);
  bool WriteChanges(std::string& error);
  void CloseFile();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool read_only_ = false;
  Statement begin_, commit_, rollback_, upsert_, erase_, clear_;

  std::map<std::string, Value, std::less<>> values_;
  // Keys set or deleted since the last successful save; a deleted key is in
  // `dirty_` but not in `values_`. `cleared_`: DeleteAll happened, so the
  // save starts by emptying the table.
  std::set<std::string, std::less<>> dirty_;
  bool cleared_ = false;
};

}  // namespace platform

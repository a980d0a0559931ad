#include "platform/prefs/prefs_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/log/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Durability. WAL with synchronous=FULL: a commit appends the changed pages
// and a commit frame to the -wal file and fsyncs it once, so a save that
// returned is on disk even across a power cut, and a save cut short leaves
// frames without a valid commit frame, which recovery ignores. The rejected
// alternative, a rollback journal with synchronous=FULL, is just as safe but
// costs three or four fsyncs per save, and saves run on the main thread
// between frames. The price of WAL is two side files (-wal, -shm) while the
// file is open or after a crash; they belong to the database and move with
// it (see MoveAside). The small checkpoint interval and size limit keep the
// -wal file from growing to megabytes over thousands of small saves.
constexpr std::string_view kConfigureSql[] = {
    "PRAGMA synchronous=FULL",
    "PRAGMA wal_autocheckpoint=64",
    "PRAGMA journal_size_limit=262144",
};
constexpr std::string_view kJournalModeSql = "PRAGMA journal_mode=WAL";
constexpr std::string_view kIntegritySql = "PRAGMA integrity_check";
// The on-disk format. `type` holds a StoredType; `value` the INTEGER, REAL or
// TEXT it names, and NULL for a float NaN (SQLite stores a NaN as NULL).
constexpr std::string_view kCreateSql =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view kHasTableSql =
    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'";
constexpr std::string_view kSelectSql = "SELECT key, type, value FROM prefs";
constexpr std::string_view kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kEraseSql = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kClearSql = "DELETE FROM prefs";
// IMMEDIATE takes the write lock up front, so a competing writer fails the
// save at its start instead of at commit.
constexpr std::string_view kBeginSql = "BEGIN IMMEDIATE";
constexpr std::string_view kCommitSql = "COMMIT";
constexpr std::string_view kRollbackSql = "ROLLBACK";

// Only another process can hold the lock; a short wait, then the save fails
// and is retried by the next one, rather than stalling the frame.
constexpr int kBusyTimeoutMs = 100;

// Stored in the file: never renumber.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// The side files SQLite keeps next to a database.
constexpr std::string_view kSideSuffixes[] = {"", "-wal", "-shm", "-journal"};

int Prepare(sqlite3* db, std::string_view sql, sqlite3_stmt** out, unsigned flags = 0) {
  return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), flags, out, nullptr);
}

// Steps to the end (rows are ignored), keeps the message of a failure, and
// leaves the statement reset with no bound values, ready for reuse.
int Run(sqlite3_stmt* statement, std::string* error = nullptr) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE && error) *error = sqlite3_errmsg(sqlite3_db_handle(statement));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// A one-off statement: SQLITE_ROW (first column in `first`), SQLITE_DONE or
// the error. The message of an error stays on the connection.
int FirstRow(sqlite3* db, std::string_view sql, std::string* first = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = Prepare(db, sql, &statement);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && first) *first = Text(statement, 0);
  }
  sqlite3_finalize(statement);
  return rc;
}

// Whether new files can be made in `folder` (the database's side files, or
// the database itself).
bool FolderWritable(const fs::path& folder) {
  return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// Renames the database and its side files to the first free name of
// `path` + ".corrupt", ".corrupt.1", ...: a name is free when neither it nor
// any of its side files exists, so an earlier copy is never overwritten, and
// a -wal of an older copy never lands beside this one. Returns the name, or
// empty (with an error line) when the database itself could not be moved.
std::string MoveAside(const std::string& path) {
  std::error_code ec;
  std::string target;
  for (int n = 0;; ++n) {
    target = path + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
    bool taken = false;
    for (std::string_view suffix : kSideSuffixes)
      taken = taken || fs::symlink_status(target + std::string(suffix), ec).type() !=
                           fs::file_type::not_found;
    if (!taken) break;
  }
  for (std::string_view suffix : kSideSuffixes) {
    const std::string from = path + std::string(suffix);
    if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
    fs::rename(from, target + std::string(suffix), ec);
    if (ec) {
      Log::Error("Prefs: cannot move " + from + " aside: " + ec.message());
      if (suffix.empty()) return {};
    }
  }
  return target;
}

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  // Bitwise for floats: -0 replaces 0, and a NaN equals itself.
  if (const float* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

void PrefsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
  Close();
}

bool PrefsStore::Open(const std::string& path) {
  Close();
  path_ = path;

  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    Log::Error("Prefs: cannot create the folder of " + path + ": " + ec.message() +
               "; preferences stay in memory this run");
    return false;
  }

  // Only a regular file that we can read is ever judged (and maybe moved
  // aside): a mistyped path to a folder or a device is the user's, not ours.
  const fs::file_status status = fs::status(path, ec);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) {
    Log::Error("Prefs: " + path + " is not a regular file; preferences stay in memory this run");
    return false;
  }
  if (exists && access(path.c_str(), R_OK) != 0) {
    Log::Error("Prefs: cannot read " + path + " (" + std::strerror(errno) +
               "); preferences stay in memory this run");
    return false;
  }
  // A file we may not write, or a folder where the side files cannot be
  // made: the values are read, and kept in memory only.
  read_only_ = (exists && access(path.c_str(), W_OK) != 0) || !FolderWritable(parent);
  if (!exists && read_only_) {
    Log::Warning("Prefs: progress will not be kept: cannot create " + path +
                 " (the folder is read-only)");
    return false;
  }

  std::string error;
  OpenResult result = OpenFile(error);
  if (result == OpenResult::Corrupt && !read_only_) {
    CloseFile();
    values_.clear();
    const std::string moved = MoveAside(path);
    if (moved.empty()) {
      Log::Error("Prefs: " + path + " is corrupt (" + error +
                 ") and cannot be moved aside; preferences stay in memory this run");
      return false;
    }
    Log::Error("Prefs: " + path + " is corrupt (" + error + "); moved to " + moved +
               ", starting with empty preferences");
    result = OpenFile(error);
  }
  if (result != OpenResult::Ok) {
    CloseFile();
    values_.clear();
    Log::Error("Prefs: cannot open " + path + " (" + error +
               "); preferences stay in memory this run");
    return false;
  }
  if (read_only_) Log::Warning("Prefs: progress will not be kept: " + path + " is read-only");
  return true;
}

PrefsStore::OpenResult PrefsStore::OpenFile(std::string& error) {
  // Every failure below says whether the file itself is at fault (Corrupt:
  // move it aside) or the moment is (Failed: leave the file alone).
  auto fail = [&](int rc, bool schema = false) {
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
      case SQLITE_CORRUPT:
      case SQLITE_NOTADB:
        return OpenResult::Corrupt;
      // A statement on our own table that does not compile: someone else's
      // database sits at our path.
      case SQLITE_ERROR:
        return schema ? OpenResult::Corrupt : OpenResult::Failed;
      default:
        return OpenResult::Failed;
    }
  };

  int rc = OpenConnection(/*immutable=*/false);
  if (rc != SQLITE_OK) return fail(rc);

  // Reading only until the file is known to be ours, so a file that is moved
  // aside keeps its bytes. SQLite reads lazily: this first statement is where
  // a file that is not a database shows. The check is cheap for a file this
  // small and catches damage that reading the rows would not touch (a broken
  // index would fail every later save).
  std::string verdict;
  rc = FirstRow(db_, kIntegritySql, &verdict);
  if (read_only_ && ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY)) {
    // A WAL database in a folder we cannot write has no shared-memory file to
    // read through (SQLite reports it unopenable or read-only); nobody can be
    // writing it, so read it as immutable.
    CloseFile();
    if ((rc = OpenConnection(/*immutable=*/true)) != SQLITE_OK) return fail(rc);
    rc = FirstRow(db_, kIntegritySql, &verdict);
  }
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    return OpenResult::Corrupt;
  }
  rc = FirstRow(db_, kHasTableSql);
  if (rc == SQLITE_ROW) {
    // An existing table must take our statements.
    for (std::string_view sql : {kSelectSql, kUpsertSql}) {
      sqlite3_stmt* raw = nullptr;
      rc = Prepare(db_, sql, &raw);
      Statement probe(raw);
      if (rc != SQLITE_OK) return fail(rc, /*schema=*/true);
    }
  } else if (rc == SQLITE_DONE) {
    if (read_only_) return OpenResult::Ok;  // nothing stored yet, nothing to read
  } else {
    return fail(rc);
  }
  if (!read_only_ && sqlite3_db_readonly(db_, "main") == 1) read_only_ = true;
  bool schema = false;
  if (!read_only_ && (rc = PrepareForWriting(&schema)) != SQLITE_OK) return fail(rc, schema);

  sqlite3_stmt* raw = nullptr;
  rc = Prepare(db_, kSelectSql, &raw);
  Statement select(raw);
  if (rc != SQLITE_OK) return fail(rc, /*schema=*/true);
  int skipped = 0;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key = Text(select.get(), 0);
    switch (static_cast<StoredType>(sqlite3_column_int(select.get(), 1))) {
      case StoredType::Int:
        values_[std::move(key)] = sqlite3_column_int(select.get(), 2);
        break;
      case StoredType::Float:
        values_[std::move(key)] = sqlite3_column_type(select.get(), 2) == SQLITE_NULL
                                      ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(sqlite3_column_double(select.get(), 2));
        break;
      case StoredType::String:
        values_[std::move(key)] = Text(select.get(), 2);
        break;
      default:
        ++skipped;
        break;
    }
  }
  if (rc != SQLITE_DONE) return fail(rc);
  if (skipped > 0)
    Log::Warning("Prefs: " + path_ + ": ignored " + std::to_string(skipped) +
                 " entries of an unknown type");
  return OpenResult::Ok;
}

int PrefsStore::OpenConnection(bool immutable) {
  if (!immutable) {
    const int flags =
        (read_only_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
        SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return rc;
  }
  // A URI, so that the path's own '?', '#' and '%' are escaped.
  std::string uri = "file:";
  for (const char c : fs::absolute(path_).string()) {
    if (c == '?' || c == '#' || c == '%') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  return sqlite3_open_v2(uri.c_str(), &db_,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
}

int PrefsStore::PrepareForWriting(bool* schema) {
  int rc;
  std::string mode;
  if ((rc = FirstRow(db_, kJournalModeSql, &mode)) != SQLITE_ROW) return rc;
  if (mode != "wal") Log::Warning("Prefs: " + path_ + " stays in journal mode " + mode);
  for (std::string_view sql : kConfigureSql) {
    if ((rc = FirstRow(db_, sql)) != SQLITE_DONE && rc != SQLITE_ROW) return rc;
  }
  if ((rc = FirstRow(db_, kCreateSql)) != SQLITE_DONE) return rc;

  struct {
    std::string_view sql;
    Statement* statement;
  } const prepared[] = {
      {kBeginSql, &begin_},   {kCommitSql, &commit_}, {kRollbackSql, &rollback_},
      {kUpsertSql, &upsert_}, {kEraseSql, &erase_},   {kClearSql, &clear_},
  };
  for (const auto& [sql, statement] : prepared) {
    sqlite3_stmt* raw = nullptr;
    rc = Prepare(db_, sql, &raw, SQLITE_PREPARE_PERSISTENT);
    statement->reset(raw);
    if (rc != SQLITE_OK) {
      *schema = true;
      return rc;
    }
  }
  return SQLITE_OK;
}

void PrefsStore::Close() {
  CloseFile();
  path_.clear();
  read_only_ = false;
  values_.clear();
  dirty_.clear();
  cleared_ = false;
}

void PrefsStore::CloseFile() {
  // Statements first: a connection with live statements does not close.
  for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &clear_})
    statement->reset();
  if (db_ && sqlite3_close(db_) != SQLITE_OK)
    Log::Warning("Prefs: closing " + path_ + ": " + sqlite3_errmsg(db_));
  db_ = nullptr;
}

void PrefsStore::Set(std::string_view key, Value value) {
  if (auto it = values_.find(key); it != values_.end()) {
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

int PrefsStore::GetInt(std::string_view key, int default_value) const {
  auto it = values_.find(key);
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : default_value;
}

float PrefsStore::GetFloat(std::string_view key, float default_value) const {
  auto it = values_.find(key);
  const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : default_value;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view default_value) const {
  auto it = values_.find(key);
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(default_value);
}

bool PrefsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

void PrefsStore::DeleteAll() {
  // With nothing in memory the next save leaves an empty table anyway.
  if (values_.empty()) return;
  values_.clear();
  dirty_.clear();
  cleared_ = true;
}

bool PrefsStore::Save() {
  if (!hasUnsavedChanges()) return true;
  if (path_.empty()) {
    // Memory-only: memory is where the values live.
    dirty_.clear();
    cleared_ = false;
    return true;
  }
  // Open said once that the file cannot be written; saying it at every save
  // would bury the log. The changes stay in memory.
  if (!db_ || read_only_) return false;
  std::string error;
  if (WriteChanges(error)) {
    dirty_.clear();
    cleared_ = false;
    return true;
  }
  // Some failures end the transaction themselves; the others need it undone
  // so the connection is usable for the retry.
  if (!sqlite3_get_autocommit(db_)) Run(rollback_.get());
  Log::Error("Prefs: saving " + path_ + " failed (" + error +
             "); changes kept in memory for the next save");
  return false;
}

bool PrefsStore::WriteChanges(std::string& error) {
  auto done = [&](int rc) { return rc == SQLITE_DONE; };
  auto bound = [&](int rc) {
    if (rc != SQLITE_OK) error = sqlite3_errstr(rc);
    return rc == SQLITE_OK;
  };
  if (!done(Run(begin_.get(), &error))) return false;
  if (cleared_ && !done(Run(clear_.get(), &error))) return false;
  for (const std::string& key : dirty_) {
    auto it = values_.find(key);
    sqlite3_stmt* statement = it == values_.end() ? erase_.get() : upsert_.get();
    // SQLITE_STATIC: `key` and the value outlive the Run below, which unbinds.
    bool ok = bound(
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    if (ok && it != values_.end()) {
      const Value& value = it->second;
      if (const int* i = std::get_if<int>(&value)) {
        ok = bound(sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Int))) &&
             bound(sqlite3_bind_int(statement, 3, *i));
      } else if (const float* f = std::get_if<float>(&value)) {
        ok = bound(sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float))) &&
             bound(sqlite3_bind_double(statement, 3, *f));
      } else {
        const std::string& s = std::get<std::string>(value);
        ok = bound(sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::String))) &&
             bound(
                 sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8));
      }
    }
    if (!ok) {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
      return false;
    }
    if (!done(Run(statement, &error))) return false;
  }
  return done(Run(commit_.get(), &error));
}

}  // namespace platform

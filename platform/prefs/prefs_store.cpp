#include "platform/prefs/prefs_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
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

// A file that exists but cannot be opened at all (a folder, no read
// permission) counts as unreadable; other open failures (too many open
// files, ...) may pass and must not cost the player their data.
bool Unreadable(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec) && (!fs::is_regular_file(path, ec) || access(path.c_str(), R_OK));
}

// Renames the database and its side files to `path` + ".corrupt" (+ suffix).
// Stale side files of an earlier corrupt copy go first, so the set stays
// consistent; careful: a -wal left beside a new database would be replayed
// into it.
void MoveAside(const std::string& path) {
  const std::string target = path + ".corrupt";
  for (std::string_view suffix : kSideSuffixes) {
    const std::string from = path + std::string(suffix);
    const std::string to = target + std::string(suffix);
    std::error_code ec;
    fs::remove_all(to, ec);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, to, ec);
    if (ec) Log::Error("Prefs: cannot move " + from + " aside: " + ec.message());
  }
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
    Log::Error("Prefs: cannot create the folder of " + path + ": " + ec.message());
    return false;
  }

  std::string error;
  OpenResult result = OpenFile(error);
  if (result == OpenResult::Corrupt) {
    CloseFile();
    values_.clear();
    Log::Error("Prefs: " + path + " is unreadable or corrupt (" + error + "); moved to " + path +
               ".corrupt, starting with empty preferences");
    MoveAside(path);
    result = OpenFile(error);
  }
  if (result != OpenResult::Ok) {
    CloseFile();
    values_.clear();
    Log::Error("Prefs: cannot open " + path + " (" + error +
               "); preferences will not be saved this run");
    return false;
  }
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
      case SQLITE_CANTOPEN:
        return Unreadable(path_) ? OpenResult::Corrupt : OpenResult::Failed;
      // A statement on our own table that does not compile: someone else's
      // database sits at our path.
      case SQLITE_ERROR:
        return schema ? OpenResult::Corrupt : OpenResult::Failed;
      default:
        return OpenResult::Failed;
    }
  };

  int rc =
      sqlite3_open_v2(path_.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Reading only until the file is known to be ours, so a file that is moved
  // aside keeps its bytes. SQLite reads lazily: this first statement is where
  // a file that is not a database shows. The check is cheap for a file this
  // small and catches damage that reading the rows would not touch (a broken
  // index would fail every later save).
  std::string verdict;
  if ((rc = FirstRow(db_, kIntegritySql, &verdict)) != SQLITE_ROW) return fail(rc);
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
  } else if (rc != SQLITE_DONE) {
    return fail(rc);
  }

  std::string mode;
  if ((rc = FirstRow(db_, kJournalModeSql, &mode)) != SQLITE_ROW) return fail(rc);
  if (mode != "wal") Log::Warning("Prefs: " + path_ + " stays in journal mode " + mode);
  for (std::string_view sql : kConfigureSql) {
    if ((rc = FirstRow(db_, sql)) != SQLITE_DONE && rc != SQLITE_ROW) return fail(rc);
  }
  if ((rc = FirstRow(db_, kCreateSql)) != SQLITE_DONE) return fail(rc);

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
    if (rc != SQLITE_OK) return fail(rc, /*schema=*/true);
  }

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

void PrefsStore::Close() {
  CloseFile();
  path_.clear();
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
  if (!db_) {
    Log::Error("Prefs: cannot save, " + path_ + " is not open; changes kept in memory");
    return false;
  }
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

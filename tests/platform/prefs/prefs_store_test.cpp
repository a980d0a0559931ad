/*
 * Tests a key-value store that lives in memory and reaches an SQLite file only through Save. The
 * fixture opens a store in a temporary folder; tests edit it, save, close and reopen to see what a
 * later run would read. RawDatabase looks at the same file from a second connection, to count rows
 * or to hold a lock, and LogCapture counts the lines that failures write. The later groups damage,
 * replace or lock away the file and check that the store still works in memory and that what was
 * kept is not lost.
 */
#include "platform/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/common/log_capture.h"
#include "tests/platform/prefs/raw_database.h"
#include "tests/platform/prefs/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::LogLevel;
using platform::PrefsStore;
using testing_support::LogCapture;
using testing_support::RawDatabase;
using testing_support::TempFolder;

// Binary mode keeps the bytes exact. A missing file also reads as an empty string, so callers that
// care check for the file first.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store_.Open(path_)); }

  // Saves, then opens the file again: what the next run sees.
  void SaveAndReopen() {
    // A failed ASSERT here leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(store_.Save());
    store_.Close();
    ASSERT_TRUE(store_.Open(path_));
  }

  TempFolder folder_;
  const std::string path_ = folder_.File("prefs.sqlite");
  LogCapture log_;
  // Declared last and so destroyed first, while the folder and the log capture still exist.
  PrefsStore store_;
};

// --- Types and defaults -------------------------------------------------

TEST_F(PrefsStoreTest, EachKeyAnswersOnlyToItsOwnTypeInMemoryAndAfterReopen) {
  // The three expected values are what each getter must return for the same key "k"; a getter of
  // another type gives back the default it was passed.
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> write;
    bool has;
    int as_int;
    float as_float;
    std::string as_string;
  };
  // Defaults asked for below: -1, -1.5, "none".
  const Case cases[] = {
      {"int", [](PrefsStore& s) { s.SetInt("k", 42); }, true, 42, -1.5f, "none"},
      {"float", [](PrefsStore& s) { s.SetFloat("k", 2.5f); }, true, -1, 2.5f, "none"},
      {"string", [](PrefsStore& s) { s.SetString("k", "7"); }, true, -1, -1.5f, "7"},
      {"int replaced by string",
       [](PrefsStore& s) {
         s.SetInt("k", 3);
         s.SetString("k", "three");
       },
       true, -1, -1.5f, "three"},
      {"float replaced by int",
       [](PrefsStore& s) {
         // The float getter must then return its default -1.5 and not a converted 3.0.
         s.SetFloat("k", 3.0f);
         s.SetInt("k", 3);
       },
       true, 3, -1.5f, "none"},
      {"deleted",
       [](PrefsStore& s) {
         s.SetInt("k", 1);
         s.DeleteKey("k");
       },
       false, -1, -1.5f, "none"},
      {"never set", [](PrefsStore&) {}, false, -1, -1.5f, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one store and one key, so the key left by the row before has to go first.
    store_.DeleteAll();
    c.write(store_);
    for (const char* phase : {"in memory", "after reopen"}) {
      SCOPED_TRACE(phase);
      EXPECT_EQ(store_.HasKey("k"), c.has);
      EXPECT_EQ(store_.GetInt("k", -1), c.as_int);
      EXPECT_EQ(store_.GetFloat("k", -1.5f), c.as_float);
      EXPECT_EQ(store_.GetString("k", "none"), c.as_string);
      // Runs at the end of both passes: the first reads memory, the second what was loaded from
      // the file.
      SaveAndReopen();
    }
  }
}

TEST_F(PrefsStoreTest, DefaultsOfTheGettersAreZeroAndEmpty) {
  EXPECT_EQ(store_.GetInt("missing"), 0);
  EXPECT_EQ(store_.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store_.GetString("missing"), "");
}

TEST_F(PrefsStoreTest, ExtremeValuesAndOddKeysSurviveAReopenExactly) {
  const std::pair<std::string, int> ints[] = {
      {"int min", INT_MIN}, {"int max", INT_MAX}, {"zero", 0}, {"minus one", -1}};
  // Under == -0.0 equals 0.0 and NaN differs from itself, so these are compared below by their
  // bits or with isnan.
  const std::pair<std::string, float> floats[] = {
      {"tenth", 0.1f},       {"negative zero", -0.0f}, {"denormal", 1e-40f},
      {"max", FLT_MAX},      {"infinity", INFINITY},   {"minus infinity", -INFINITY},
      {"nan", std::nanf("")}};
  // Keys must differ across all three tables, as one store holds them all and a later write would
  // replace an earlier one. The explicit length 3 keeps the nul and the "b" behind it.
  const std::pair<std::string, std::string> strings[] = {
      {"empty", ""},
      {"unicode", "Grüße, 世界, 🐻‍❄️"},
      {"right to left", "שלום עולם"},
      {"embedded nul", std::string("a\0b", 3)},
      {"not utf-8", "\xff\xfe\x80"},
      {"quote; sql", "it's'); DROP TABLE prefs; --"},
      {"long", std::string(100000, 'x') + "end"},
      // Keys are as free as values.
      {"", "empty key"},
      {"ключ", "unicode key"},
      {"'; DROP TABLE prefs; --", "sql key"},
  };
  for (const auto& [key, value] : ints) store_.SetInt(key, value);
  for (const auto& [key, value] : floats) store_.SetFloat(key, value);
  for (const auto& [key, value] : strings) store_.SetString(key, value);

  SaveAndReopen();

  // The defaults 12345 and "?" occur as values in no table, so a lost key cannot pass for a stored
  // value.
  for (const auto& [key, value] : ints) EXPECT_EQ(store_.GetInt(key, 12345), value) << key;
  for (const auto& [key, value] : floats) {
    const float read = store_.GetFloat(key, 12345.0f);
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(read)) << key;
    } else {
      EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << key;
    }
  }
  for (const auto& [key, value] : strings) EXPECT_EQ(store_.GetString(key, "?"), value) << key;
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

// --- Has, delete, delete all --------------------------------------------

TEST_F(PrefsStoreTest, DeletionsInMemory) {
  store_.SetInt("a", 1);
  store_.SetString("b", "2");
  store_.DeleteKey("a");
  store_.DeleteKey("never there");
  EXPECT_FALSE(store_.HasKey("a"));
  EXPECT_TRUE(store_.HasKey("b"));

  store_.DeleteAll();
  EXPECT_FALSE(store_.HasKey("b"));
  store_.SetFloat("c", 3.0f);
  EXPECT_TRUE(store_.HasKey("c"));
}

TEST_F(PrefsStoreTest, WhatTheNextRunSeesAfterDeletions) {
  // `present` lists which of the keys a to d the next run must find, and its size is also the
  // expected row count.
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> edit;
    std::set<std::string> present;
  };
  const Case cases[] = {
      {"deleted key", [](PrefsStore& s) { s.DeleteKey("b"); }, {"a", "c"}},
      {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, {}},
      {"delete all, then set",
       [](PrefsStore& s) {
         // The save has to clear the old rows before writing the new one; the other way round d
         // would be lost too.
         s.DeleteAll();
         s.SetInt("d", 4);
       },
       {"d"}},
      {"set and deleted before the save",
       [](PrefsStore& s) {
         s.SetInt("d", 4);
         s.DeleteKey("d");
       },
       {"a", "b", "c"}},
      {"deleted, then set again",
       [](PrefsStore& s) {
         s.DeleteKey("b");
         s.SetInt("b", 20);
       },
       {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store_.DeleteAll();
    store_.SetInt("a", 1);
    store_.SetInt("b", 2);
    store_.SetInt("c", 3);
    // Puts a, b and c into the file, so the edit has rows to change; unsaved, it would only touch
    // memory.
    SaveAndReopen();

    c.edit(store_);
    SaveAndReopen();

    for (const char* key : {"a", "b", "c", "d"})
      EXPECT_EQ(store_.HasKey(key), c.present.contains(key)) << key;
    RawDatabase raw(path_);
    EXPECT_EQ(raw.Query("SELECT count(*) FROM prefs"), std::to_string(c.present.size()));
  }
}

// --- Saving ---------------------------------------------------------------

TEST_F(PrefsStoreTest, ChangesAreWrittenOnlyBySave) {
  store_.SetInt("saved", 1);
  ASSERT_TRUE(store_.Save());
  store_.SetInt("unsaved", 2);
  // Changes a key the file already holds: after the reopen it must read 1 again, as Close drops
  // what was not saved.
  store_.SetInt("saved", 10);
  EXPECT_TRUE(store_.hasUnsavedChanges());

  store_.Close();
  ASSERT_TRUE(store_.Open(path_));

  EXPECT_EQ(store_.GetInt("saved"), 1);
  EXPECT_FALSE(store_.HasKey("unsaved"));
}

// While another connection holds the write lock, any save that tries to write
// fails: a save that succeeds then has touched nothing.
class LockedPrefsStoreTest : public PrefsStoreTest {
 protected:
  // The order matters: the rows are saved before the lock is taken, as no save could write
  // afterwards, and the log is cleared last so that tests count only their own lines.
  void SetUp() override {
    PrefsStoreTest::SetUp();
    store_.SetInt("a", 1);
    store_.SetString("s", "x");
    ASSERT_TRUE(store_.Save());
    lock_.emplace(path_);
    ASSERT_TRUE(lock_->Exec("BEGIN EXCLUSIVE"));
    log_.Clear();
  }

  std::optional<RawDatabase> lock_;
};

TEST_F(LockedPrefsStoreTest, SaveWithNothingChangedDoesNoIo) {
  struct Case {
    const char* name;
    std::function<void(PrefsStore&)> edit;
  };
  const Case cases[] = {
      {"no edit", [](PrefsStore&) {}},
      {"the same value again",
       [](PrefsStore& s) {
         s.SetInt("a", 1);
         s.SetString("s", "x");
       }},
      {"deleting a missing key", [](PrefsStore& s) { s.DeleteKey("missing"); }},
      {"a second save", [](PrefsStore& s) { s.Save(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit(store_);
    // An edit that leaves the contents as they were must not mark the store as changed; Save then
    // returns true without writing, as a write would fail against the lock.
    EXPECT_FALSE(store_.hasUnsavedChanges());
    EXPECT_TRUE(store_.Save());
  }
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(LockedPrefsStoreTest, FailedSaveIsLoggedLeavesTheFileAndIsRetriedByTheNextSave) {
  // One change of each kind, an update, a deletion and an insertion, so a partly applied save
  // could show in the value or the row count.
  store_.SetInt("a", 2);
  store_.DeleteKey("s");
  store_.SetFloat("new", 0.5f);

  EXPECT_FALSE(store_.Save());
  EXPECT_EQ(log_.Count(LogLevel::Error, "Prefs: saving"), 1);
  EXPECT_TRUE(store_.hasUnsavedChanges());
  EXPECT_EQ(store_.GetInt("a"), 2);
  // The file still holds the previous save, whole.
  EXPECT_EQ(lock_->Query("SELECT value FROM prefs WHERE key = 'a'"), "1");
  EXPECT_EQ(lock_->Query("SELECT count(*) FROM prefs"), "2");

  // Frees the file. No edit follows, so the reopened store reads 2 only if the failed save kept
  // its changes pending.
  ASSERT_TRUE(lock_->Exec("ROLLBACK"));
  EXPECT_TRUE(store_.Save());
  EXPECT_FALSE(store_.hasUnsavedChanges());

  store_.Close();
  ASSERT_TRUE(store_.Open(path_));
  EXPECT_EQ(store_.GetInt("a"), 2);
  EXPECT_FALSE(store_.HasKey("s"));
  EXPECT_EQ(store_.GetFloat("new"), 0.5f);
}

// --- Opening ----------------------------------------------------------------

TEST_F(PrefsStoreTest, OpenCreatesTheMissingFolders) {
  const std::string deep = folder_.File("a/b/c/prefs.sqlite");
  PrefsStore store;
  ASSERT_TRUE(store.Open(deep));
  store.SetInt("x", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(fs::is_regular_file(deep));
}

TEST_F(PrefsStoreTest, AnEmptyFileIsAnEmptyStoreNotACorruptOne) {
  const std::string path = folder_.File("empty.sqlite");
  WriteFile(path, "");
  PrefsStore store;
  ASSERT_TRUE(store.Open(path));
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
  EXPECT_FALSE(fs::exists(path + ".corrupt"));
  store.SetInt("x", 1);
  EXPECT_TRUE(store.Save());
}

TEST_F(PrefsStoreTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // A real store with enough rows for several pages, to damage below.
  for (int i = 0; i < 200; ++i) store_.SetString("key" + std::to_string(i), std::string(300, 'v'));
  ASSERT_TRUE(store_.Save());
  store_.Close();
  const std::string good = ReadFile(path_);
  constexpr size_t kPage = 4096;  // SQLite's default page size
  // 200 values of 300 bytes are 60000 bytes, well over 8 * 4096 = 32768, so there is a third page
  // to overwrite and a half to cut off.
  ASSERT_GT(good.size(), 8 * kPage);

  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  };
  const Case cases[] = {
      {"not a database",
       [](const std::string& p) { WriteFile(p, std::string(3000, '#') + "not sqlite"); }},
      {"truncated", [&](const std::string& p) { WriteFile(p, good.substr(0, good.size() / 2)); }},
      {"page overwritten",
       [&](const std::string& p) {
         // Replaces bytes 8192 to 12287 by as many others, so the length and the file header stay
         // right and only the page's contents are wrong.
         std::string bad = good;
         bad.replace(2 * kPage, kPage, kPage, '\xa5');  // the third page
         WriteFile(p, bad);
       }},
      {"someone else's table",
       [](const std::string& p) {
         WriteFile(p, "");  // an empty file is a valid, empty database
         RawDatabase raw(p);
         // The file is a sound database with the expected table name; only its columns are not the
         // store's.
         raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder_.File(std::string(c.name) + ".sqlite");
    c.make(path);
    // Read before Open, which moves the file away.
    const std::string original = fs::is_regular_file(path) ? ReadFile(path) : "";
    log_.Clear();

    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(log_.Count(LogLevel::Error, "corrupt"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_FALSE(store.HasKey("key0"));
    ASSERT_TRUE(fs::is_regular_file(path + ".corrupt"));
    EXPECT_EQ(ReadFile(path + ".corrupt"), original);

    // The fresh file is a working store.
    store.SetInt("after", 1);
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("after"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
  }
}

TEST_F(PrefsStoreTest, CorruptCopiesNeverReplaceEarlierOnes) {
  const std::string path = folder_.File("prefs-corrupt.sqlite");
  // A side file left by an older copy makes its name taken too: a -wal
  // beside the wrong database would be replayed into it.
  WriteFile(path + ".corrupt.1-wal", "older wal");
  const std::string generations[] = {"first garbage", "second garbage", "third garbage"};
  for (const std::string& bytes : generations) {
    // Replaces the fresh store that the previous round left at the same path, so every round finds
    // an unusable file.
    WriteFile(path, std::string(2000, '#') + bytes);
    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
  }
  EXPECT_EQ(ReadFile(path + ".corrupt"), std::string(2000, '#') + "first garbage");
  EXPECT_EQ(ReadFile(path + ".corrupt.1-wal"), "older wal");
  EXPECT_FALSE(fs::exists(path + ".corrupt.1"));
  // Names are taken in order: plain .corrupt goes to the first file, .corrupt.1 is passed over for
  // its -wal, so the second gets .corrupt.2 and the third .corrupt.3.
  EXPECT_EQ(ReadFile(path + ".corrupt.2"), std::string(2000, '#') + "second garbage");
  EXPECT_EQ(ReadFile(path + ".corrupt.3"), std::string(2000, '#') + "third garbage");
  EXPECT_EQ(log_.Count(LogLevel::Error, "moved to " + path + ".corrupt.3,"), 1);
}

TEST_F(PrefsStoreTest, WhatIsNotARegularFileIsNeverMovedOrDeleted) {
  // A mistyped --prefs naming someone's folder, run twice; and a device.
  const std::string documents = folder_.File("Documents");
  fs::create_directory(documents);
  WriteFile(documents + "/letter.txt", "dear");
  // The name a move would use first is taken as well, so a move would show as the .corrupt.1
  // checked at the end.
  fs::create_directory(documents + ".corrupt");
  WriteFile(documents + ".corrupt/older.txt", "kept");
  for (const std::string& path : {documents, documents, std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    log_.Clear();
    PrefsStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_EQ(log_.Count(LogLevel::Error, path + " is not a regular file"), 1);
    EXPECT_EQ(log_.lines().size(), 1u);
    // The run goes on in memory, and saves add nothing to the log.
    store.SetInt("x", 5);
    EXPECT_EQ(store.GetInt("x"), 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log_.lines().size(), 1u);
  }
  EXPECT_EQ(ReadFile(documents + "/letter.txt"), "dear");
  EXPECT_EQ(ReadFile(documents + ".corrupt/older.txt"), "kept");
  EXPECT_FALSE(fs::exists(documents + ".corrupt.1"));
}

TEST_F(PrefsStoreTest, WithoutAFileTheStoreKeepsWorkingInMemoryAndSavesFail) {
  // A plain file where the path needs a folder: the folder cannot be made, so the open must fail.
  WriteFile(folder_.File("plain"), "x");
  PrefsStore store;
  EXPECT_FALSE(store.Open(folder_.File("plain/prefs.sqlite")));
  EXPECT_EQ(log_.Count(LogLevel::Error), 1);
  EXPECT_FALSE(store.isOpen());

  store.SetInt("x", 5);
  EXPECT_EQ(store.GetInt("x"), 5);
  EXPECT_FALSE(store.Save());
  // Open said it once; a save does not repeat it.
  EXPECT_EQ(log_.Count(LogLevel::Error), 1);
  EXPECT_TRUE(store.hasUnsavedChanges());
}

// --- Permissions ------------------------------------------------------------
// Root reads and writes anything, so these run in a child process that, when
// the suite runs as root, gives the folder to `nobody` and becomes it. The
// child reports what went wrong on stderr and exits 1.

class PrefsPermissionTest : public PrefsStoreTest {
 protected:
  void SetUp() override {
    PrefsStoreTest::SetUp();
    store_.SetInt("level", 4);
    ASSERT_TRUE(store_.Save());
    store_.Close();
  }

  // `body` returns what went wrong, or nothing.
  void ExpectInChild(const std::function<std::string()>& body) {
    // In this style the child starts the test binary anew and runs this test up to the
    // EXPECT_EXIT, so SetUp and everything before the call run there a second time.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
          if (geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // Ownership is handed over while still root, entries first and the folder after them.
            // setgid has to come before setuid, since after setuid the process may no longer
            // change its group. Exit code 3 marks a failed preparation, 1 a failed check.
            for (const auto& entry : fs::recursive_directory_iterator(folder_.path()))
              if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) std::_Exit(3);
            if (lchown(folder_.path().c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
                setuid(kNobody) != 0)
              std::_Exit(3);
          }
          const std::string failure = body();
          if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
          std::_Exit(failure.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
};

// Failures are joined as text because gtest assertions failing in the child would not reach the
// parent. A check that holds adds nothing, so an empty result means success; two that fail give
// "opened; moved aside; ".
std::string Check(bool ok, const std::string& what) {
  return ok ? std::string() : what + "; ";
}

TEST_F(PrefsPermissionTest, AFileWithoutReadPermissionIsAnErrorNotCorruption) {
  ExpectInChild([&] {
    std::string failure;
    LogCapture log;
    // Write permission without read: the file exists and could be replaced, but its contents
    // cannot be judged.
    chmod(path_.c_str(), 0200);
    PrefsStore store;
    failure += Check(!store.Open(path_), "opened");
    failure += Check(log.Count(LogLevel::Error, "cannot read " + path_) == 1, "no read error");
    failure += Check(log.Count("corrupt") == 0, "called corrupt");
    failure += Check(log.lines().size() == 1, "more than one line");
    store.SetInt("level", 5);
    failure += Check(!store.Save() && log.lines().size() == 1, "save logged or wrote");
    // Read access is needed again for the reopen below, which must find the 4 saved by SetUp and
    // not the 5 set here.
    chmod(path_.c_str(), 0600);
    failure += Check(!fs::exists(path_ + ".corrupt"), "moved aside");
    PrefsStore again;
    failure += Check(again.Open(path_) && again.GetInt("level") == 4, "file changed");
    return failure;
  });
}

TEST_F(PrefsPermissionTest, AReadOnlyFileOrFolderWarnsOnceAndKeepsTheRunInMemory) {
  struct Case {
    const char* name;
    const char* warning;
    bool makeNew;   // the file does not exist yet
    bool fileOnly;  // only the file is read-only, not its folder
  };
  const Case cases[] = {
      {"read-only file", "is read-only", false, true},
      {"read-only folder", "is read-only", false, false},
      {"nothing to create in a read-only folder", "cannot create", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectInChild([&] {
      std::string failure;
      const std::string path = c.makeNew ? folder_.File("new.sqlite") : path_;
      // 0400 leaves the file readable only; 0500 lets the folder be read and entered but no entry
      // be added, which also stops SQLite from creating its journal beside a writable file.
      chmod((c.fileOnly ? path : folder_.path()).c_str(), c.fileOnly ? 0400 : 0500);
      LogCapture log;
      PrefsStore store;
      // An existing file opens although it cannot be written; Open fails only where the file would
      // have to be created.
      failure += Check(store.Open(path) != c.makeNew, "open result");
      failure += Check(log.Count(LogLevel::Warning, "progress will not be kept: ") == 1 &&
                           log.Count(LogLevel::Warning, c.warning) == 1,
                       "no warning");
      failure += Check(log.lines().size() == 1, "more than one line");
      // What was kept is read; nothing more is said at any save.
      failure += Check(store.GetInt("level") == (c.makeNew ? 0 : 4), "values not read");
      // The last round sets 10 + 16 = 26, the value expected from memory after the loop.
      for (int i = 0; i < 17; ++i) {
        store.SetInt("level", 10 + i);
        failure += Check(!store.Save(), "save reported success");
      }
      failure += Check(log.lines().size() == 1, "saves logged");
      failure += Check(store.GetInt("level") == 26, "memory lost a change");
      store.Close();
      chmod(folder_.path().c_str(), 0700);
      chmod(path_.c_str(), 0600);
      // Opens path_ in every row: where `path` was the new file, this shows that the saved store
      // beside it kept its 4.
      PrefsStore again;
      failure += Check(again.Open(path_) && again.GetInt("level") == 4, "file changed");
      return failure;
    });
  }
}

TEST(PrefsStoreMemoryOnly, ANeverOpenedStoreWorksAndSavesNothing) {
  LogCapture log;
  PrefsStore store;
  store.SetString("s", "v");
  EXPECT_EQ(store.GetString("s"), "v");
  // A store that was never opened has no file to fail on, so Save returns true and clears the
  // changes; after a failed Open it returns false and keeps them.
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(store.path(), "");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace

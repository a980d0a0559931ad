/*
 * Exercises the static preference store end to end: values written through it must survive a save,
 * close and reopen of the same file, and without a file it must still hold values in memory. A
 * separate table checks how the default path is chosen from the environment. The store is shared
 * by the whole process, so the fixture closes it after each of its tests, which also drops the
 * values held in memory.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/common/log_capture.h"
#include "tests/platform/prefs/temp_folder.h"

namespace {

using platform::LogLevel;
using platform::Prefs;
using testing_support::LogCapture;
using testing_support::TempFolder;

class PrefsTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the store lets go of its file before folder_ removes
  // the folder.
  void TearDown() override { Prefs::Close(); }

  TempFolder folder_;
  LogCapture log_;
};

TEST_F(PrefsTest, StaticFaceRoundTripsThroughTheInstalledFile) {
  const std::string path = folder_.File("prefs.sqlite");
  ASSERT_TRUE(Prefs::Open(path));
  Prefs::SetInt("Game3", 1);
  Prefs::SetFloat("KeltoMainVolume", 0.25f);
  Prefs::SetString("UID", "d1f3c7e2-0000-4000-8000-000000000000");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());

  Prefs::Close();
  // The key must be gone here, or the reads after reopening could be served from memory and prove
  // nothing about the file.
  EXPECT_FALSE(Prefs::HasKey("Game3"));

  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_EQ(Prefs::GetInt("Game3"), 1);
  // The default differs from the stored value, so a lost key would show. 0.25 is exact in binary,
  // which makes plain equality fit.
  EXPECT_EQ(Prefs::GetFloat("KeltoMainVolume", 1.0f), 0.25f);
  EXPECT_EQ(Prefs::GetString("UID"), "d1f3c7e2-0000-4000-8000-000000000000");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_EQ(Prefs::store().path(), path);

  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(path));
  EXPECT_FALSE(Prefs::HasKey("Game3"));
}

TEST_F(PrefsTest, WithoutOpenTheStoreIsMemoryOnly) {
  // A stored 0 read with default 1 shows that zero counts as a value, not as a missing key.
  Prefs::SetInt("vibroEnabled", 0);
  EXPECT_EQ(Prefs::GetInt("vibroEnabled", 1), 0);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::store().isOpen());
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

// Sets or unsets an environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied because the pointer from getenv may not survive the setenv below. An empty optional
    // means the variable was unset, which the destructor restores differently from an empty
    // string.
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsDefaultPath, OverrideThenXdgDataHomeThenHome) {
  struct Case {
    const char* brumo_prefs;
    const char* xdg_data_home;
    const char* expected;
  };
  const Case cases[] = {
      {"/tmp/t/p.sqlite", "/data", "/tmp/t/p.sqlite"},
      {nullptr, "/data", "/data/brumo/prefs.sqlite"},
      {"", "/data", "/data/brumo/prefs.sqlite"},
      {nullptr, nullptr, "/home/kid/.local/share/brumo/prefs.sqlite"},
      {nullptr, "", "/home/kid/.local/share/brumo/prefs.sqlite"},
      // XDG: a relative path is invalid and ignored.
      {nullptr, "relative/data", "/home/kid/.local/share/brumo/prefs.sqlite"},
  };
  ScopedEnv home("HOME", "/home/kid");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Built anew for each row and undone at its end, so no row sees the variables of the one
    // before. A null value unsets the variable, while "" sets it empty; both must fall through to
    // the next source.
    ScopedEnv prefs("BRUMO_PREFS", c.brumo_prefs);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
    EXPECT_EQ(Prefs::DefaultPath(), c.expected);
  }
}

}  // namespace

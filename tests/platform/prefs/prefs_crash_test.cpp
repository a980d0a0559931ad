// A writer process is killed (SIGKILL) at random moments while it saves, over
// and over, into one file; after each kill the file must open cleanly and
// hold exactly the state of one whole save, no older than the last save the
// writer saw succeed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/prefs_store.h"
#include "tests/common/log_capture.h"
#include "tests/platform/prefs/raw_database.h"
#include "tests/platform/prefs/temp_folder.h"

namespace {

using platform::LogLevel;
using platform::PrefsStore;
using testing_support::LogCapture;
using testing_support::RawDatabase;
using testing_support::TempFolder;

constexpr int kKills = 40;
constexpr int kKeyCount = 4;

// `prefix` + i (written out: g++ 12 -O3 warns falsely on "literal" + std::string).
std::string Numbered(const char* prefix, int i) {
  std::string text = prefix;
  text += std::to_string(i);
  return text;
}

std::string Blob(int i) {
  return std::string(100 + (i * 37) % 6000, static_cast<char>('a' + i % 26));
}

// Save number i leaves the store in exactly this state; every few saves it
// starts from DeleteAll, and "odd" comes and goes, so clears and deletions
// are cut by kills as well as writes. The blob spans several pages.
void WriteGeneration(PrefsStore& store, int i) {
  if (i % 25 == 0) store.DeleteAll();
  store.SetInt("n", i);
  store.SetString("s", Numbered("v", i));
  store.SetFloat("f", static_cast<float>(i) * 0.5f);
  for (int k = 0; k < kKeyCount; ++k) store.SetInt(Numbered("k", k), i + k);
  if (i % 2) {
    store.SetInt("odd", i);
  } else {
    store.DeleteKey("odd");
  }
  store.SetString("blob", Blob(i));
}

// Every key agrees with generation n (0: nothing saved yet, no key at all).
testing::AssertionResult HoldsGeneration(const PrefsStore& store, RawDatabase& raw, int n) {
  const int rows = n == 0 ? 0 : 4 + kKeyCount + n % 2;
  if (const std::string count = raw.Query("SELECT count(*) FROM prefs");
      count != std::to_string(rows))
    return testing::AssertionFailure() << count << " rows, generation " << n << " has " << rows;
  if (n == 0) return testing::AssertionSuccess();
  auto mismatch = [&](const char* key) {
    return testing::AssertionFailure() << "key " << key << " disagrees with n = " << n;
  };
  if (store.GetString("s") != Numbered("v", n)) return mismatch("s");
  if (store.GetFloat("f", -1.0f) != static_cast<float>(n) * 0.5f) return mismatch("f");
  for (int k = 0; k < kKeyCount; ++k) {
    const std::string key = Numbered("k", k);
    if (store.GetInt(key, -1) != n + k) return mismatch(key.c_str());
  }
  if (store.GetInt("odd", -1) != (n % 2 ? n : -1)) return mismatch("odd");
  if (store.GetString("blob") != Blob(n)) return mismatch("blob");
  return testing::AssertionSuccess();
}

// The child: continue from what the file holds, save forever, and report
// each save that returned, on `report_fd`.
[[noreturn]] void RunWriter(const std::string& path, int report_fd) {
  PrefsStore store;
  if (!store.Open(path)) _exit(2);
  for (int i = store.GetInt("n") + 1;; ++i) {
    WriteGeneration(store, i);
    if (!store.Save()) _exit(3);
    const int64_t saved = i;
    if (write(report_fd, &saved, sizeof saved) != sizeof saved) _exit(4);
  }
}

// One report, or false at end of stream (the writer is gone).
bool ReadReport(int fd, int64_t& value) {
  char* out = reinterpret_cast<char*>(&value);
  size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = read(fd, out + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

TEST(PrefsCrash, KilledMidSaveTheFileHoldsOneWholeRecentSave) {
  TempFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  LogCapture log;
  // Fixed seed: the kill moments still vary with the machine's speed.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> saves_before_kill(0, 6);
  std::uniform_int_distribution<int> extra_microseconds(0, 3000);

  int stored = 0;  // the generation the file held after the previous kill
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", file at generation " +
                 std::to_string(stored));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(path, fds[1]);
    }
    close(fds[1]);

    // Kill some saves in, or right at the start (during open or the first save).
    int64_t last_report = -1;
    for (int wait = saves_before_kill(random), seen = 0; seen < wait; ++seen) {
      if (!ReadReport(fds[0], last_report)) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(extra_microseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself, status " << status;
    for (int64_t report; ReadReport(fds[0], report);) last_report = report;
    close(fds[0]);

    // Saves that returned are kept; the one running at the kill may have
    // landed too, but nothing beyond it.
    const int64_t floor = last_report >= 0 ? last_report : stored;
    if (std::filesystem::exists(path)) {  // a kill during the very first open may precede it
      RawDatabase raw(path);
      ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    }
    PrefsStore store;
    ASSERT_TRUE(store.Open(path));
    RawDatabase raw(path);
    const int n = store.GetInt("n");
    ASSERT_TRUE(n == floor || n == floor + 1)
        << "generation " << n << " after the last reported save " << last_report;
    ASSERT_TRUE(HoldsGeneration(store, raw, n));
    stored = n;
  }
  EXPECT_GT(stored, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
}

}  // namespace

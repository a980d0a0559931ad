// The session length a parent set, met by the program itself: a run that
// plays by itself past the length ends on the goodbye after the level under
// way, with that level kept; the next run of the program (a restart) plays
// again under the same setting.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/prefs_store.h"
#include "tests/app/program.h"

namespace {

constexpr int kMinutes = 10;

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The scenes an autoplay summary lists, in order.
std::vector<std::string> ScenesOf(const std::string& out) {
  const std::string key = "scenes: ";
  const size_t at = out.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return Split(out.substr(from, out.find('\n', from) - from), " > ");
}

class SessionRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(mkdtemp(dir_.data()), nullptr);
    setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
    platform::PrefsStore prefs;
    ASSERT_TRUE(prefs.Open(Prefs()));
    prefs.SetInt("parent_session_minutes", kMinutes);
    ASSERT_TRUE(prefs.Save());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Prefs() const { return dir_ + "/prefs.sqlite"; }

  // One process of the program playing by itself for `seconds`.
  std::string Play(double seconds) {
    return testing_support::RunProgram("--headless --autoplay --seconds " +
                                       std::to_string(seconds) + " --prefs " + Prefs());
  }

  std::string dir_ = (std::filesystem::temp_directory_path() / "brumo-session-XXXXXX").string();
};

TEST_F(SessionRunTest, TheLengthEndsARunOnTheGoodbyeAndARestartPlaysAgain) {
  // Well past the length: the goodbye, and nothing after it.
  const std::string first = Play(kMinutes * 60 + 240);
  const std::vector<std::string> scenes = ScenesOf(first);
  ASSERT_GE(scenes.size(), 3u) << first;
  EXPECT_EQ(scenes.back(), "Goodbye") << first;
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Goodbye"), 1) << first;
  // The goodbye came straight from a level, which is kept.
  const std::string last = scenes[scenes.size() - 2];
  ASSERT_TRUE(last.starts_with("Game")) << first;
  platform::PrefsStore prefs;
  ASSERT_TRUE(prefs.Open(Prefs()));
  EXPECT_EQ(prefs.GetInt(last), 1) << last;
  // The play time of the run is on disk, at least the session's length.
  EXPECT_GE(prefs.GetFloat("parent_play_total"), kMinutes * 60.0f);
  prefs.Close();

  // A new process: the setting stands, the count starts again.
  const std::string second = Play(60);
  const std::vector<std::string> again = ScenesOf(second);
  EXPECT_EQ(std::count(again.begin(), again.end(), "Goodbye"), 0) << second;
  bool played = false;
  for (const std::string& s : again) played = played || s.starts_with("Game");
  EXPECT_TRUE(played) << second;
}

}  // namespace

#include "app/run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/options.h"
#include "tests/app/program.h"

namespace app {
namespace {

// A short headless run with its files in a temporary folder.
class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(mkdtemp(dir_.data()), nullptr);
    setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs and returns what the run printed.
  std::string RunFor(Options o, double seconds) {
    o.headless = true;
    o.seconds = seconds;
    o.prefs = dir_ + "/prefs.sqlite";
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::Run(o), 0);
    return testing::internal::GetCapturedStdout();
  }

  std::string dir_ = (std::filesystem::temp_directory_path() / "brumo-run-XXXXXX").string();
};

// The program itself, one process per run.
std::string Play(const std::string& flags) {
  return testing_support::RunProgram(flags);
}

TEST_F(RunTest, StartingInAnySceneIsANormalPathWithoutAnErrorLine) {
  // Started directly, a scene wakes before the start-up calls have loaded the
  // sounds that its music asks for.
  for (const char* scene :
       {"MainMenu", "LivingRoom", "Map", "Game1", "Game2", "Game5", "Game9", "Game13", "HOGame",
        "LivingRoomEnd", "Goodbye", "Sample", "Characters"}) {
    SCOPED_TRACE(scene);
    const std::string out = Play("--headless --seconds 1 --scene " + std::string(scene) +
                                 " --prefs " + dir_ + "/" + scene + ".sqlite");
    EXPECT_NE(out.find(std::string("scene ") + scene), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[exception]"), std::string::npos) << out;
  }
}

TEST_F(RunTest, LogPrintsTheSeedThatReplaysTheRun) {
  Options o;
  o.scene = "Sample";
  o.log_channels = {"Game"};
  EXPECT_NE(RunFor(o, 1.0).find("brumo: seed 1\n"), std::string::npos);
  o.seed = 987654321;
  EXPECT_NE(RunFor(o, 1.0).find("brumo: seed 987654321\n"), std::string::npos);
  o.log_channels.clear();
  EXPECT_EQ(RunFor(o, 1.0).find("seed"), std::string::npos);
}

}  // namespace
}  // namespace app

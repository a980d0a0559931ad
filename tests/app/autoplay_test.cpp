#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/options.h"
#include "app/run.h"

namespace app {
namespace {

// The whole story, played by nobody, from the first launch to the map after
// the end scene: every scene must carry an idle child forward.
TEST(Autoplay, PlaysTheWholeStoryToItsEnd) {
  std::string dir = (std::filesystem::temp_directory_path() / "brumo-autoplay-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  // Analytics logs and caches go to the temporary folder, not the user's.
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);

  Options o;
  o.headless = true;
  o.autoplay = true;
  testing::internal::CaptureStdout();
  const int rc = app::Run(o);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0);
  EXPECT_NE(out.find("the story reached its end, 13 of 13 levels completed"), std::string::npos)
      << out;
  // Every level played once, each told apart as a real game or a stand-in.
  const size_t counts = out.find("levels completed (");
  ASSERT_NE(counts, std::string::npos) << out;
  int real = -1, standIns = -1;
  ASSERT_EQ(
      std::sscanf(out.c_str() + counts,
                  "levels completed (%d played as real games, %d as stand-ins)", &real, &standIns),
      2)
      << out;
  EXPECT_GE(real, 4) << out;
  EXPECT_EQ(real + standIns, 13) << out;
  EXPECT_NE(out.find("MainMenu > LivingRoom > Map > Game1 > Map"), std::string::npos) << out;
  EXPECT_NE(out.find("Game13 > LivingRoomEnd > Map"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

namespace app {
namespace {

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The part of the summary between `key` and the next "; ".
std::string Field(const std::string& out, const std::string& key) {
  const size_t at = out.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size();
  return out.substr(from, out.find_first_of(";\n", from) - from);
}

// The whole story, played by nobody, from the first launch to the map after
// the end scene and a hidden-object room: every scene must carry an idle
// child forward, every level must be a real game that speaks, and the end
// scene must come once, after the last level only.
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
  EXPECT_NE(out.find("the story reached its end, 13 of 13 levels completed, 13 levels played as "
                     "real games"),
            std::string::npos)
      << out;

  const std::vector<std::string> levels = Split(Field(out, "levels: "), ", ");
  ASSERT_EQ(levels.size(), 13u) << out;
  for (size_t i = 0; i < levels.size(); ++i) {
    std::istringstream level(levels[i]);
    std::string scene, unit;
    int lines = -1;
    level >> scene >> lines >> unit;
    EXPECT_EQ(scene, "Game" + std::to_string(i + 1)) << levels[i];
    EXPECT_GT(lines, 0) << levels[i];
    EXPECT_EQ(unit, "lines") << levels[i];
  }

  const std::vector<std::string> scenes = Split(Field(out, "scenes: "), " > ");
  int ends = 0;
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i] != "LivingRoomEnd") continue;
    ++ends;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(scenes[i - 1], "Game13");
  }
  EXPECT_EQ(ends, 1) << out;
  EXPECT_NE(out.find("scenes: InitScene > MainMenu > LivingRoom > Map > Game1 > Map"),
            std::string::npos)
      << out;
  // After the end: the map opens its hidden-object panel, a room is played
  // to its clock and its map button leads back.
  EXPECT_NE(out.find("LivingRoomEnd > Map > HOGame > Map\n"), std::string::npos) << out;
  EXPECT_NE(out.find("hidden-object room: 1 of 3 stars"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app

/*
 * Runs the layer checker in two ways: once over the real source tree, which must have no
 * violations, and then over small texts held in memory. The in-memory cases call CheckFile
 * directly, so their paths need not exist on disk. Each case expects either no violation or
 * exactly one, with its file, line and rule.
 */
#include "tests/layers/include_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layers::CheckFile;
using layers::Describe;
using layers::Violation;

TEST(Layers, TheSourceTreeKeepsItsLayers) {
  // The path must be the folder that directly holds the layer folders, because CheckTree skips
  // those it does not find.
  const std::vector<Violation> found = layers::CheckTree(BRUMO_SOURCE_DIR);
  std::string report;
  for (const Violation& v : found) report += Describe(v) + "\n";
  EXPECT_TRUE(found.empty()) << report;
}

struct Case {
  const char* name;
  const char* file;
  const char* text;
  // The line of the one violation and a part of its rule; 0: none.
  int line;
  // Matched as a substring, so a case can give just the start of a long rule. Not read when line
  // is 0.
  const char* rule;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class LayerRules : public ::testing::TestWithParam<Case> {};

TEST_P(LayerRules, NamesTheFileTheLineAndTheRule) {
  const Case& c = GetParam();
  const std::vector<Violation> found = CheckFile(c.file, c.text);
  // Reported lines count from 1, which leaves 0 free to mean no violation.
  if (c.line == 0) {
    EXPECT_TRUE(found.empty()) << (found.empty() ? "" : Describe(found[0]));
    return;
  }
  // Stops here on any other count, as found[0] is read below.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].file, c.file);
  EXPECT_EQ(found[0].line, c.line);
  EXPECT_NE(found[0].rule.find(c.rule), std::string::npos) << found[0].rule;
  // Searching backwards from position 0 makes this a prefix test, for example for
  // "game/map/map.cpp:1: ".
  EXPECT_EQ(Describe(found[0]).rfind(std::string(c.file) + ":" + std::to_string(c.line) + ": ", 0),
            0u)
      << Describe(found[0]);
}

const Case kCases[] = {
    {"PlatformIncludingGame", "platform/render/camera.cpp",
     "#include \"platform/render/camera.h\"\n\n#include \"game/progress/game_settings.h\"\n", 3,
     "platform may not include game"},
    {"FrameworkIncludingContent", "ui/panel.h", "#pragma once\n#  include \"content/startup.h\"\n",
     2, "framework may not include content"},
    {"GameIncludingApp", "game/map/map.cpp", "#include\t\"app/options.h\"\n", 1,
     "game may not include app"},
    {"ContentIncludingTheFramework", "content/scenes/map.cpp",
     "#include \"core/utils.h\"\n#include \"platform/log/log.h\"\n#include \"game/map/map.h\"\n", 0,
     ""},
    {"FrameworkFoldersIncludeEachOther", "audio/audio_controller.cpp",
     "#include \"core/utils.h\"\n#include \"localization/languages.h\"\n", 0, ""},
    {"AppIncludesEverything", "app/run.cpp", "#include \"content/startup.h\"\n#include <vector>\n",
     0, ""},
    {"CommentedIncludeIsNoInclude", "platform/a.cpp", "// #include \"game/x.h\"\n", 0, ""},
    {"SdlInTheBackEnd", "platform/render/sdl_renderer.cpp",
     "#include <SDL.h>\n#include <SDL_ttf.h>\n", 0, ""},
    {"SdlInAPlatformHeader", "platform/render/sdl_renderer.h", "#pragma once\n#include <SDL.h>\n",
     2, "SDL's headers belong only"},
    {"SdlInTheGame", "game/ui/button.cpp", "#include <SDL2/SDL_mouse.h>\n", 1,
     "SDL's headers belong only"},
};

// The case name becomes part of the test name, so it must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Includes, LayerRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

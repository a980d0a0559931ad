/*
 * Follows analytics events from the manager's log calls to the lines that two sinks write. The
 * fixture subscribes to the manager and keeps the events it lets out, so a test can tell an event
 * dropped by the manager from one that a sink did not write. Tests that read the files first
 * connect the sinks with StaticAwake. Much of the state is static, so the fixture resets it before
 * and after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/kelto_debug.h"
#include "platform/device/device.h"
#include "scenes/scene_loader_base.h"
#include "services/analytics_engine_log.h"
#include "services/analytics_event_log.h"
#include "services/analytics_manager.h"
#include "services/analytics_service_log.h"
#include "services/engine_remote_settings.h"
#include "tests/framework/common/framework_world.h"

namespace {

using namespace Kelto;

// The profile matters because the manager lets no events out under the desktop one, as the last
// test checks.
testing_support::FrameworkWorldOptions Options(platform::Profile profile) {
  testing_support::FrameworkWorldOptions o;
  o.world.profile = profile;
  o.start = false;
  return o;
}

// The lines as sent; every line also carries the time it was written, which
// must be now (within the test's run).
std::vector<nlohmann::json> ReadLog(std::string_view file) {
  std::vector<nlohmann::json> out;
  // A file that was never written gives no lines and so an empty result, which the tests that
  // expect nothing to be sent depend on.
  std::ifstream in(AnalyticsEventLog::PathOf(file));
  const int64_t now = std::time(nullptr);
  for (std::string line; std::getline(in, line);) {
    // Parsing throws on a line that is not valid JSON, which fails the calling test.
    nlohmann::json j = nlohmann::json::parse(line);
    EXPECT_TRUE(j.contains("time") && j["time"].is_number_integer()) << line;
    if (j.contains("time")) {
      EXPECT_LE(std::abs(j["time"].get<int64_t>() - now), 600) << line;
      // The time is taken out after its check, so that tests can compare whole lines with fixed
      // objects.
      j.erase("time");
    }
    out.push_back(std::move(j));
  }
  return out;
}

class AnalyticsTest : public ::testing::TestWithParam<platform::Profile> {
 protected:
  // The profile is Phone unless a derived fixture names another. The resets run before the
  // recorder subscribes, so it starts from the cleared state.
  explicit AnalyticsTest(platform::Profile profile = platform::Profile::Phone)
      : world(Options(profile)) {
    AnalyticsManager::Reset();
    AnalyticsServiceLog::Reset();
    EngineRemoteSettings::Reset();
    KeltoDebugExtensions::developmentBuild(true);
    AnalyticsManager::OnLogEvent() += [this](const std::string& name, const AnalyticsFields* f) {
      // A null pointer means an event without fields and is kept as an empty set. The fields are
      // copied, so tests can read them after the call has returned.
      events.emplace_back(name, f ? *f : AnalyticsFields{});
    };
  }
  ~AnalyticsTest() override {
    // The subscribed recorder captures this fixture, so the manager is reset before the fixture
    // goes away.
    AnalyticsManager::Reset();
    EngineRemoteSettings::Reset();
    SceneManagement::SceneLoaderBase::Reset();
  }
  testing_support::FrameworkWorld world;
  std::vector<std::pair<std::string, AnalyticsFields>> events;
};

TEST_F(AnalyticsTest, EventNamesMustBeOneToFortyCharacters) {
  // The lengths sit on both sides of each limit: 0 and 41 are refused, 1 and 40 pass. The two
  // refusals give the two log lines counted below.
  struct Case {
    size_t length;
    bool sent;
  } cases[] = {{0, false}, {1, true}, {40, true}, {41, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    events.clear();
    AnalyticsManager::Log(std::string(c.length, 'e'), std::string("v"));
    EXPECT_EQ(events.size(), c.sent ? 1u : 0u);
  }
  EXPECT_EQ(world.log().Count("Kelto Analytics \xE2\x96\xBA Invalid parameter name: Param names "
                              "can be 1..40 characters long!"),
            2);
}

TEST_F(AnalyticsTest, NamesWithBlanksColonsOrDotsAreDroppedInDevelopment) {
  AnalyticsManager::Log("Level.Start", std::string("x"));
  // The event name is fine here, but a bad field name drops the whole event and not just the
  // field.
  AnalyticsManager::Log("Level", "bad name", 3);
  AnalyticsManager::Log("Level_Start", "good_name", 3);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "Level_Start");
  EXPECT_EQ(world.log().Count("must start with an alphabetic character.\nName: "), 2);
}

TEST_F(AnalyticsTest, MessageTextsBecomeTypedFields) {
  // Pairs are split at semicolons and the names are not trimmed, which is why the second and third
  // are looked up with a leading blank. The values are trimmed: " 12" becomes the integer 12 and "
  // hard" becomes "hard".
  const auto f = AnalyticsManager::ConvertStringToFieldss("score: 12; time: 3.5; mode: hard");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(*f.Find("score"), AnalyticsValue(int32_t{12}));
  EXPECT_EQ(*f.Find(" time"), AnalyticsValue(3.5f));
  EXPECT_EQ(*f.Find(" mode"), AnalyticsValue(std::string("hard")));

  // A value turns into a number only in plain forms. A minus sign, a second dot, a lone dot or a
  // number above the int32 limit of 2147483647 leaves it as text. In "a:x:9" the value ends at the
  // second colon.
  struct Case {
    const char* text;
    AnalyticsValue value;
  } cases[] = {
      {"a:-3", std::string("-3")},
      {"a:1.2.3", std::string("1.2.3")},
      {"a:99999999999", std::string("99999999999")},
      {"a: 7 ", int32_t{7}},
      {"a:.", std::string(".")},
      {"a:x:9", std::string("x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fields = AnalyticsManager::ConvertStringToFieldss(c.text);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(*fields.Find("a"), c.value);
  }
  // Text without a colon becomes one field called "message" with its blanks kept, and empty parts
  // after it are ignored. Two parts without colons cannot be named and throw.
  const auto bare = AnalyticsManager::ConvertStringToFieldss(" just text ;;");
  EXPECT_EQ(*bare.Find("message"), AnalyticsValue(std::string(" just text ")));
  EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("one;two"), std::invalid_argument);
}

TEST_F(AnalyticsTest, FieldsAsTextKeepTheirOrder) {
  // The names are out of alphabetical order on purpose, to show that insertion order is kept. A
  // field without a value still writes its name and colon.
  AnalyticsFields f{
      {"b", int32_t{2}}, {"a", 1.5f}, {"c", std::string("x")}, {"n", std::monostate{}}};
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(&f), "b:2;a:1.5;c:x;n:");
  EXPECT_EQ(AnalyticsManager::ConvertFieldsToString(nullptr), "");
}

TEST_F(AnalyticsTest, ScreenEventsCarryTheGameModeSuffix) {
  // Mode 0 adds no suffix, while 5 turns "MainMenu" into "MainMenu_5".
  struct Case {
    int mode;
    const char* expected;
  } cases[] = {{0, "MainMenu"}, {5, "MainMenu_5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    events.clear();
    AnalyticsManager::game_mode = c.mode;
    world.LoadScene("MainMenu");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, "LogScreen");
    EXPECT_EQ(*events.back().second.Find("message"), AnalyticsValue(std::string(c.expected)));
  }
}

TEST_F(AnalyticsTest, AScreenRenamedToNothingIsNotLogged) {
  // The handler receives the screen name by reference, so it can rename the screen or, by clearing
  // the name, suppress the event.
  AnalyticsManager::OnScreenViewLog() += [](std::string& n, platform::Scene*) { n.clear(); };
  world.LoadScene("Map");
  EXPECT_TRUE(events.empty());
}

TEST_F(AnalyticsTest, TheSinksWriteWhatIsSent) {
  AnalyticsServiceLog::StaticAwake();
  AnalyticsServiceLog::StaticAwake();  // never twice
  AnalyticsEngineLog::StaticAwake();
  // Set by hand because sampling could otherwise leave screen views switched off for this run.
  AnalyticsServiceLog::collectScreenView = true;
  AnalyticsManager::Log("HOLevelStart", std::string("scroll: 1; level_id: 4"));
  AnalyticsManager::Log("Bare");
  world.LoadScene("Map");

  const auto mobile = ReadLog(AnalyticsServiceLog::kFile);
  // Three sends give three lines; a sink subscribed twice would write more.
  ASSERT_EQ(mobile.size(), 3u);
  // The text reaches this sink whole under "message" and is not split into its fields.
  EXPECT_EQ(mobile[0]["params"]["message"], "scroll: 1; level_id: 4");
  // Without fields the line has no "params" key at all, which comparing the whole object proves.
  EXPECT_EQ(mobile[1], (nlohmann::json{{"event", "Bare"}}));
  EXPECT_EQ(mobile[2]["event"], "screen_view");
  EXPECT_EQ(mobile[2]["params"]["screen_class"], "game.scene");
  EXPECT_EQ(mobile[2]["params"]["screen_name"], "Map");

  const auto engine = ReadLog(AnalyticsEngineLog::kFile);
  ASSERT_EQ(engine.size(), 3u);
  EXPECT_EQ(engine[2],
            (nlohmann::json{{"custom_event", "LogScreen"}, {"data", {{"screen", "Map"}}}}));
}

TEST_F(AnalyticsTest, ScreenEventsAreSampledPerRun) {
  AnalyticsServiceLog::StaticAwake();
  // A sampling value of 1 must collect on each of the twenty updates.
  EngineRemoteSettings::SetInt(std::string(AnalyticsServiceLog::kSamplingKey), 1);
  for (int run = 0; run < 20; ++run) {
    EngineRemoteSettings::Update();
    EXPECT_TRUE(AnalyticsServiceLog::collectScreenView);
  }
  EngineRemoteSettings::SetInt(std::string(AnalyticsServiceLog::kSamplingKey), 10);
  bool seen[2] = {false, false};
  // With 10 the outcome varies between updates, so the test asks just that both answers turn up
  // within 200 of them.
  for (int run = 0; run < 200; ++run) {
    EngineRemoteSettings::Update();
    seen[AnalyticsServiceLog::collectScreenView] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);

  // Set by hand, because the last update of the loop may have left either value.
  AnalyticsServiceLog::collectScreenView = false;
  world.LoadScene("Map");
  EXPECT_TRUE(ReadLog(AnalyticsServiceLog::kFile).empty());
}

class DesktopAnalyticsTest : public AnalyticsTest {
 protected:
  DesktopAnalyticsTest() : AnalyticsTest(platform::Profile::Desktop) {}
};

TEST_F(DesktopAnalyticsTest, EventsStopAtTheManagerOffThePhone) {
  AnalyticsServiceLog::StaticAwake();
  AnalyticsManager::Log("Anything", std::string("x"));
  world.LoadScene("Map");
  // The fixture's own recorder hears nothing either, so the events are stopped in the manager and
  // not in the sink.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ReadLog(AnalyticsServiceLog::kFile).empty());
}

}  // namespace

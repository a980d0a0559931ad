/*
 * Checks which debug channels write to the log and how log lines and wrapped exceptions read. The
 * log tests build a FrameworkWorld, clear its captured log after the set-up, call the logging
 * helpers and compare what was written since, so start-up lines never enter the counts. The text
 * tests build CatchedException directly and compare its strings. The last test joins both sides by
 * sending exceptions through three helpers into the captured log.
 */
#include "core/kelto_debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/catched_exception.h"
#include "core/utils.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::CatchedException;
using Kelto::KeltoDebug;
using Kelto::KeltoDebugExtensions;
using platform::LogLevel;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;
using testing_support::Settled;

struct ChannelCase {
  KeltoDebug channel;
  const char* settings;  // JSON
  bool development;
  int byte;  // 0 = not set, 1 = on, 2 = off
  bool enabled;
};

class ChannelRules : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelRules, ExplicitSwitchThenSettingsThenDevelopmentFlag) {
  const ChannelCase& c = GetParam();
  FrameworkWorld w(FrameworkWorldOptions{.settings_json = c.settings});
  KeltoDebugExtensions::developmentBuild(c.development);
  // Zero leaves the switch untouched, so settings or the development flag decide. With 2 the call
  // passes false, which turns Audio off even when its settings key is true.
  if (c.byte != 0) KeltoDebugExtensions::SetEnabled(c.channel, c.byte == 1);
  EXPECT_EQ(KeltoDebugExtensions::IsEnabled(c.channel), c.enabled);

  w.log().Clear();
  KeltoDebugExtensions::Log(c.channel, "hello");
  // The line also carries the channel tag, so Count has to match "hello" as part of the text. A
  // disabled channel must leave no line at all.
  EXPECT_EQ(w.log().Count(LogLevel::Info, "hello"), c.enabled ? 1 : 0);
}

// Without a switch, Game follows the development flag, while Audio and SceneLoader follow their
// own settings key and stay off in a development build. Analytics stays off there too until
// switched on.
INSTANTIATE_TEST_SUITE_P(
    All, ChannelRules,
    ::testing::Values(
        // Default rule per channel.
        ChannelCase{KeltoDebug::Game, "{}", true, 0, true},
        ChannelCase{KeltoDebug::Game, "{}", false, 0, false},
        ChannelCase{KeltoDebug::ADS, "{}", true, 0, true},
        ChannelCase{KeltoDebug::Localization, "{}", false, 0, false},
        ChannelCase{KeltoDebug::Audio, R"({"audio_controller_debug": true})", false, 0, true},
        ChannelCase{KeltoDebug::Audio, "{}", true, 0, false},
        ChannelCase{KeltoDebug::SceneLoader, R"({"scene_loader_debug": true})", false, 0, true},
        ChannelCase{KeltoDebug::SceneLoader, "{}", true, 0, false},
        ChannelCase{KeltoDebug::Analytics, "{}", true, 0, false},
        // The explicit switch wins either way, even in a development build.
        ChannelCase{KeltoDebug::Game, "{}", true, 2, false},
        ChannelCase{KeltoDebug::Audio, R"({"audio_controller_debug": true})", true, 2, false},
        ChannelCase{KeltoDebug::Analytics, "{}", false, 1, true},
        ChannelCase{KeltoDebug::SceneLoader, "{}", false, 1, true}));

// The channel switch filters Log alone. Warning and Error are written whatever the switch says, so
// a fault on a silenced channel still shows.
TEST(LogLines, TagThenMessageAtEveryLevel) {
  FrameworkWorld w(Settled());
  KeltoDebugExtensions::SetEnabled(KeltoDebug::SceneLoader, true);
  KeltoDebugExtensions::SetEnabled(KeltoDebug::Audio, false);
  w.log().Clear();

  KeltoDebugExtensions::Log(KeltoDebug::SceneLoader, "load Map");
  KeltoDebugExtensions::Warning(KeltoDebug::Audio, "no clip");  // off, still written
  KeltoDebugExtensions::Error(KeltoDebug::ADS, "failed");
  const int value = 3;
  // This form writes the type name of the value, not the value: 3 gives "int: target".
  KeltoDebugExtensions::Log(KeltoDebug::SceneLoader, value, ": target");

  auto lines = w.log().lines();
  // Fatal on a mismatch, because the checks below index up to lines[3].
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "Kelto SceneLoader \u25BA load Map");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[1].text, "Kelto Audio \u25BA no clip");
  EXPECT_EQ(lines[2].level, LogLevel::Error);
  EXPECT_EQ(lines[2].text, "Kelto ADS \u25BA failed");
  EXPECT_EQ(lines[3].text, "Kelto SceneLoader \u25BA int: target");
}

TEST(LogLines, TagsNameEveryChannel) {
  const std::pair<KeltoDebug, const char*> cases[] = {
      {KeltoDebug::Game, "Kelto Game \u25BA "},
      {KeltoDebug::ADS, "Kelto ADS \u25BA "},
      {KeltoDebug::Audio, "Kelto Audio \u25BA "},
      {KeltoDebug::Analytics, "Kelto Analytics \u25BA "},
      {KeltoDebug::AssetBundles, "Kelto AssetBundles \u25BA "},
      {KeltoDebug::SceneLoader, "Kelto SceneLoader \u25BA "},
      {KeltoDebug::Localization, "Kelto Localization \u25BA "},
  };
  for (const auto& [channel, tag] : cases) EXPECT_EQ(KeltoDebugExtensions::GetTag(channel), tag);
  // Pins the enum's number and the name parsing: an all-lower-case name is accepted, an unknown
  // one gives an empty optional.
  EXPECT_EQ(static_cast<int>(KeltoDebug::SceneLoader), 6);
  EXPECT_EQ(Kelto::ParseKeltoDebug("sceneloader"), KeltoDebug::SceneLoader);
  EXPECT_FALSE(Kelto::ParseKeltoDebug("Five").has_value());
}

// Sits in the unnamed namespace, which is why the expected type name below starts with "(anonymous
// namespace)::".
struct CustomError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(CatchedExceptions, MessageIsPrefixTypeAndMessage) {
  CatchedException direct("NextFrameCall", std::logic_error("bad state"));
  EXPECT_STREQ(direct.what(), "NextFrameCall std::logic_error - bad state");
  EXPECT_EQ(direct.typeName(), "std::logic_error");

  // The dynamic type, seen through a base reference.
  const std::exception& base = CustomError("boom");
  // Binding the temporary to a const reference keeps the whole CustomError alive, so its real type
  // can still be read here.
  EXPECT_STREQ(CatchedException("SafeEvent", base).what(),
               "SafeEvent (anonymous namespace)::CustomError - boom");

  std::exception_ptr unknown;
  try {
    throw 42;
  } catch (...) {
    unknown = std::current_exception();
  }
  CatchedException wrapped("CoroutineHandler", unknown);
  // A thrown int offers neither a type name nor a message, so a fixed name stands in and the text
  // ends right after the separator.
  EXPECT_STREQ(wrapped.what(), "CoroutineHandler unknown exception - ");
  EXPECT_EQ(wrapped.e(), unknown);
}

TEST(CatchedExceptions, StackTraceDropsEmptyLocationsAndEndsWithMarker) {
  // The location suffix of each frame is cut and the marker goes on a line of its own, so two
  // frames give three lines. An exception without a trace gives just the line break and the
  // marker.
  EXPECT_EQ(CatchedException::CleanStackTrace(
                "at A.B () (at <00000000000000000000000000000000>:0)\nat C.D () (at "
                "<00000000000000000000000000000000>:0)"),
            "at A.B ()\nat C.D ()\n^^^");
  EXPECT_EQ(CatchedException("p", std::runtime_error("x")).StackTrace(), "\n^^^");
}

TEST(CatchedExceptions, LogHelpersWriteOneExceptionLine) {
  FrameworkWorld w(Settled());
  w.log().Clear();
  // The argument order differs between helpers: LogException takes the exception first,
  // CatchedException::Log takes the prefix first. The channel helper puts its tag before the
  // prefix.
  Kelto::Utils::LogException(std::runtime_error("disk full"), "Create storage icon");
  CatchedException::Log("SafeEvent", std::out_of_range("index"));
  KeltoDebugExtensions::Exception(KeltoDebug::Audio, "play", std::runtime_error("no device"));
  auto lines = w.log().lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_EQ(l.level, LogLevel::Exception);
  EXPECT_EQ(lines[0].text, "Create storage icon std::runtime_error - disk full");
  EXPECT_EQ(lines[1].text, "SafeEvent std::out_of_range - index");
  EXPECT_EQ(lines[2].text, "Kelto Audio \u25BA play std::runtime_error - no device");
}

}  // namespace

/*
 * Checks how command-line arguments become Options, and which seed a run gets from them.
 * ParseOptions answers with either options or an error text, so the tests for valid input assert
 * `options` first and print the error if it is empty. The last test goes the other way and expects
 * no options and a telling message.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

namespace app {
namespace {

TEST(Options, ParsesEveryFlag) {
  auto r = ParseOptions({"--headless", "--autoplay", "--frames", "120", "--seconds", "2.5",
                         "--scene", "Map", "--profile", "phone", "--lang", "Russian", "--prefs",
                         "/tmp/p.sqlite", "--log", "Audio", "SceneLoader"});
  // An ASSERT, because the next line dereferences the optional; an EXPECT would carry on into an
  // empty one.
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.frames, 120);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  EXPECT_EQ(o.scene, "Map");
  EXPECT_EQ(o.profile, "phone");
  EXPECT_EQ(o.lang, "Russian");
  EXPECT_EQ(o.prefs, "/tmp/p.sqlite");
  // One `--log` takes several names, and both must arrive in the order given.
  EXPECT_EQ(o.log_channels, (std::vector<std::string>{"Audio", "SceneLoader"}));
}

TEST(Options, WindowFlags) {
  auto r =
      ParseOptions({"--window", "800x600", "--fullscreen", "--safe-area", "0,0,80,12",
                    "--screenshot", "/tmp/shot.png", "--seconds", "1", "--ho-level", "static:3"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_EQ(o.window_width, 800);
  EXPECT_EQ(o.window_height, 600);
  EXPECT_TRUE(o.fullscreen);
  ASSERT_TRUE(o.safe_area);
  // The four insets keep the order of the text, so 80 has to land in the third place and 12 in the
  // fourth.
  EXPECT_EQ(*o.safe_area, (std::array<int, 4>{0, 0, 80, 12}));
  EXPECT_EQ(o.screenshot, "/tmp/shot.png");
  ASSERT_TRUE(o.ho_level);
  // "static:3" is split at the colon: the word turns `scroll` off and the number becomes the id.
  EXPECT_FALSE(o.ho_level->scroll);
  EXPECT_EQ(o.ho_level->id, 3);
}

TEST(Options, SeedFixesTheRunAnywhereElseHeadlessIsFixedAndAWindowIsNot) {
  // This is 2^64 - 1, the largest unsigned 64-bit value. It would not survive a detour through a
  // signed integer or a double.
  auto r = ParseOptions({"--seed", "18446744073709551615"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->seed, 18446744073709551615ull);
  // A given seed wins in both modes; `headless` matters only when there is none, as the checks
  // below show.
  EXPECT_EQ(RunSeed(*r.options, /*headless=*/false), 18446744073709551615ull);
  EXPECT_EQ(RunSeed(*r.options, /*headless=*/true), 18446744073709551615ull);

  const Options none;
  EXPECT_EQ(RunSeed(none, /*headless=*/true), RunSeed(none, /*headless=*/true));
  // Two windowed runs play different games; 64 bits of entropy do not repeat.
  EXPECT_NE(RunSeed(none, /*headless=*/false), RunSeed(none, /*headless=*/false));
}

TEST(Options, PhoneStoreAnswers) {
  using Kind = Options::PhoneUpdate::Kind;
  const struct {
    const char* text;
    Kind kind;
    double mb, rate;
  } cases[] = {
      {"none", Kind::None, 0, 6},
      {"fail", Kind::Fail, 0, 6},
      {"silent", Kind::Silent, 0, 6},
      {"24", Kind::Download, 24, 6},
      {"1.5@0.25", Kind::Download, 1.5, 0.25},
  };
  for (const auto& c : cases) {
    // The review flag follows in each round, which also shows that the update value does not
    // swallow the arguments after it.
    auto r = ParseOptions({"--phone-update", c.text, "--phone-review", "fail"});
    ASSERT_TRUE(r.options) << c.text << ": " << r.error;
    ASSERT_TRUE(r.options->phone_update) << c.text;
    EXPECT_EQ(r.options->phone_update->kind, c.kind) << c.text;
    EXPECT_DOUBLE_EQ(r.options->phone_update->megabytes, c.mb) << c.text;
    EXPECT_DOUBLE_EQ(r.options->phone_update->megabytes_per_second, c.rate) << c.text;
    EXPECT_EQ(r.options->phone_review, "fail");
  }
}

// A repeated `--tap` adds to the list instead of replacing the earlier one. The second tap uses
// the lowest accepted values: zero is valid for the position and the time, while the negative ones
// are refused in the test below.
TEST(Options, TapsKeepTheirOrderAndValues) {
  auto r = ParseOptions({"--tap", "10,20@1.5", "--tap", "0,0@0"});
  ASSERT_TRUE(r.options) << r.error;
  ASSERT_EQ(r.options->taps.size(), 2u);
  EXPECT_EQ(r.options->taps[0].x, 10);
  EXPECT_EQ(r.options->taps[0].y, 20);
  EXPECT_DOUBLE_EQ(r.options->taps[0].seconds, 1.5);
  EXPECT_DOUBLE_EQ(r.options->taps[1].seconds, 0);
}

// Each row pairs arguments with a piece of the expected message, so the wording around that piece
// may change freely. The rows cover missing values, trailing text such as "12ab", zero or negative
// numbers, and numbers too large for their type, such as "1e999". A following flag does not count
// as a value, so "--scene --headless" reports a missing scene name, whereas "-3" is taken as the
// value of `--frames` and refused as a number.
TEST(Options, BadInputGivesOneClearLine) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--frames"}, "--frames needs a frame count"},
      {{"--frames", "-3"}, "positive whole number, not '-3'"},
      {{"--frames", "ten"}, "positive whole number, not 'ten'"},
      {{"--frames", "0"}, "positive whole number"},
      {{"--frames", "99999999999999999999999"}, "positive whole number"},
      {{"--seconds", "nan"}, "positive number"},
      {{"--seconds", "1e999"}, "positive number"},
      {{"--profile", "tablet"}, "desktop or phone, not 'tablet'"},
      {{"--log"}, "at least one channel"},
      {{"--scene", "--headless"}, "--scene needs a scene name"},
      {{"--window", "800"}, "size like 1280x720, not '800'"},
      {{"--window", "0x600"}, "size like 1280x720"},
      {{"--window", "800x600x2"}, "size like 1280x720"},
      {{"--window"}, "--window needs a size WxH"},
      {{"--safe-area", "1,2,3"}, "four insets"},
      {{"--safe-area", "1,2,3,-4"}, "four insets"},
      {{"--safe-area", "1,2,3,4,"}, "four insets"},
      {{"--screenshot"}, "--screenshot needs a PNG file name"},
      {{"--ho-level"}, "--ho-level needs a level like scroll:1"},
      {{"--ho-level", "scroll"}, "scroll:N or static:N, not 'scroll'"},
      {{"--ho-level", "wall:1"}, "scroll:N or static:N"},
      {{"--ho-level", "static:0"}, "scroll:N or static:N"},
      {{"--ho-level", "static:2x"}, "scroll:N or static:N"},
      // Only the levels the game has.
      {{"--ho-level", "static:4"}, "not 'static:4' (N from 1 to 3)"},
      {{"--ho-level", "scroll:99"}, "not 'scroll:99' (N from 1 to 3)"},
      // An empty path would quietly mean the default file.
      {{"--prefs", ""}, "--prefs needs a file path"},
      {{"--seed"}, "--seed needs a seed"},
      {{"--seed", "-1"}, "whole number from 0, not '-1'"},
      {{"--seed", "12ab"}, "whole number from 0, not '12ab'"},
      {{"--seed", "99999999999999999999999"}, "whole number from 0"},
      {{"--phone-update"}, "--phone-update needs none, fail, silent or MB[@MB/s]"},
      {{"--phone-update", "big"}, "none, fail, silent or MB[@MB/s], not 'big'"},
      {{"--phone-update", "24@"}, "MB[@MB/s], not '24@'"},
      {{"--phone-update", "0"}, "MB[@MB/s], not '0'"},
      {{"--phone-update", "-5@2"}, "MB[@MB/s]"},
      {{"--phone-review", "maybe"}, "--phone-review needs complete, fail or silent"},
      {{"--tap"}, "--tap needs a tap like 100,200@1.5"},
      {{"--tap", "10,20"}, "X,Y@SECONDS like 100,200@1.5, not '10,20'"},
      {{"--tap", "10,-20@1"}, "X,Y@SECONDS"},
      {{"--tap", "10,20@"}, "X,Y@SECONDS"},
      {{"--tap", "10,20@-1"}, "X,Y@SECONDS"},
      {{"--tap", "10,20@1s"}, "X,Y@SECONDS"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"stray"}, "unknown option 'stray'"},
  };
  for (const auto& [args, message] : cases) {
    auto r = ParseOptions(args);
    // The first argument labels the row in a failure, so no row may have an empty argument list.
    EXPECT_FALSE(r.options) << args[0];
    // A substring search; on a mismatch the whole message is printed.
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace app

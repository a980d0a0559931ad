/*
 * Checks effect recipes from text to samples: frequency and table parsing first, then the rendered
 * sound, then the whole shipped table. Rendered clips are judged by measurement, with peak, RMS
 * and zero crossings standing in for loudness and pitch. Short recipes written in the tests pin
 * down one rule each, while the shipped ones must meet general limits.
 */
#include "content/sounds/effect_recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/sounds/sound_generator.h"
#include "tests/game/content/sound_test_support.h"

namespace {

using content::EffectRecipe;

constexpr int kRate = content::kGeneratedSoundRate;

// Largest absolute sample in the half-open range from..to. The end is clamped to the clip, and an
// empty range gives 0, the same as silence.
double Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  double p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(double(s[i])));
  return p;
}

// An empty clip gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

// Counts sign changes between neighbours, about two per cycle of a tone. Zero counts as positive,
// so -1, 0, 1 is one crossing and not two.
int ZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(ParseFrequencyTest, NotesAndHertz) {
  struct Case {
    const char* text;
    double hz;
  };
  // Notes are equal-tempered around A4: C4 lies nine semitones below, and 440 * 2^(-9/12) gives
  // 261.626.
  const Case cases[] = {{"A4", 440.0},    {"C4", 261.626},  {"F#5", 739.989}, {"Bb3", 233.082},
                        {"C7", 2093.005}, {"1000", 1000.0}, {" 55.5 ", 55.5}};
  for (const Case& c : cases) EXPECT_NEAR(content::ParseFrequency(c.text), c.hz, 0.01) << c.text;
  // The text must be valid as a whole: "440Hz" and "A4.5" are refused, not read up to the first
  // odd character.
  for (const char* bad : {"", "H4", "C#x", "A10", "-5", "0", "A4.5", "440Hz"}) {
    EXPECT_THROW(content::ParseFrequency(bad), std::runtime_error) << bad;
  }
}

TEST(EffectTableTest, RefusesMalformedLinesNamingTheLine) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"a\t1\tonce", "expected name"},
      {"a\t1\tsometimes\tsine f=440", "once or loop"},
      {"a\t0\tonce\tsine f=440", "positive length"},
      {"a\tlong\tonce\tsine f=440", "bad number"},
      {"a\t1\tonce\tsaw f=440", "unknown wave"},
      {"a\t1\tonce\tsine f=440 color=red", "unknown key"},
      {"a\t1\tonce\tsine vol=0.2", "needs f="},
      {"a\t1\tonce\tsine f=440 vol=-1", "negative"},
      {"a\t1\tonce\tseq bpm=120", "needs notes="},
      {"a\t1\tonce\tseq notes=C4:0", "positive length"},
      {"a\t1\tonce\tseq wave=noise notes=C4:1", "tonal wave"},
      {"a\t1\tonce\tcrackle vol=0.2", "needs rate="},
      {"a\t1\tonce\t ; ", "no events"},
      {"a/b\t1\tonce\tsine f=440", "bad clip name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      content::ParseEffectTable(std::string("# header\n") + c.line + "\n", "fx.tsv");
      // Reached only if nothing was thrown; a malformed line that parses is itself the failure.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("fx.tsv:2: "), std::string::npos) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
    }
  }
  // Names that differ only in case count as duplicates.
  EXPECT_THROW(content::ParseEffectTable("a\t1\tonce\tsine f=1\nA\t1\tonce\tsine f=1\n", "t"),
               std::runtime_error);
}

TEST(EffectRecipeTest, SineSoundsAtItsFrequencyForExactlyTheClipLength) {
  const auto r = EffectRecipe::Parse("t", 0.5, false, "sine f=A4 vol=0.3");
  const auto s = r.Render(kRate);
  ASSERT_EQ(s.size(), size_t(kRate / 2));
  // 440 Hz for 0.5 s crosses zero about 440 times.
  EXPECT_NEAR(ZeroCrossings(s), 440, 3);
  EXPECT_NEAR(Peak(s), 0.3, 0.01);
}

TEST(EffectRecipeTest, GlideEndsNearItsTarget) {
  const auto s = EffectRecipe::Parse("t", 1.0, false, "sine f=200 to=800").Render(kRate);
  const std::vector<float> head(s.begin(), s.begin() + kRate / 10);
  const std::vector<float> tail(s.end() - kRate / 10, s.end());
  // Exponential glide: about 21.5 cycles in the first tenth of a second, 74.7 in the last.
  EXPECT_NEAR(ZeroCrossings(head), 2 * 21.5, 4);
  // The pitch follows 200 * 4^t, so the last tenth runs from about 696 to 800 Hz.
  EXPECT_NEAR(ZeroCrossings(tail), 2 * 74.7, 4);
}

TEST(EffectRecipeTest, EventsPlaceSoundWhereTheySay) {
  const auto s = EffectRecipe::Parse("t", 1.0, false, "sine f=440 at=0.5 len=0.2").Render(kRate);
  // The event covers 0.5 s to 0.7 s. Silence around it must be exactly zero, with one sample of
  // slack after its end for rounding.
  EXPECT_EQ(Peak(s, 0, kRate / 2), 0.0);
  EXPECT_GT(Peak(s, kRate / 2, kRate * 7 / 10), 0.25);
  EXPECT_EQ(Peak(s, kRate * 7 / 10 + 1), 0.0);
}

// A loop clip carries an event's tail round to its start, so that it repeats
// without a gap; a one-shot clip drops what runs past its end.
TEST(EffectRecipeTest, LoopClipsWrapTailsToTheStart) {
  const char* events = "sine f=440 at=0.9 len=0.3 atk=0.01 rel=0.01";
  const auto loop = EffectRecipe::Parse("t", 1.0, true, events).Render(kRate);
  const auto once = EffectRecipe::Parse("t", 1.0, false, events).Render(kRate);
  // The event runs from 0.9 s to 1.2 s, so its last 0.2 s land at the start of the loop and cover
  // the tenth measured here.
  EXPECT_GT(Peak(loop, 0, kRate / 10), 0.25);
  EXPECT_EQ(Peak(once, 0, kRate / 10), 0.0);
  EXPECT_LT(std::abs(once.back()), 1e-6);  // faded at its edge, no click
}

TEST(EffectRecipeTest, LoudRecipesAreLimitedBelowClipping) {
  const auto s =
      EffectRecipe::Parse("t", 0.3, false, "sine f=440 vol=3; noise vol=2").Render(kRate);
  // The mix asks for far more than full scale, and its peak must land on the limit itself, not
  // merely somewhere below it.
  EXPECT_NEAR(Peak(s), EffectRecipe::kMaxPeak, 1e-4);
}

TEST(EffectRecipeTest, SeqPlaysItsNotesInTimeWithRests) {
  // Two beats of 0.25 s: a note, then a rest.
  const auto s =
      EffectRecipe::Parse("t", 0.5, false, "seq wave=sine bpm=240 legato=1 notes=A4:1,-:1")
          .Render(kRate);
  EXPECT_GT(Peak(s, 0, kRate / 4), 0.25);
  EXPECT_EQ(Peak(s, kRate / 4 + 1), 0.0);
}

TEST(EffectRecipeTest, RenderingIsRepeatable) {
  const auto r = EffectRecipe::Parse("t", 0.4, false, "noise lp=800; crackle rate=40");
  // Rendering the same recipe twice must match sample for sample, so Render may not carry noise
  // state from one call to the next.
  EXPECT_EQ(r.Render(kRate), r.Render(kRate));
  // Noise is seeded by the clip's name: another name, another noise.
  const auto other = EffectRecipe::Parse("u", 0.4, false, "noise lp=800; crackle rate=40");
  EXPECT_NE(r.Render(kRate), other.Render(kRate));
}

// Every shipped effect and tune: audible, never clipping, soft enough to sit
// under the voices, clean edges for one-shots and a seamless seam for loops.
TEST(ShippedEffectsTest, EveryRecipeIsAudibleSoftAndClean) {
  const auto recipes = content::LoadEffectTable(sound_test::EffectTable());
  // With an empty table the loop below would pass without checking anything.
  ASSERT_FALSE(recipes.empty());
  for (const EffectRecipe& r : recipes) {
    SCOPED_TRACE(r.name());
    const auto s = r.Render(kRate);
    ASSERT_EQ(s.size(), size_t(std::llround(r.seconds() * kRate)));
    EXPECT_GT(Rms(s), 0.005);
    EXPECT_LE(Peak(s), EffectRecipe::kMaxPeak);
    // Never startling: no effect is pushed into the limiter.
    EXPECT_LT(Peak(s), 0.6);
    double largest_step = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      largest_step = std::max(largest_step, std::abs(double(s[i]) - s[i - 1]));
    }
    if (r.loop()) {
      // When the clip repeats, its first sample follows its last. That jump may be no larger than
      // the biggest step inside the clip, or the seam would be heard as a click.
      EXPECT_LE(std::abs(double(s.front()) - s.back()), largest_step + 1e-6);
    } else {
      // A one-shot starts from and returns to silence, so both of its ends must be close to zero.
      EXPECT_LT(std::abs(s.front()), 1e-3);
      EXPECT_LT(std::abs(s.back()), 1e-3);
    }
  }
}

TEST(ShippedEffectsTest, TunesAreLoopsOfAFewSeconds) {
  for (const EffectRecipe& r : content::LoadEffectTable(sound_test::EffectTable())) {
    if (r.name().starts_with("Kid lounge")) {
      EXPECT_TRUE(r.loop()) << r.name();
      EXPECT_GE(r.seconds(), 4.0) << r.name();
      EXPECT_LE(r.seconds(), 12.0) << r.name();
    }
  }
}

}  // namespace

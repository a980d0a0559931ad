/*
 * Runs the sound generator over the shipped tables and over small ones written here, then decodes
 * or compares the files it leaves on disk. The shipped tables are generated once into a folder
 * that their tests share and only read, while the small-table tests get a fresh folder each and
 * may run the generator several times in it. Expected lengths come from the same tables and
 * recipes that the generator reads, turned into sample counts at the generator's rate. The
 * remaining tests call the placeholder voice, note, MIDI, tune and loudness functions directly,
 * without files.
 */
#include "content/sounds/sound_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/sounds/effect_recipe.h"
#include "content/sounds/loudness.h"
#include "content/sounds/music.h"
#include "content/sounds/voice_table.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"
#include "tests/common/world.h"
#include "tests/game/content/sound_test_support.h"

namespace {

namespace fs = std::filesystem;
using content::GenerateSounds;
using content::SoundGeneratorOptions;
using sound_test::TempFolder;

constexpr int kRate = content::kGeneratedSoundRate;

// Replaces the whole file, making its folders first because a stream does not create them. Binary
// mode keeps tabs, line ends and UTF-8 as given.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a comparison of two reads needs a
// separate check that something was there.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Resources and scratch files go into sibling folders under the output, so counting the files in a
// resource folder never meets a scratch file.
SoundGeneratorOptions Options(const std::string& voices, const std::string& effects,
                              const fs::path& out) {
  SoundGeneratorOptions o;
  o.voices_dir = voices;
  o.effects_file = effects;
  o.out_dir = (out / "resources").string();
  o.scratch_dir = (out / "scratch").string();
  o.use_espeak = false;  // tests never depend on espeak-ng being there
  return o;
}

// Rounds instead of cutting off: a product such as 27 * 0.07 * rate may land just under a whole
// number in floating point, and truncation would then lose a sample.
size_t Samples(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kRate));
}

TEST(PlaceholderVoiceTest, LengthFollowsTheTextInCharacters) {
  struct Case {
    const char* text;
    double seconds;
  };
  // The fourth text has 27 characters and so lasts 1.89 s. The Russian one has 37 and lasts 2.59
  // s, though its Cyrillic letters take two bytes each in UTF-8.
  const Case cases[] = {
      {"Hi", 0.6},          // the minimum
      {"12345678", 0.6},    // 0.56 s rounds up to the minimum
      {"1234567890", 0.7},  // 0.07 s a character
      {"Let's use an old spy trick!", 27 * 0.07},
      {"Давай применим старый шпионский трюк!", 37 * 0.07},  // characters, not bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(content::PlaceholderSeconds(c.text), c.seconds, 1e-9);
    const auto s = content::PlaceholderVoice("brm-1", c.text, kRate);
    EXPECT_EQ(s.size(), Samples(c.seconds));
  }
}

TEST(PlaceholderVoiceTest, SoftAudibleAndSilentAtTheEdges) {
  const auto s = content::PlaceholderVoice("ji-2", "A little ballet dancer!", kRate);
  double peak = 0, energy = 0;
  for (float x : s) {
    peak = std::max(peak, double(std::abs(x)));
    energy += double(x) * x;
  }
  // The root of the mean square is the average level, which shows that the clip sounds as a whole
  // and not just in one spike. The peak limit below keeps it soft.
  EXPECT_GT(std::sqrt(energy / double(s.size())), 0.02);
  EXPECT_LT(peak, 0.5);
  // Exact zeros at both ends let a clip start and stop without a click.
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
}

TEST(EspeakSwitchTest, EnvironmentVariableTurnsItOff) {
  struct Case {
    const char* value;  // null: unset
    bool disabled;
  };
  // Unset, empty and "0" leave espeak on; the other values tried turn it off.
  const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
  for (const Case& c : cases) {
    if (c.value)
      setenv("BRUMO_NO_ESPEAK", c.value, 1);
    else
      unsetenv("BRUMO_NO_ESPEAK");
    EXPECT_EQ(content::EspeakDisabledByEnvironment(), c.disabled) << (c.value ? c.value : "unset");
  }
  // The environment belongs to the whole process, so the last case's "yes" would otherwise still
  // hold in later tests.
  unsetenv("BRUMO_NO_ESPEAK");
}

// The shipped tables, generated once for the whole suite with placeholders.
class ShippedSoundsTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once before the suite's first test. The tests share the result, so none
  // of them may write into the folder.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempFolder>();
    result_ = std::make_unique<content::SoundGeneratorResult>(GenerateSounds(
        Options(sound_test::VoicesDir(), sound_test::EffectTable(), folder_->path())));
  }
  static void TearDownTestSuite() {
    result_.reset();
    folder_.reset();
  }
  static fs::path Resources() { return folder_->path() / "resources"; }

  static std::unique_ptr<TempFolder> folder_;
  static std::unique_ptr<content::SoundGeneratorResult> result_;
};
std::unique_ptr<TempFolder> ShippedSoundsTest::folder_;
std::unique_ptr<content::SoundGeneratorResult> ShippedSoundsTest::result_;

TEST_F(ShippedSoundsTest, EveryVoiceLineBecomesADecodableClipOfThePlaceholderLength) {
  ASSERT_EQ(result_->languages, (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(result_->spoken, 0);
  int clips = 0;
  for (const std::string& language : result_->languages) {
    const auto table = content::VoiceTable::Load(sound_test::VoicesDir() + "/" + language + ".tsv");
    const fs::path folder = Resources() / "Sounds" / "MultiLanguage" / language;
    for (const auto& line : table.lines()) {
      SCOPED_TRACE(language + "/" + line.clip);
      const auto clip = platform::AudioClip::Decode((folder / (line.clip + ".ogg")).string());
      EXPECT_EQ(clip->name(), line.clip);
      EXPECT_EQ(clip->channels(), 1);
      EXPECT_EQ(clip->frequency(), kRate);
      // Vorbis codes in blocks, yet the decoded clip must have the placeholder's length to the
      // sample, with no padding left at the end.
      EXPECT_EQ(size_t(clip->samples()), Samples(content::PlaceholderSeconds(line.text)));
      ++clips;
    }
    // One file for each table line: a stray file, or two lines that write to the same name, would
    // break the equality.
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator())),
              table.lines().size());
  }
  EXPECT_EQ(result_->voice_clips, clips);
}

TEST_F(ShippedSoundsTest, EffectsAndMusicDecodeWithTheirRecipesLengthAndStayAudible) {
  const auto recipes = content::LoadEffectTable(sound_test::EffectTable());
  EXPECT_EQ(result_->effects, int(recipes.size()));
  for (const auto& recipe : recipes) {
    SCOPED_TRACE(recipe.name());
    const auto clip = platform::AudioClip::Decode(
        (Resources() / "Sounds" / "NonLanguage" / (recipe.name() + ".ogg")).string());
    EXPECT_EQ(size_t(clip->samples()), Samples(recipe.seconds()));
    double peak = 0;
    for (float x : clip->data()) peak = std::max(peak, double(std::abs(x)));
    // Lossy coding moves peaks a little; still clear of clipping.
    EXPECT_GT(peak, 0.02);
    EXPECT_LT(peak, 0.95);
  }
}

// Voices and one-shot effects at one level, whatever made them; loops keep
// their recipe's level. Lossy coding moves the level a little, and more for
// the noisy effects (paper, a broom), which it codes less faithfully.
TEST_F(ShippedSoundsTest, VoicesAndEffectsPlayAtOneLoudness) {
  constexpr double kCodingSlack = 0.7;       // LU
  constexpr double kNoisyCodingSlack = 2.5;  // LU
  // Returns the loudness of the decoded file and hands its peak back through the pointer, starting
  // from zero at each call so that no earlier clip's peak remains.
  auto measure = [](const fs::path& file, double* peak) {
    const auto clip = platform::AudioClip::Decode(file.string());
    *peak = 0;
    for (float x : clip->data()) *peak = std::max(*peak, double(std::abs(x)));
    return content::IntegratedLoudness(clip->data(), clip->frequency());
  };
  // The start values lie beyond the range expected of a clip, so the first one measured replaces
  // both the quietest and the loudest.
  double quietest = 0, loudest = -100, peak = 0;
  for (const std::string& language : result_->languages) {
    const auto table = content::VoiceTable::Load(sound_test::VoicesDir() + "/" + language + ".tsv");
    for (const auto& line : table.lines()) {
      const double lufs = measure(
          Resources() / "Sounds" / "MultiLanguage" / language / (line.clip + ".ogg"), &peak);
      quietest = std::min(quietest, lufs);
      loudest = std::max(loudest, lufs);
    }
  }
  EXPECT_LE(loudest - quietest, 2.0) << "voices differ from line to line";
  // Together with the 2 LU spread above, this bounds the quiet side as well: no voice may lie more
  // than 2.7 LU below the target.
  EXPECT_NEAR(loudest, content::kClipLoudness, kCodingSlack);
  for (const auto& recipe : content::LoadEffectTable(sound_test::EffectTable())) {
    // Loops are skipped because they are not brought to the clip loudness.
    if (recipe.loop()) continue;
    SCOPED_TRACE(recipe.name());
    const double lufs =
        measure(Resources() / "Sounds" / "NonLanguage" / (recipe.name() + ".ogg"), &peak);
    // Too loud has no excuse, whereas too quiet is accepted below for a clip whose peak leaves no
    // room for more gain.
    EXPECT_LE(lufs, content::kClipLoudness + kNoisyCodingSlack);
    // Quieter only when its peak already stood at the ceiling.
    if (lufs < content::kClipLoudness - kNoisyCodingSlack) {
      EXPECT_GT(peak, 0.8);
    }
  }
}

// Every scene's tune is a whole loop at the music's level, under the voices.
TEST_F(ShippedSoundsTest, EveryTuneIsALoopOfItsLengthAtTheMusicLevel) {
  EXPECT_EQ(result_->music, static_cast<int>(content::GameTunes().size()));
  for (const content::Tune& tune : content::GameTunes()) {
    SCOPED_TRACE(tune.name);
    const auto clip = platform::AudioClip::Decode(
        (Resources() / "Sounds" / "NonLanguage" / (std::string(tune.name) + ".ogg")).string());
    // Beats become seconds through the tempo: 2 beats at 120 bpm last 2 * 60 / 120 = 1 s.
    EXPECT_EQ(size_t(clip->samples()), Samples(content::TuneBeats(tune) * 60 / tune.bpm));
    EXPECT_NEAR(content::IntegratedLoudness(clip->data(), clip->frequency()),
                content::kMusicLoudness, 1.0);
  }
}

TEST(MusicTest, NotesNameMidiKeys) {
  struct Case {
    const char* name;
    int key;
  };
  // A key is (octave + 1) * 12 plus the semitones above C, so F#3 is 48 + 6 = 54 and Bb1 is 24 +
  // 10 = 34. Here -1 is no key but marks a name that must be refused: a negative octave, an
  // unknown letter, a missing octave or one that is not a digit.
  for (const Case& c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#3", 54}, Case{"Bb1", 34},
                        Case{"C-1", -1}, Case{"H2", -1}, Case{"C", -1}, Case{"E#x", -1}}) {
    SCOPED_TRACE(c.name);
    if (c.key < 0) {
      EXPECT_THROW(content::MidiNote(c.name), std::runtime_error);
    } else {
      EXPECT_EQ(content::MidiNote(c.name), c.key);
    }
  }
}

// A tiny tune as a MIDI file: the header, the tempo, and each note's on and
// off at its beat (480 ticks a beat), the second pass right after the first.
TEST(MusicTest, ATuneBecomesAMidiFileWithItsNotesOnTheBeat) {
  // One part with instrument 0 and velocity 100: C4 for a beat, then a beat of rest. The loop is
  // thus 2 beats long, and the two passes asked for below end at beat 4.
  const content::Tune tune{"t", 120, {{0, 100, "C4:1 -:1", "sine"}}};
  const std::vector<std::uint8_t> midi = content::TuneMidi(tune, 2, 0);
  // The header chunk holds 6 bytes of data: format 0, one track, and 0x01E0 = 480 ticks a beat.
  const std::vector<std::uint8_t> head = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0};
  ASSERT_GT(midi.size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), midi.begin()));
  // Skips the 14 bytes of the header and the 8 of the track chunk's own tag and length, leaving
  // the events.
  const std::vector<std::uint8_t> track(midi.begin() + 22, midi.end());
  // Each event starts with the ticks since the one before, seven bits to a byte: 0x83 0x3A is 3 *
  // 128 + 58 = 442 and 0x84 0x06 is 4 * 128 + 6 = 518, which add up to the 960 ticks of one pass.
  // The tempo 0x07A120 is 500000 microseconds a beat.
  const std::vector<std::uint8_t> expected = {
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 120 bpm
      0x00, 0xC0, 0x00,                          // piano
      0x00, 0x90, 60,   100,                     // on at 0
      0x83, 0x3A, 0x80, 60,   0,                 // off at 0.92 beat (442 ticks)
      0x84, 0x06, 0x90, 60,   100,               // on at beat 2 (960)
      0x83, 0x3A, 0x80, 60,   0,                 // off at 2.92 beats
      0x84, 0x06, 0xFF, 0x2F, 0x00,              // end at beat 4
  };
  EXPECT_EQ(track, expected);
  // One part lasts a beat and the other two, so they share no loop length and the tune is refused.
  const content::Tune uneven{"u", 120, {{0, 100, "C4:1", "sine"}, {32, 100, "C2:2", "tri"}}};
  EXPECT_THROW(content::TuneBeats(uneven), std::runtime_error);
}

TEST(MusicTest, WithoutFluidSynthOurSynthesizerPlaysTheTune) {
  const content::Tune& tune = content::GameTunes().front();
  std::string why;
  // No synthesizer is handed over, so the built-in one plays. That is an ordinary choice and not a
  // failure, hence no reason is reported.
  const std::vector<float> s = content::RenderTune(tune, kRate, std::nullopt, "", &why);
  EXPECT_EQ(s.size(), Samples(content::TuneBeats(tune) * 60 / tune.bpm));
  EXPECT_TRUE(why.empty());
  double peak = 0;
  for (float x : s) peak = std::max(peak, double(std::abs(x)));
  EXPECT_GT(peak, 0.05);
}

TEST(LoudnessTest, NormalisingReachesTheTargetWithinThePeakCeiling) {
  constexpr int kR = 22050;
  struct Case {
    const char* name;
    // The duty picks how many samples sound: 0.01 of 22050 gives the first 221, about 10 ms, and
    // the rest stays zero.
    float amplitude;
    float duty;  // share of the clip that sounds: a short click is peaky
    bool atTarget;
  };
  for (const Case& c : {Case{"a quiet tone", 0.01f, 1, true}, Case{"a loud tone", 0.9f, 1, true},
                        Case{"a short click", 0.5f, 0.01f, false}, Case{"silence", 0, 1, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<float> s(kR);
    for (size_t i = 0; i < s.size() * c.duty; ++i)
      s[i] = c.amplitude * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kR);
    content::NormaliseLoudness(s, kR);
    double peak = 0;
    for (float x : s) peak = std::max(peak, double(std::abs(x)));
    // The ceiling holds in all four cases, whether or not the target loudness can be reached.
    EXPECT_LE(peak, content::kClipPeakCeiling + 1e-6);
    if (c.atTarget) {
      EXPECT_NEAR(content::IntegratedLoudness(s, kR), content::kClipLoudness, 0.1);
    } else if (c.amplitude > 0) {
      // The click is so short that the gain it needs would push its peak over the ceiling. The
      // gain stops there and the clip stays off the target.
      EXPECT_NEAR(peak, content::kClipPeakCeiling, 1e-4);  // held by its peak
    } else {
      // Silence has no level to scale from and must come back as zeros.
      EXPECT_EQ(peak, 0);
    }
  }
}

TEST_F(ShippedSoundsTest, TheRatingDialogueHasItsModuleFallbackPerLanguage) {
  for (const char* language : {"English", "Russian"}) {
    const fs::path fallback =
        Resources() / "RateMeModuleRes" / ("rateme_" + std::string(language) + ".ogg");
    const fs::path clip =
        Resources() / "Sounds" / "MultiLanguage" / language / "kelto_rateme_dialogue.ogg";
    // Checked before the contents, because two missing files would both read as empty and compare
    // equal.
    ASSERT_TRUE(fs::is_regular_file(fallback)) << fallback;
    EXPECT_EQ(Read(fallback), Read(clip));
  }
}

// Mounted as the game mounts it, the folders hold what the localization
// storage loads: every clip once, named as the tables name it.
TEST_F(ShippedSoundsTest, MountedFoldersGiveEveryClipByName) {
  testing_support::World world;
  ASSERT_TRUE(platform::Resources::Mount(Resources().string()));
  // Collects clip names into a set, so the order in which the folder is loaded does not matter.
  const auto names = [](const std::string& folder) {
    std::set<std::string> out;
    for (const auto& clip : platform::Resources::LoadAll<platform::AudioClip>(folder)) {
      out.insert(clip->name());
    }
    return out;
  };
  const auto table = content::VoiceTable::Load(sound_test::VoicesDir() + "/English.tsv");
  std::set<std::string> expected;
  for (const auto& line : table.lines()) expected.insert(line.clip);
  EXPECT_EQ(names("Sounds/MultiLanguage/English/"), expected);
  // Russian is compared by count alone, against the English table's number of clips.
  EXPECT_EQ(names("Sounds/MultiLanguage/Russian/").size(), expected.size());
  const auto lounge =
      platform::Resources::Load<platform::AudioClip>("Sounds/NonLanguage/Kid lounge 5");
  ASSERT_NE(lounge, nullptr);
  // Effects and tunes share this folder. An effect and a tune of the same name would make the set
  // smaller than the sum.
  EXPECT_EQ(names("Sounds/NonLanguage/").size(), size_t(result_->effects + result_->music));
}

// Small tables of our own for the generator's rules.
class SoundGeneratorTest : public ::testing::Test {
 protected:
  // Each test starts from two languages with the same two clips, and two effects. The Russian
  // table writes JI-2 in capitals on purpose: clips are matched across languages without regard to
  // case, but each file keeps its own table's spelling. The first English line is a comment and
  // yields no clip.
  void SetUp() override {
    Write(voices() / "English.tsv", "# test\nbrm-1\tGood!\nji-2\tA little ballet dancer!\n");
    Write(voices() / "Russian.tsv", "brm-1\tХорошо!\nJI-2\tМаленькая балерина!\n");
    Write(effects(), "click\t0.08\tonce\tsine f=1200 vol=0.2\nKid lounge 3\t1\tloop\tsine f=C5\n");
  }
  fs::path voices() const { return folder_.path() / "voices"; }
  fs::path effects() const { return folder_.path() / "effects.tsv"; }
  fs::path out() const { return folder_.path() / "out"; }
  fs::path sounds() const { return out() / "resources" / "Sounds"; }
  // Built anew from the same paths at each call, so a second run in a test works on the output of
  // the first.
  SoundGeneratorOptions options() const {
    return Options(voices().string(), effects().string(), out());
  }

  TempFolder folder_;
};

TEST_F(SoundGeneratorTest, WritesTheResourceLayoutTheLocalizationStorageReads) {
  const auto result = GenerateSounds(options());
  EXPECT_EQ(result.voice_clips, 4);
  EXPECT_EQ(result.effects, 2);
  EXPECT_TRUE(result.warnings.empty());
  for (const char* file : {"NonLanguage/click.ogg", "NonLanguage/Kid lounge 3.ogg",
                           "MultiLanguage/English/brm-1.ogg", "MultiLanguage/English/ji-2.ogg",
                           "MultiLanguage/Russian/brm-1.ogg", "MultiLanguage/Russian/JI-2.ogg"}) {
    EXPECT_TRUE(fs::is_regular_file(sounds() / file)) << file;
  }
}

TEST_F(SoundGeneratorTest, OutputIsTheSameFromRunToRun) {
  GenerateSounds(options());
  const std::string first = Read(sounds() / "MultiLanguage" / "Russian" / "brm-1.ogg");
  const std::string effect = Read(sounds() / "NonLanguage" / "click.ogg");
  GenerateSounds(options());
  // Guards the comparisons below, since an absent file would read as empty in both runs.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Read(sounds() / "MultiLanguage" / "Russian" / "brm-1.ogg"), first);
  EXPECT_EQ(Read(sounds() / "NonLanguage" / "click.ogg"), effect);
}

TEST_F(SoundGeneratorTest, ClipsRemovedFromATableDoNotLinger) {
  GenerateSounds(options());
  // The new table drops the loop, so the second run must also remove the file that the first one
  // wrote for it.
  Write(effects(), "click\t0.08\tonce\tsine f=1200 vol=0.2\n");
  GenerateSounds(options());
  EXPECT_TRUE(fs::is_regular_file(sounds() / "NonLanguage" / "click.ogg"));
  EXPECT_FALSE(fs::exists(sounds() / "NonLanguage" / "Kid lounge 3.ogg"));
}

// A broken input fails the build step and keeps the last good generation.
TEST_F(SoundGeneratorTest, BadTablesFailWithoutTouchingTheLastOutput) {
  // A good run first, so that there is an earlier output for the failing runs to preserve.
  GenerateSounds(options());
  const fs::path kept = sounds() / "NonLanguage" / "click.ogg";
  struct Case {
    const char* file;
    const char* text;
    const char* reason;
  };
  // In order: a clip that one language lacks, a clip that the other does not know, a space where
  // the tab belongs, and a sine without its frequency. The reason is a part of the message that
  // leads a person to the faulty entry, such as the file and line in "Russian.tsv:1".
  const Case cases[] = {
      {"voices/Russian.tsv", "brm-1\tХорошо!\n", "Russian has no clip 'ji-2'"},
      {"voices/Russian.tsv", "brm-1\tХорошо!\nji-2\tБалерина!\nji-3\tОй!\n", "ji-3"},
      {"voices/Russian.tsv", "brm-1 Хорошо!\n", "Russian.tsv:1"},
      {"effects.tsv", "click\t0.08\tonce\tsine\n", "needs f="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path file = folder_.path() / c.file;
    // Remembers the good text and puts it back after the case, so that one table at a time is
    // broken and each error comes from its own case.
    const std::string good = Read(file);
    Write(file, c.text);
    try {
      GenerateSounds(options());
      // Records the failure without leaving the loop, so the table is still restored and the
      // remaining cases run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fs::is_regular_file(kept));
    Write(file, good);
  }
  // With both tables gone the voices folder is empty, which must be an error and not a successful
  // run without voices.
  fs::remove(voices() / "English.tsv");
  fs::remove(voices() / "Russian.tsv");
  EXPECT_THROW(GenerateSounds(options()), std::runtime_error);  // no languages at all
}

}  // namespace

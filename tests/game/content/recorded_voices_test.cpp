// Recorded voices: the build's recordings folder and the player's own
// folder under the data directory, each with two small clips made here (a
// WAV and an Ogg Vorbis) and a broken one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/sounds/ogg_writer.h"
#include "content/sounds/sound_generator.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/loop/time.h"
#include "tests/game/content/sound_test_support.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

namespace fs = std::filesystem;
using sound_test::TempFolder;

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A mono 16-bit WAV of a soft tone.
void WriteWav(const fs::path& file, double seconds, int rate = 16000) {
  const auto frames = static_cast<uint32_t>(seconds * rate);
  std::string b;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  b += "RIFF";
  u32(36 + frames * 2);
  b += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  b += "data";
  u32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))));
  Write(file, b);
}

void WriteOgg(const fs::path& file, double seconds, int rate = 22050) {
  fs::create_directories(file.parent_path());
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(i * 0.05f);
  content::WriteOggVorbis(file.string(), samples, rate, 7);
}

const content::LanguageVoiceReport* ReportOf(const content::SoundGeneratorResult& r,
                                             const std::string& language) {
  for (const auto& report : r.reports)
    if (report.language == language) return &report;
  return nullptr;
}

TEST(RecordedVoicesBuildTest, RecordingsWinABrokenOneFallsBackAndEachLanguageIsReported) {
  TempFolder tmp;
  const fs::path voices = tmp.path() / "voices";
  Write(voices / "English.tsv", "n-1\tOnce upon a time.\nbrm-9\tTap it!\nji-4\tHooray!\n");
  Write(voices / "Russian.tsv", "n-1\tЖили-были.\nbrm-9\tНажми!\nji-4\tУра!\n");
  Write(tmp.path() / "effects.tsv", "");
  WriteWav(voices / "recorded" / "English" / "N-1.wav", 0.4);
  WriteOgg(voices / "recorded" / "English" / "brm-9.ogg", 0.7);
  Write(voices / "recorded" / "English" / "ji-4.wav", "RIFF, but nothing after it");
  Write(voices / "recorded" / "English" / "notes.txt", "not a clip");

  content::SoundGeneratorOptions o;
  o.voices_dir = voices.string();
  o.effects_file = (tmp.path() / "effects.tsv").string();
  o.out_dir = (tmp.path() / "out" / "resources").string();
  o.scratch_dir = (tmp.path() / "out" / "scratch").string();
  o.use_espeak = false;
  const content::SoundGeneratorResult r = content::GenerateSounds(o);

  const content::LanguageVoiceReport* en = ReportOf(r, "English");
  const content::LanguageVoiceReport* ru = ReportOf(r, "Russian");
  ASSERT_TRUE(en && ru);
  EXPECT_EQ(en->recorded, 2);
  EXPECT_EQ(en->generated, 0);
  EXPECT_EQ(en->missing, 1);  // the broken one: a tone (espeak-ng is off here)
  EXPECT_EQ(ru->recorded, 0);
  EXPECT_EQ(ru->missing, 3);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("English/ji-4.wav"), std::string::npos) << r.errors[0];

  const fs::path english = fs::path(o.out_dir) / "Sounds" / "MultiLanguage" / "English";
  // Copied as they are, under the table's clip name.
  EXPECT_EQ(Read(english / "n-1.wav"), Read(voices / "recorded" / "English" / "N-1.wav"));
  EXPECT_FALSE(fs::exists(english / "n-1.ogg"));
  EXPECT_EQ(Read(english / "brm-9.ogg"), Read(voices / "recorded" / "English" / "brm-9.ogg"));
  EXPECT_NEAR(platform::AudioClip::Decode((english / "n-1.wav").string())->length(), 0.4f, 1e-3f);
  // The broken one's line is generated instead.
  EXPECT_GT(platform::AudioClip::Decode((english / "ji-4.ogg").string())->length(), 0.5f);
  // The caption texts of both languages.
  const std::string captions = Read(fs::path(o.out_dir) / "Captions" / "Russian.txt");
  EXPECT_NE(captions.find("brm-9\tНажми!\n"), std::string::npos);
}

// The player's folder: its clips replace the built-in ones, and the length
// of a recording is the length the script waits for.
TEST(RecordedVoicesRuntimeTest, TheOwnRecordingWinsAndItsLengthDrivesTheScriptsWait) {
  TempFolder own;
  constexpr double kRecorded = 2.5;
  WriteWav(own.path() / "brm-20.wav", kRecorded);
  Write(own.path() / "brm-21.ogg", "OggS and then garbage");
  testing_support::GameSceneWorld w;
  auto* storage = Kelto::Localization::LocalizationManager::storage();
  ASSERT_NE(storage, nullptr);
  Kelto::Localization::LocalizationResources::AddRecordedOverrides(own.path().string(),
                                                                   storage->language_sounds);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error, "brm-21.ogg"), 1);
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error, "Recorded voice"), 1);

  ASSERT_TRUE(w.StartLevel(Game::Scenes::Game1));
  w.ClearSpoken();
  double first = -1, second = -1;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        const double now = platform::Time::unscaledTimeAsDouble();
        if (first < 0 && !w.spoken().empty()) first = now;
        if (second < 0 && w.spoken().size() >= 2) second = now;
        return second >= 0;
      },
      15));
  EXPECT_EQ(w.spoken()[0], Game::Speeches::BrumoSpeech::GoToAttic);
  EXPECT_EQ(w.spoken()[1], Game::Speeches::DadeduSpeech::YeahYeah);
  // Dadedu answers when Brumo's recorded line is over, not after the 1 s the
  // built-in clip lasts.
  EXPECT_GE(second - first, kRecorded);
  EXPECT_LT(second - first, kRecorded + 1.0);
  // The broken one: the built-in clip is still there.
  EXPECT_NEAR(Kelto::Localization::LocalizationManager::GetSound("brm-21")->length(),
              testing_support::GameSceneWorld::kLineSeconds, 1e-3f);
}

}  // namespace

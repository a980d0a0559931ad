/*
 * Builds the whole sound folder in one pass: tables and recipes are read and compared first, then
 * the old output is cleared, then effects, tunes and each language's lines are written. A voice
 * line takes the first source that works: a usable recording, copied unchanged, then espeak-ng,
 * then a tone. Synthesized samples meet again at the loudness step, which looping effects skip,
 * and at the Ogg writer. Trouble with a single line or recording is noted in the result and the
 * run goes on, while bad tables and unwritable output throw.
 */
#include "content/sounds/sound_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>

#include "content/sounds/effect_recipe.h"
#include "content/sounds/espeak.h"
#include "content/sounds/loudness.h"
#include "content/sounds/music.h"
#include "content/sounds/ogg_writer.h"
#include "content/sounds/voice_table.h"
#include "platform/audio/audio_clip.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr double kPlaceholderSecondsPerChar = 0.07;
constexpr double kPlaceholderMinSeconds = 0.6;
constexpr double kPlaceholderVolume = 0.2;
// Syllable-like swells of the placeholder tone, per second.
constexpr double kPlaceholderSyllables = 4.0;
constexpr char kRateMeClip[] = "kelto_rateme_dialogue";

// Who speaks a clip follows from its prefix; each gets a voice of its own.
struct Speaker {
  const char* prefix;
  const char* variant;  // espeak-ng voice variant
  int pitch;
  int speed;
  double tone_hz;  // the placeholder's pitch
};
// Matched against the lower-cased clip name, so prefixes must be lower case here. The first match
// wins: a prefix that begins with another one has to stand before it.
constexpr Speaker kSpeakers[] = {
    {"uv-brm-", "m3", 78, 150, 330.0},  // Brumo in the hidden-object rooms
    {"brm-", "m3", 78, 150, 330.0},     // Brumo
    {"ji-", "f5", 92, 155, 392.0},      // Dadedu, the little one
    {"n-", "f2", 42, 140, 220.0},       // Grandmother and the narrator
    {"m-", "f3", 55, 145, 262.0},       // Mother
};
// Takes clips that match no prefix, such as kelto_rateme_dialogue.
constexpr Speaker kDefaultSpeaker = {"", "f2", 50, 150, 247.0};

const Speaker& SpeakerOf(std::string_view clip) {
  const std::string lower = LowerAscii(clip);
  for (const Speaker& s : kSpeakers) {
    if (lower.starts_with(s.prefix)) return s;
  }
  return kDefaultSpeaker;
}

// espeak-ng's language of each table; a table of another language gets
// placeholders (and a warning).
const char* EspeakLanguage(const std::string& language) {
  // The key is the table's file name without its extension, compared with case: "english" would
  // find no code.
  static const std::map<std::string, const char*> kCodes = {{"English", "en"}, {"Russian", "ru"}};
  const auto it = kCodes.find(language);
  return it == kCodes.end() ? nullptr : it->second;
}

// FNV-1a over a, a slash and b, relying on unsigned wrap-around. The slash keeps "ab" + "c" apart
// from "a" + "bc". The result depends on the names alone, so a clip keeps its serial when others
// are added or removed.
std::uint32_t Serial(std::string_view a, std::string_view b) {
  std::uint32_t h = 2166136261u;
  for (std::string_view s : {a, std::string_view("/"), b}) {
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
  }
  return h;
}

// Skips UTF-8 continuation bytes (binary 10xxxxxx), so three Cyrillic letters count as 3 although
// they take 6 bytes.
size_t CodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// An empty result means failure, with the reason in `why`. Every call uses the same line.wav in
// the scratch folder, so calls sharing that folder must not overlap.
std::vector<float> Spoken(const std::string& program, const std::string& voice,
                          const Speaker& speaker, const VoiceLine& line, const fs::path& scratch,
                          std::string* why) {
  EspeakRequest request;
  request.program = program;
  request.voice = voice + "+" + speaker.variant;
  request.pitch = speaker.pitch;
  request.speed = speaker.speed;
  request.text = line.text;
  request.wav_file = (scratch / "line.wav").string();
  request.scratch_home = scratch.string();
  if (!RunEspeak(request, why)) return {};
  try {
    const auto clip = platform::AudioClip::Decode(request.wav_file);
    // The samples go on to the loudness step and the writer without resampling or mixing, so
    // another rate or channel count would play at the wrong speed or pitch.
    if (clip->channels() != 1 || clip->frequency() != kGeneratedSoundRate || clip->samples() == 0) {
      *why = "espeak-ng gave an unexpected format";
      return {};
    }
    return clip->data();
  } catch (const std::exception& error) {
    *why = error.what();
    return {};
  }
}

// Needs at least one table, since it takes the first as the reference; the caller checks that.
// Names are compared in lower case and in both directions, so neither a lacking nor an extra clip
// gets through.
void CheckSameClips(const std::map<std::string, VoiceTable>& tables) {
  const auto names = [](const VoiceTable& t) {
    std::set<std::string> out;
    for (const VoiceLine& l : t.lines()) out.insert(LowerAscii(l.clip));
    return out;
  };
  const auto& [first_language, first] = *tables.begin();
  const std::set<std::string> expected = names(first);
  for (const auto& [language, table] : tables) {
    const std::set<std::string> got = names(table);
    for (const std::string& n : expected) {
      if (!got.count(n)) throw std::runtime_error(language + " has no clip '" + n + "'");
    }
    for (const std::string& n : got) {
      if (!expected.count(n)) {
        throw std::runtime_error(language + " has clip '" + n + "' that " + first_language +
                                 " lacks");
      }
    }
  }
}

// The usable recordings of one language, by lower-case clip name; the
// broken ones are reported in `errors`.
std::map<std::string, fs::path> Recordings(const fs::path& folder, const std::string& language,
                                           const VoiceTable& table, SoundGeneratorResult& result) {
  std::map<std::string, fs::path> found;
  std::error_code ec;
  // The error code overload turns a folder that does not exist into "no recordings" instead of an
  // exception.
  if (!fs::is_directory(folder, ec)) return found;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // .ogg before .wav of one name, every run alike
  for (const fs::path& file : files) {
    const std::string ext = LowerAscii(file.extension().string());
    if (ext != ".wav" && ext != ".ogg") continue;
    const std::string clip = LowerAscii(file.stem().string());
    if (!table.Find(clip)) {
      result.warnings.push_back(language + ": recording " + file.filename().string() +
                                " is of no clip in the table");
      continue;
    }
    try {
      const auto decoded = platform::AudioClip::Decode(file.string());
      if (decoded->samples() == 0) throw std::runtime_error("no sound in it");
      // A later file replaces an earlier one, so with clip.ogg and clip.wav both usable the .wav
      // wins. A broken .wav throws before this line and leaves the .ogg in place.
      found[clip] = file;
    } catch (const std::exception& error) {
      result.errors.push_back(language + "/" + file.filename().string() +
                              ": recording not usable (" + error.what() +
                              "); the generated line is used");
    }
  }
  return found;
}

void WriteCaptions(const fs::path& file, const VoiceTable& table) {
  std::string text = "# clip<TAB>words, written by the build from content/voices\n";
  for (const VoiceLine& line : table.lines()) text += line.clip + "\t" + line.text + "\n";
  std::FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file.string());
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write.
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// The floor holds up to 8 code points (0.56 s); 9 give 0.63 s and 20 give 1.4 s.
double PlaceholderSeconds(std::string_view text) {
  return std::max(kPlaceholderMinSeconds,
                  kPlaceholderSecondsPerChar * static_cast<double>(CodePoints(text)));
}

std::vector<float> PlaceholderVoice(std::string_view clip, std::string_view text, int rate) {
  const double seconds = PlaceholderSeconds(text);
  const auto count = static_cast<size_t>(std::llround(seconds * rate));
  const double base = SpeakerOf(clip).tone_hz;
  std::vector<float> out(count);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Swells that start and end at silence, and a gentle falling contour.
    const double swell = std::sin(std::numbers::pi * kPlaceholderSyllables * t);
    // The pitch sways by 6 % at 0.7 Hz while the base sinks by 8 % over the clip: 220 Hz ends near
    // 202 Hz, before the sway.
    const double pitch = base * (1.0 + 0.06 * std::sin(2.0 * std::numbers::pi * 0.7 * t)) *
                         (1.0 - 0.08 * t / seconds);
    // Squaring the swell keeps the level from going negative and gives four humps a second, each
    // 0.25 s long.
    out[i] = static_cast<float>(kPlaceholderVolume * swell * swell * std::sin(phase));
    // The phase is summed step by step because the pitch changes all the time; computing it from t
    // and the current pitch would distort the tone. The fmod keeps the number small and the sine
    // exact on long clips.
    phase = std::fmod(phase + 2.0 * std::numbers::pi * pitch / rate, 2.0 * std::numbers::pi);
  }
  // The swells need not end at a zero; fade the last few milliseconds.
  const size_t fade = std::min(count, static_cast<size_t>(0.005 * rate));
  // Runs backwards from the end: at 22050 Hz the fade covers 110 samples, the last multiplied by 0
  // and the earliest by 109/110.
  for (size_t i = 0; i < fade; ++i) {
    out[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

// Any non-empty value but exactly "0" counts, "false" included. GenerateSounds does not ask this
// itself; it goes by options.use_espeak.
bool EspeakDisabledByEnvironment() {
  const char* v = std::getenv("BRUMO_NO_ESPEAK");
  return v && *v && std::string_view(v) != "0";
}

SoundGeneratorResult GenerateSounds(const SoundGeneratorOptions& options) {
  SoundGeneratorResult result;
  const fs::path out(options.out_dir);
  const fs::path sounds = out / "Sounds";

  // Read everything before touching the output, so a broken table leaves the
  // last good generation in place.
  std::map<std::string, VoiceTable> tables;  // sorted by language
  for (const fs::directory_entry& entry : fs::directory_iterator(options.voices_dir)) {
    if (entry.path().extension() != ".tsv") continue;
    tables.emplace(entry.path().stem().string(), VoiceTable::Load(entry.path().string()));
  }
  if (tables.empty()) throw std::runtime_error("no voice tables in " + options.voices_dir);
  CheckSameClips(tables);
  const std::vector<EffectRecipe> effects = LoadEffectTable(options.effects_file);

  std::error_code ec;
  // A folder that does not exist is no error for remove_all, so a first run passes here too.
  fs::remove_all(sounds, ec);
  if (ec) throw std::runtime_error("cannot clear " + sounds.string() + ": " + ec.message());
  const fs::path captions = out / "Captions";
  fs::remove_all(captions, ec);
  if (ec) throw std::runtime_error("cannot clear " + captions.string() + ": " + ec.message());
  fs::create_directories(captions);
  const fs::path recorded = options.recorded_dir.empty() ? fs::path(options.voices_dir) / "recorded"
                                                         : fs::path(options.recorded_dir);

  const fs::path non_language = sounds / "NonLanguage";
  fs::create_directories(non_language);
  for (const EffectRecipe& recipe : effects) {
    std::vector<float> samples = recipe.Render(kGeneratedSoundRate);
    // One-shot effects play at the voices' level; loops (music, a fire's
    // crackle) keep the level their recipe gives them, under the voices.
    if (!recipe.loop()) NormaliseLoudness(samples, kGeneratedSoundRate);
    WriteOggVorbis((non_language / (recipe.name() + ".ogg")).string(), samples, kGeneratedSoundRate,
                   Serial("NonLanguage", recipe.name()));
    ++result.effects;
  }

  const fs::path scratch = options.scratch_dir.empty() ? out.parent_path() / "espeak-home"
                                                       : fs::path(options.scratch_dir);
  const std::optional<FluidSynth> fluidsynth = FindFluidSynth();
  result.music_by_fluidsynth = fluidsynth.has_value();
  for (const Tune& tune : GameTunes()) {
    std::string why;
    std::vector<float> samples =
        RenderTune(tune, kGeneratedSoundRate, fluidsynth, (scratch / "music").string(), &why);
    // A reason can come along with usable samples, so it is only a warning and the tune is still
    // written.
    if (!why.empty()) result.warnings.push_back(why);
    NormaliseLoudness(samples, kGeneratedSoundRate, kMusicLoudness);
    WriteOggVorbis((non_language / (std::string(tune.name) + ".ogg")).string(), samples,
                   kGeneratedSoundRate, Serial("NonLanguage", tune.name));
    ++result.music;
  }

  std::optional<std::string> espeak;
  // Left empty when espeak-ng is not wanted or not found; every unrecorded line then becomes a
  // tone, without a warning for each.
  if (options.use_espeak) espeak = FindEspeak();
  for (const auto& [language, table] : tables) {
    result.languages.push_back(language);
    const fs::path folder = sounds / "MultiLanguage" / language;
    fs::create_directories(folder);
    const char* code = EspeakLanguage(language);
    // Warned once per language, and only if espeak-ng is there; without it the missing code makes
    // no difference.
    if (espeak && !code) result.warnings.push_back("no espeak-ng voice for " + language);
    WriteCaptions(captions / (language + ".txt"), table);
    const std::map<std::string, fs::path> recordings =
        Recordings(recorded / language, language, table, result);
    // Each line raises exactly one of the three counters, so together they add up to the table's
    // line count.
    LanguageVoiceReport report{.language = language};
    for (const VoiceLine& line : table.lines()) {
      if (const auto it = recordings.find(LowerAscii(line.clip)); it != recordings.end()) {
        // The name keeps the table's spelling and only the extension is lower-cased: clip "Brm-1"
        // with recording "BRM-1.WAV" becomes "Brm-1.wav".
        const fs::path file = folder / (line.clip + LowerAscii(it->second.extension().string()));
        fs::copy_file(it->second, file, fs::copy_options::overwrite_existing);
        ++result.voice_clips;
        ++result.recorded;
        ++report.recorded;
        if (LowerAscii(line.clip) == kRateMeClip) {
          const fs::path rateme = out / "RateMeModuleRes";
          fs::create_directories(rateme);
          fs::copy_file(file, rateme / ("rateme_" + language + file.extension().string()),
                        fs::copy_options::overwrite_existing);
        }
        // Skips synthesis and the loudness step, so a recording keeps its own level.
        continue;
      }
      std::vector<float> samples;
      if (espeak && code) {
        std::string why;
        samples = Spoken(*espeak, code, SpeakerOf(line.clip), line, scratch, &why);
        if (samples.empty()) {
          result.warnings.push_back(language + "/" + line.clip + ": " + why);
        } else {
          ++result.spoken;
          ++report.generated;
        }
      }
      // Reached with no samples when espeak-ng is off, has no voice for the language or failed on
      // this line; the tone keeps the clip from being absent.
      if (samples.empty()) {
        samples = PlaceholderVoice(line.clip, line.text, kGeneratedSoundRate);
        ++report.missing;
      }
      NormaliseLoudness(samples, kGeneratedSoundRate);
      const fs::path file = folder / (line.clip + ".ogg");
      WriteOggVorbis(file.string(), samples, kGeneratedSoundRate, Serial(language, line.clip));
      ++result.voice_clips;
      if (LowerAscii(line.clip) == kRateMeClip) {
        // The rating dialogue falls back to a resource of its own module.
        const fs::path rateme = out / "RateMeModuleRes";
        fs::create_directories(rateme);
        fs::copy_file(file, rateme / ("rateme_" + language + ".ogg"),
                      fs::copy_options::overwrite_existing);
      }
    }
    result.reports.push_back(report);
  }
  // The error is ignored because the file need not exist, for instance when no line was spoken.
  fs::remove(scratch / "line.wav", ec);
  return result;
}

}  // namespace content

// Build-time generation of the game's sound content into a resource folder:
//   <out>/Sounds/NonLanguage/<name>.ogg             effects and music
//   <out>/Sounds/MultiLanguage/<Language>/<clip>.ogg one voice clip per line
//   <out>/RateMeModuleRes/rateme_<Language>.ogg      the rating dialogue's voice
//                                                    (its clip under a second name)
// Languages are the <Language>.tsv files of the voices folder (see
// voice_table.h); effects come from one recipe table (see effect_recipe.h).
// The tunes of music.h are rendered by FluidSynth when it and a General MIDI
// SoundFont are installed, else by our synthesizer, into NonLanguage too.
// Voices are spoken by espeak-ng when it is wanted and found, each speaker
// (by clip prefix) with a voice of its own; otherwise, and for any line
// espeak-ng fails on, a soft tone whose length follows the text stands in.
//
// Recorded voices: a file <recorded>/<Language>/<clip>.wav or .ogg (the clip
// name in any case; content/voices/recorded/README.md) replaces the
// generated line; it is copied as it is, after a check that it decodes to
// sound. One that does not is reported as an error line and the line is
// generated as if it were not there. A recording of a clip the table does
// not have is a warning.
//
// Captions: each table is also written as <out>/Captions/<Language>.txt,
// "clip<TAB>words" a line, for the game's caption bubbles.
//
// The generator owns <out>/Sounds and <out>/Captions: they are emptied first,
// so a clip removed from a table does not linger. Outputs are Ogg Vorbis
// (quality 0) and identical from run to run for identical inputs and tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct SoundGeneratorOptions {
  std::string voices_dir;
  std::string effects_file;
  std::string out_dir;
  // When false, or when espeak-ng is not on PATH, every voice is a placeholder.
  bool use_espeak = true;
  // espeak-ng's HOME and scratch files; empty: "<out>/../espeak-home".
  std::string scratch_dir;
  // Recorded clips by language; empty: "<voices_dir>/recorded". A missing
  // folder means none.
  std::string recorded_dir;
};

// Where one language's lines came from.
struct LanguageVoiceReport {
  std::string language;
  int recorded = 0;   // from the recordings folder
  int generated = 0;  // spoken by espeak-ng
  int missing = 0;    // neither: a tone stands in
};

struct SoundGeneratorResult {
  std::vector<std::string> languages;  // sorted
  int voice_clips = 0;                 // over all languages
  int spoken = 0;                      // of which espeak-ng spoke
  int effects = 0;
  int recorded = 0;                          // of which were recordings
  int music = 0;                             // tunes
  bool music_by_fluidsynth = false;          // else by our own synthesizer
  std::vector<std::string> warnings;         // lines espeak-ng failed on, unknown languages
  std::vector<std::string> errors;           // recordings that could not be used
  std::vector<LanguageVoiceReport> reports;  // by language, sorted
};

// Throws std::runtime_error for unreadable or malformed tables, languages
// whose clip names differ, and files that cannot be written.
SoundGeneratorResult GenerateSounds(const SoundGeneratorOptions& options);

// Sample rate of every generated clip.
inline constexpr int kGeneratedSoundRate = 22050;

// Placeholder length: 0.07 s per character (code point), at least 0.6 s.
double PlaceholderSeconds(std::string_view text);
// The placeholder itself: round(PlaceholderSeconds(text) * rate) samples of
// a soft tone, pitched after the speaker.
std::vector<float> PlaceholderVoice(std::string_view clip, std::string_view text, int rate);

// True when the environment asks for no espeak-ng (BRUMO_NO_ESPEAK set and
// not "0" or empty).
bool EspeakDisabledByEnvironment();

}  // namespace content

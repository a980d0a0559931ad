// brumo_soundgen: writes the game's generated sound content into a resource
// folder. Run by the build; by hand:
//   brumo_soundgen --voices content/voices --effects content/sounds/effects.tsv
//                  --out build/generated/resources [--no-espeak]
// BRUMO_NO_ESPEAK=1 in the environment acts as --no-espeak.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "content/sounds/sound_generator.h"

namespace {

// Gives exit code 2 for a bad command line, apart from the 1 that main returns when the generation
// itself fails.
int Usage() {
  std::fprintf(stderr,
               "usage: brumo_soundgen --voices DIR --effects FILE --out DIR [--scratch DIR] "
               "[--no-espeak]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  content::SoundGeneratorOptions options;
  // The environment sets the starting value and --no-espeak can only turn it off, so no flag
  // brings espeak back.
  options.use_espeak = !content::EspeakDisabledByEnvironment();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A flag that needs a value but comes last matches no branch below and ends in the usage text.
    // Each match takes the next word with ++i, so a repeated flag keeps its last value.
    const bool has_value = i + 1 < argc;
    if (arg == "--no-espeak") {
      options.use_espeak = false;
    } else if (arg == "--voices" && has_value) {
      options.voices_dir = argv[++i];
    } else if (arg == "--effects" && has_value) {
      options.effects_file = argv[++i];
    } else if (arg == "--out" && has_value) {
      options.out_dir = argv[++i];
    } else if (arg == "--scratch" && has_value) {
      options.scratch_dir = argv[++i];
    } else {
      return Usage();
    }
  }
  // The scratch folder is optional and not checked here.
  if (options.voices_dir.empty() || options.effects_file.empty() || options.out_dir.empty()) {
    return Usage();
  }
  try {
    const content::SoundGeneratorResult result = content::GenerateSounds(options);
    // Warnings leave the exit code at 0, so they don't fail a build.
    for (const std::string& warning : result.warnings) {
      std::fprintf(stderr, "brumo_soundgen: warning: %s\n", warning.c_str());
    }
    // Placeholders are the clips not spoken: 50 clips with 42 spoken print 8.
    std::printf(
        "brumo_soundgen: %d effects, %d tunes (%s), %d voice clips in %zu languages (%d "
        "spoken, %d placeholders)\n",
        result.effects, result.music, result.music_by_fluidsynth ? "FluidSynth" : "synthesizer",
        result.voice_clips, result.languages.size(), result.spoken,
        result.voice_clips - result.spoken);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brumo_soundgen: %s\n", error.what());
    return 1;
  }
  return 0;
}

// The game's music: one short, gentle loop for each kind of scene, written
// here as notes, rendered at build time by FluidSynth with a General MIDI
// SoundFont, or by our own synthesizer where those are missing.
//
// A tune is a few parts (melody, chords, bass), each an instrument and a
// line of notes: "E5:1 G5:0.5 C4+E4+G4:2 -:1" (a note or a '+' chord, then
// its beats after ':'; '-' is a rest). Every part of a tune spans the same
// number of beats, the loop's length.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct TunePart {
  int program;   // General MIDI instrument, 0-based
  int velocity;  // 1..127
  const char* notes;
  const char* synth_wave;  // our synthesizer's timbre for the same part
};

struct Tune {
  const char* name;  // the clip, under Sounds/NonLanguage
  double bpm;
  std::vector<TunePart> parts;
};

// The tunes the scenes play (content/scenes name them).
const std::vector<Tune>& GameTunes();

// The loop's length in beats; throws std::runtime_error naming the tune when
// its parts differ in length or a note does not parse.
double TuneBeats(const Tune& tune);

// "C4" -> 60, "F#3", "Bb1"; throws std::runtime_error on anything else.
int MidiNote(const std::string& name);

// A Standard MIDI File (format 0, 480 ticks a beat) playing the tune
// `repeats` times, then holding silence for `tail_beats`.
std::vector<std::uint8_t> TuneMidi(const Tune& tune, int repeats, double tail_beats);

// FluidSynth and a General MIDI SoundFont, when both are installed.
struct FluidSynth {
  std::string program;
  std::string soundfont;
};
std::optional<FluidSynth> FindFluidSynth();

// One loop of the tune as mono samples at `rate`, exactly round(beats * 60
// / bpm * rate) of them, seamless when repeated: rendered by `fluidsynth`
// when given (through `scratch`, a folder for its files), else by our own
// synthesizer. A failing FluidSynth falls back too, with the reason in `why`.
std::vector<float> RenderTune(const Tune& tune, int rate,
                              const std::optional<FluidSynth>& fluidsynth,
                              const std::string& scratch, std::string* why);

// The level music is brought to: under the voices and effects.
inline constexpr double kMusicLoudness = -22.0;  // LUFS

}  // namespace content

// Recipes of the game's sound effects and music for our small synthesizer,
// and the table file that holds them.
//
// Table format (UTF-8), one clip a line, tab-separated:
//   name <TAB> seconds <TAB> once|loop <TAB> event; event; ...
// Blank lines and lines starting with '#' are ignored. An event is a wave
// followed by key=value settings:
//   waves   sine tri square (soft, three odd harmonics) pluck bell noise
//           crackle (sparse soft pops), seq (a melody, below)
//   at      start in seconds (0)          len  length in seconds (to the end)
//   vol     peak amplitude (0.3)          atk  attack seconds (0.01)
//   rel     release seconds (0.05)        dec  exponential decay seconds (off)
//   f       Hz or a note ("A4", "F#5", "Bb3"); '+' joins a chord ("C5+E5+G5")
//   to      glide target (Hz or note), exponential over the event
//   vib     vibrato "rate:semitones"      trem tremolo "rate:depth" (0..1)
//   lp, hp  one-pole low/high-pass cut-offs in Hz
//   rate    crackle pops per second
//   seq only: wave (the notes' timbre), bpm, notes ("C5:1,E5:0.5,-:1,C4+G4:2",
//           '-' a rest, beats after ':'), legato (fraction of a note sounded, 0.9)
// "loop" clips wrap every event's tail around to the start, so the clip
// repeats without a seam; "once" clips get a few milliseconds of fade at
// both ends so that they never click. Rendering is deterministic: noise is
// seeded from the clip name and the event's position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

struct SynthEvent {
  std::string wave;
  double at = 0.0;
  double len = -1.0;  // negative: to the end of the clip
  double vol = 0.3;
  double atk = 0.01;
  double rel = 0.05;
  double dec = 0.0;
  std::vector<double> freqs;  // a chord when more than one
  double to = 0.0;            // glide target; 0 = none
  double vib_rate = 0.0, vib_depth = 0.0;
  double trem_rate = 0.0, trem_depth = 0.0;
  double lp = 0.0, hp = 0.0;
  double rate = 0.0;
  // seq
  std::string note_wave = "pluck";
  double bpm = 120.0;
  double legato = 0.9;
  struct Note {
    std::vector<double> freqs;  // empty: a rest
    double beats = 1.0;
  };
  std::vector<Note> notes;
};

class EffectRecipe {
 public:
  // One table line's fields; throws std::runtime_error with the reason for an
  // unknown wave or key, a malformed number or note, or a non-positive length.
  static EffectRecipe Parse(std::string name, double seconds, bool loop, std::string_view events);

  const std::string& name() const { return name_; }
  double seconds() const { return seconds_; }
  bool loop() const { return loop_; }
  const std::vector<SynthEvent>& events() const { return events_; }

  // Mono samples, exactly round(seconds * frequency) of them, peak at most
  // kMaxPeak.
  std::vector<float> Render(int frequency) const;

  static constexpr float kMaxPeak = 0.89f;

 private:
  std::string name_;
  double seconds_ = 0.0;
  bool loop_ = false;
  std::vector<SynthEvent> events_;
};

// The whole table; throws std::runtime_error naming `source` and the line for
// a malformed line or a duplicate name (names compare without case).
std::vector<EffectRecipe> ParseEffectTable(std::string_view text, const std::string& source);
std::vector<EffectRecipe> LoadEffectTable(const std::string& file);

// "A4" -> 440, "C#5", "Db5", or a plain number of Hz; throws on anything else.
double ParseFrequency(std::string_view text);

}  // namespace content

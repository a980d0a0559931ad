/*
 * Turns a tune's text notes into audio by one of two routes. ParseNotes reads a part into steps,
 * and TuneBeats checks that the parts agree in length. RenderTune writes TuneMidi's bytes to the
 * scratch folder, has fluidsynth render them and cuts one loop out of the WAV. Without fluidsynth,
 * or when it fails, the same notes go to EffectRecipe as recipe text. Both routes return the same
 * number of samples.
 */
#include "content/sounds/music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "content/sounds/child_process.h"
#include "content/sounds/effect_recipe.h"
#include "platform/audio/audio_clip.h"

namespace content {
namespace {

// Converts beats to ticks and also goes into the MIDI header, so the event times and the declared
// unit agree.
constexpr int kTicksPerBeat = 480;
// A note sounds for this share of its beats, so repeated notes re-strike.
constexpr double kLegato = 0.92;
// FluidSynth's output gain: loud enough to keep detail, clear of clipping
// with every part playing.
constexpr const char* kFluidSynthGain = "0.4";
// Our synthesizer's peak for a part at full velocity.
constexpr double kSynthVolume = 0.3;

// Tried in this order; the first one that exists is used.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

struct Step {
  std::vector<int> notes;  // empty: a rest
  double beats;
};

// Splits the text at white space, then each token at its first colon: "C4+G4:2" becomes notes {60,
// 67} with 2 beats. A rest keeps its beats but has no notes, so it only moves time on.
std::vector<Step> ParseNotes(const Tune& tune, const char* text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  for (std::string token; in >> token;) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos)
      throw std::runtime_error(std::string(tune.name) + ": no beats in '" + token + "'");
    Step step;
    try {
      step.beats = std::stod(token.substr(colon + 1));
    } catch (const std::exception&) {
      throw std::runtime_error(std::string(tune.name) + ": bad beats in '" + token + "'");
    }
    // Written as a negation so that NaN, which std::stod accepts, is refused along with zero and
    // negative lengths.
    if (!(step.beats > 0))
      throw std::runtime_error(std::string(tune.name) + ": bad beats in '" + token + "'");
    const std::string pitch = token.substr(0, colon);
    if (pitch != "-") {
      std::istringstream chord(pitch);
      for (std::string note; std::getline(chord, note, '+');) step.notes.push_back(MidiNote(note));
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

double Beats(const std::vector<Step>& steps) {
  double beats = 0;
  for (const Step& s : steps) beats += s.beats;
  return beats;
}

// MIDI's variable-length number: seven bits a byte, high group first, with the top bit set on all
// but the last byte. The loop collects the low groups first and then writes them backwards: 480
// becomes 0x83 0x60. Zero still yields one byte.
void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value);
  while (n--) out.push_back(static_cast<std::uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Ticks count from the start of the track; they become the gaps MIDI stores only after sorting.
struct MidiEvent {
  std::uint32_t tick;
  int order;  // at one tick: settings, then note offs, then note ons
  std::vector<std::uint8_t> bytes;
};

// Our synthesizer reads the same notes, comma-separated.
std::string SynthNotes(const char* text) {
  std::string out;
  std::istringstream in(text);
  for (std::string token; in >> token;) out += (out.empty() ? "" : ",") + token;
  return out;
}

std::vector<float> Synthesized(const Tune& tune, int rate) {
  const double seconds = TuneBeats(tune) * 60 / tune.bpm;
  std::string events;
  for (const TunePart& part : tune.parts) {
    // Holds just the settings; the notes are appended to the string afterwards, so a long melody
    // needs no room here. Velocity 100 gives vol 0.3 * 100 / 127 = 0.236.
    char head[160];
    std::snprintf(head, sizeof head,
                  "seq wave=%s bpm=%g vol=%.3f legato=%g notes=", part.synth_wave, tune.bpm,
                  kSynthVolume * part.velocity / 127.0, kLegato);
    events += (events.empty() ? "" : "; ") + std::string(head) + SynthNotes(part.notes);
  }
  return EffectRecipe::Parse(tune.name, seconds, true, events).Render(rate);
}

}  // namespace

// Looks up the letter's semitone, shifts it for a sharp or flat, then adds the octave, with C4 as
// 60. "Bb3" is 11 - 1 = 10, plus 12 * (3 + 1), which makes 58.
int MidiNote(const std::string& name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] { return std::runtime_error("not a note: '" + name + "'"); };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  // Refuses a name that ends after its accidental, such as "C#", and anything but digits as the
  // octave.
  if (at >= name.size() || name.find_first_not_of("0123456789", at) != std::string::npos)
    throw bad();
  const int midi = 12 * (std::stoi(name.substr(at)) + 1) + semitone;
  if (midi < 0 || midi > 127) throw bad();
  return midi;
}

double TuneBeats(const Tune& tune) {
  if (tune.parts.empty()) throw std::runtime_error(std::string(tune.name) + ": no parts");
  const double beats = Beats(ParseNotes(tune, tune.parts.front().notes));
  for (const TunePart& part : tune.parts) {
    // The tolerance absorbs rounding in the sums: ten notes of 0.1 beats do not add up to exactly
    // 1 in doubles.
    if (std::abs(Beats(ParseNotes(tune, part.notes)) - beats) > 1e-9)
      throw std::runtime_error(std::string(tune.name) + ": its parts differ in length");
  }
  return beats;
}

std::vector<std::uint8_t> TuneMidi(const Tune& tune, int repeats, double tail_beats) {
  const double loop = TuneBeats(tune);
  std::vector<MidiEvent> events;
  // MIDI stores the tempo as microseconds per beat in three bytes: 120 bpm is 500000, or 07 A1 20.
  const auto tempo = static_cast<std::uint32_t>(std::lround(60'000'000.0 / tune.bpm));
  events.push_back({0,
                    0,
                    {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
                     static_cast<std::uint8_t>(tempo >> 8), static_cast<std::uint8_t>(tempo)}});
  for (size_t p = 0; p < tune.parts.size(); ++p) {
    // Channel 10 (index 9) is for drums.
    const auto channel = static_cast<std::uint8_t>(p < 9 ? p : p + 1);
    const TunePart& part = tune.parts[p];
    events.push_back({0,
                      0,
                      {static_cast<std::uint8_t>(0xC0 | channel),
                       static_cast<std::uint8_t>(part.program & 0x7F)}});
    const std::vector<Step> steps = ParseNotes(tune, part.notes);
    for (int r = 0; r < repeats; ++r) {
      double beat = r * loop;
      for (const Step& s : steps) {
        // Each tick is rounded from the running beat, not added to the last rounded tick, so
        // rounding errors don't build up. A one-beat note at beat 0 ends at tick 442 (0.92 * 480 =
        // 441.6), before the next one starts at 480.
        const auto on = static_cast<std::uint32_t>(std::lround(beat * kTicksPerBeat));
        const auto off =
            static_cast<std::uint32_t>(std::lround((beat + s.beats * kLegato) * kTicksPerBeat));
        for (int note : s.notes) {
          events.push_back(
              {on,
               2,
               {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(note),
                static_cast<std::uint8_t>(std::clamp(part.velocity, 1, 127))}});
          events.push_back(
              {off,
               1,
               {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(note), 0}});
        }
        beat += s.beats;
      }
    }
  }
  // Two passes of 16 beats with a tail of 8 end at tick 40 * 480 = 19200. Order 3 keeps this
  // end-of-track event behind anything else on its tick.
  const auto end =
      static_cast<std::uint32_t>(std::lround((repeats * loop + tail_beats) * kTicksPerBeat));
  events.push_back({end, 3, {0xFF, 0x2F, 0x00}});
  // The parts were added one after another, but a single track needs them merged by time. The gaps
  // below are unsigned, so ticks must never go backwards.
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });

  // Built apart from the file because the chunk header must state the track's size before its
  // bytes.
  std::vector<std::uint8_t> track;
  std::uint32_t now = 0;
  for (const MidiEvent& e : events) {
    PutVarLength(track, e.tick - now);
    now = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
  PutBigEndian(file, 6, 4);
  PutBigEndian(file, 0, 2);  // format 0: one track
  PutBigEndian(file, 1, 2);
  PutBigEndian(file, kTicksPerBeat, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  PutBigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

std::optional<FluidSynth> FindFluidSynth() {
  const std::optional<std::string> program = FindProgram("fluidsynth");
  if (!program) return std::nullopt;
  for (const char* font : kSoundFonts) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(font, ec)) return FluidSynth{*program, font};
  }
  return std::nullopt;
}

std::vector<float> RenderTune(const Tune& tune, int rate,
                              const std::optional<FluidSynth>& fluidsynth,
                              const std::string& scratch, std::string* why) {
  // The loop's length in samples; 16 beats at 120 bpm and 44100 Hz make 352800. TuneBeats also
  // throws here for a malformed tune, before any file is written.
  const auto loop = static_cast<size_t>(std::lround(TuneBeats(tune) * 60 / tune.bpm * rate));
  if (fluidsynth) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(scratch, ec);
    const fs::path midi = fs::path(scratch) / (std::string(tune.name) + ".mid");
    const fs::path wav = fs::path(scratch) / (std::string(tune.name) + ".wav");
    {
      // Two passes and a tail: the second pass, with the first one's
      // ringing notes under its start, is one loop that repeats seamlessly.
      const std::vector<std::uint8_t> bytes = TuneMidi(tune, 2, 8);
      // The stream closes at the end of this block, so the file is complete before fluidsynth
      // opens it.
      std::ofstream out(midi, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
    }
    // Keeps an old render from being decoded as the new one.
    fs::remove(wav, ec);
    std::string failure;
    if (RunProgram({fluidsynth->program, "-n", "-i", "-q", "-g", kFluidSynthGain, "-r",
                    std::to_string(rate), "-F", wav.string(), fluidsynth->soundfont, midi.string()},
                   {}, &failure)) {
      try {
        const auto clip = platform::AudioClip::Decode(wav.string());
        const int channels = std::max(clip->channels(), 1);
        const std::vector<float>& data = clip->data();
        const size_t frames = data.size() / static_cast<size_t>(channels);
        std::vector<float> out(loop, 0.0f);
        // Copies the second pass, which starts at frame `loop`, averaging the interleaved channels
        // to mono. If the WAV ends early, the remaining samples stay silent.
        for (size_t i = 0; i < loop && loop + i < frames; ++i) {
          float sum = 0;
          for (int c = 0; c < channels; ++c) sum += data[(loop + i) * channels + c];
          out[i] = sum / static_cast<float>(channels);
        }
        fs::remove(midi, ec);
        fs::remove(wav, ec);
        // `loop` counts samples at `rate`, so in a WAV of another rate the cut would fall in the
        // wrong place; such a result is dropped for the synthesizer's.
        if (clip->frequency() == rate) return out;
        failure = "fluidsynth wrote another sample rate";
      } catch (const std::exception& error) {
        failure = error.what();
      }
    }
    if (why) *why = std::string(tune.name) + ": " + failure;
  }
  std::vector<float> out = Synthesized(tune, rate);
  out.resize(loop, 0.0f);
  return out;
}

}  // namespace content

/*
 * Turns lines of text into clip recipes and recipes into samples. ParseEffectTable() splits a line
 * into fields, EffectRecipe::Parse() splits its events, and ParseEvent() checks each one, so
 * rendering can rely on those checks. Render() adds each event or sequence note as a voice to one
 * buffer of doubles, then fades the ends and limits the peak. Noise is seeded from the clip name
 * and the voice's number, so the same recipe and rate repeat the same noise. Parse errors are
 * thrown as runtime_error, and the table parser puts source and line number in front.
 */
#include "content/sounds/effect_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

#include "content/sounds/voice_table.h"

namespace content {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Edge fade of "once" clips.
constexpr double kEdgeFade = 0.004;
// A crackle pop's decay.
constexpr double kPopDecay = 0.0025;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Keeps empty pieces and yields at least one: "a;;b" gives three pieces and an empty text gives
// one empty piece. Callers can therefore compare the count to detect missing fields. The pieces
// are views into `s`, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char by) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t at = s.find(by, start);
    out.push_back(
        s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

double ParseNumber(std::string_view text, std::string_view what) {
  const std::string s(Trim(text));
  size_t used = 0;
  double v = 0.0;
  try {
    v = std::stod(s, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be used up: for "1.5x" stod stops after 3 of 4 characters, which is
  // refused. The finite check also turns away "inf" and "nan", which stod accepts.
  if (s.empty() || used != s.size() || !std::isfinite(v)) {
    throw std::runtime_error("bad number '" + s + "' for " + std::string(what));
  }
  return v;
}

std::vector<double> ParseChord(std::string_view text) {
  std::vector<double> out;
  for (std::string_view part : Split(text, '+')) out.push_back(ParseFrequency(part));
  return out;
}

std::pair<double, double> ParsePair(std::string_view text, std::string_view what) {
  const auto parts = Split(text, ':');
  if (parts.size() != 2) throw std::runtime_error("expected rate:amount for " + std::string(what));
  return {ParseNumber(parts[0], what), ParseNumber(parts[1], what)};
}

// Words are separated by white space, so a value cannot contain any. A repeated key overwrites the
// earlier value, except `notes`, which appends.
SynthEvent ParseEvent(std::string_view text) {
  std::istringstream words{std::string(text)};
  SynthEvent e;
  words >> e.wave;
  static const std::unordered_set<std::string> kWaves = {"sine", "tri",   "square",  "pluck",
                                                         "bell", "noise", "crackle", "seq"};
  if (!kWaves.count(e.wave)) throw std::runtime_error("unknown wave '" + e.wave + "'");
  std::string word;
  while (words >> word) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error("expected key=value: " + word);
    const std::string key = word.substr(0, eq);
    // A view into `word`, valid until the next word is read, so values that are kept are copied or
    // converted first.
    const std::string_view value = std::string_view(word).substr(eq + 1);
    if (key == "at")
      e.at = ParseNumber(value, key);
    else if (key == "len")
      e.len = ParseNumber(value, key);
    else if (key == "vol")
      e.vol = ParseNumber(value, key);
    else if (key == "atk")
      e.atk = ParseNumber(value, key);
    else if (key == "rel")
      e.rel = ParseNumber(value, key);
    else if (key == "dec")
      e.dec = ParseNumber(value, key);
    else if (key == "f")
      e.freqs = ParseChord(value);
    else if (key == "to")
      e.to = ParseFrequency(value);
    else if (key == "vib")
      std::tie(e.vib_rate, e.vib_depth) = ParsePair(value, key);
    else if (key == "trem")
      std::tie(e.trem_rate, e.trem_depth) = ParsePair(value, key);
    else if (key == "lp")
      e.lp = ParseNumber(value, key);
    else if (key == "hp")
      e.hp = ParseNumber(value, key);
    else if (key == "rate")
      e.rate = ParseNumber(value, key);
    else if (key == "wave")
      e.note_wave = std::string(value);
    else if (key == "bpm")
      e.bpm = ParseNumber(value, key);
    else if (key == "legato")
      e.legato = ParseNumber(value, key);
    else if (key == "notes") {
      for (std::string_view item : Split(value, ',')) {
        const auto parts = Split(item, ':');
        if (parts.size() != 2)
          throw std::runtime_error("expected note:beats, got '" + std::string(item) + "'");
        SynthEvent::Note note;
        // A dash is a rest: the note keeps no frequencies, and Render() moves the time on without
        // making a voice.
        if (Trim(parts[0]) != "-") note.freqs = ParseChord(parts[0]);
        note.beats = ParseNumber(parts[1], "beats");
        if (note.beats <= 0) throw std::runtime_error("a note needs a positive length");
        e.notes.push_back(std::move(note));
      }
    } else {
      throw std::runtime_error("unknown key '" + key + "'");
    }
  }
  // `len` is not checked here because Render() reads a negative length as "until the end of the
  // clip".
  if (e.vol < 0 || e.atk < 0 || e.rel < 0 || e.dec < 0 || e.at < 0) {
    throw std::runtime_error("negative time or volume in '" + std::string(text) + "'");
  }
  const bool tonal = e.wave != "noise" && e.wave != "crackle" && e.wave != "seq";
  if (tonal && e.freqs.empty()) throw std::runtime_error(e.wave + " needs f=");
  if (e.wave == "seq") {
    if (e.notes.empty()) throw std::runtime_error("seq needs notes=");
    if (e.bpm <= 0) throw std::runtime_error("seq needs a positive bpm");
    // A sequence note is played by frequency, so the waves without a pitch, and a nested sequence,
    // are refused.
    if (e.note_wave == "seq" || e.note_wave == "noise" || e.note_wave == "crackle" ||
        !kWaves.count(e.note_wave)) {
      throw std::runtime_error("seq notes need a tonal wave, not '" + e.note_wave + "'");
    }
  }
  if (e.wave == "crackle" && e.rate <= 0) throw std::runtime_error("crackle needs rate=");
  return e;
}

// Small deterministic generator (xorshift64*), so noise does not depend on
// the standard library's engines or distributions.
class Noise {
 public:
  // Zero is replaced because xorshift would stay at zero for ever.
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  // Uniform in [-1, 1).
  double Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 2685821657736338717ull;
    // The top 53 bits give a value from 0 up to 2^53; dividing by 2^52 and subtracting 1 maps that
    // to the range above.
    return static_cast<double>(r >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }

 private:
  std::uint64_t state_;
};

// FNV-1a with the salt mixed into the start value, so voices of one clip get different seeds.
std::uint64_t Hash(std::string_view s, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ull ^ salt;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// `room` is how many times the fundamental fits below the Nyquist frequency;
// partials above it are left out rather than folded back as harsh aliases.
double Timbre(const std::string& wave, double phase, double t, double room) {
  // At a rate of 44100 a 5000 Hz tone has room 22050 / 5000 = 4.41, so a square keeps its third
  // partial and loses the fifth.
  const auto partial = [&](double mult, double gain) {
    return mult < room ? gain * std::sin(mult * phase) : 0.0;
  };
  const double s = std::sin(phase);
  if (wave == "sine") return s;
  if (wave == "tri") return 2.0 / std::numbers::pi * std::asin(s);
  if (wave == "square") return (s + partial(3, 1.0 / 3.0) + partial(5, 1.0 / 5.0)) / 1.15;
  if (wave == "pluck") {
    // Upper partials fade faster than the fundamental, as on a plucked string.
    return (s + partial(2, 0.5 * std::exp(-t / 0.08)) + partial(3, 0.25 * std::exp(-t / 0.04))) /
           1.3;
  }
  // bell: inharmonic partials with decays of their own
  return (s + partial(2.76, 0.35 * std::exp(-t / 0.25)) +
          partial(5.4, 0.15 * std::exp(-t / 0.12))) /
         1.3;
}

// One sound to render. `wave` and `freqs` are held apart from the event because a sequence takes
// them from its note wave and current note. `e` is borrowed and must outlive the voice.
struct Voice {
  const SynthEvent* e;
  std::string wave;
  std::vector<double> freqs;
  double start;
  double len;
};

// One filter state per voice.
struct Filter {
  // One-pole filters: lp_y follows the input by the fraction lp_a per sample. The high pass
  // follows it likewise and subtracts the result, leaving the fast part. A cutoff of 1000 Hz at
  // 44100 gives a fraction of about 0.13; a cutoff of 0 leaves that stage off.
  double lp_a = 0, hp_a = 0, lp_y = 0, hp_y = 0;
  Filter(double lp, double hp, int rate) {
    if (lp > 0) lp_a = 1.0 - std::exp(-kTwoPi * lp / rate);
    if (hp > 0) hp_a = 1.0 - std::exp(-kTwoPi * hp / rate);
  }
  double operator()(double x) {
    if (lp_a > 0) x = lp_y += lp_a * (x - lp_y);
    if (hp_a > 0) {
      hp_y += hp_a * (x - hp_y);
      x -= hp_y;
    }
    return x;
  }
};

double Envelope(const SynthEvent& e, double t, double len) {
  // The attack may take half the length at most and the release what remains, so they cannot
  // overlap. With len 0.1 and both set to 0.08, each becomes 0.05.
  const double atk = std::min(e.atk, len * 0.5);
  const double rel = std::min(e.rel, len - atk);
  double g = atk > 0 && t < atk ? t / atk : 1.0;
  // Decay counts from the end of the attack and multiplies with the release, so a fading note
  // still reaches zero at its end.
  if (e.dec > 0 && t > atk) g *= std::exp(-(t - atk) / e.dec);
  if (rel > 0 && t > len - rel) g *= std::max(0.0, (len - t) / rel);
  return g;
}

// Adds one voice to `out`, which must not be empty because a loop takes positions modulo its size.
// Filter, noise and phases start afresh for each voice.
void RenderVoice(const Voice& v, std::uint64_t seed, int rate, bool loop,
                 std::vector<double>& out) {
  const SynthEvent& e = *v.e;
  const auto total = static_cast<std::int64_t>(out.size());
  const auto first = static_cast<std::int64_t>(std::llround(v.start * rate));
  const auto count = static_cast<std::int64_t>(std::llround(v.len * rate));
  Noise noise(seed);
  Filter filter(e.lp, e.hp, rate);
  std::vector<double> phases(v.freqs.size(), 0.0);
  // Divided by the number of tones, so a chord is not louder for having more of them. Noise has
  // none, hence the minimum of 1.
  const double gain = e.vol / static_cast<double>(std::max<size_t>(v.freqs.size(), 1));
  double pop = 0.0;
  // Factor per sample, derived from the rate, so a pop falls to 1/e in kPopDecay seconds at any
  // rate.
  const double pop_fall = std::exp(-1.0 / (kPopDecay * rate));
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double x = 0.0;
    if (v.wave == "noise") {
      x = noise.Next();
    } else if (v.wave == "crackle") {
      // The draw is mapped to 0..1 and compared with the chance per sample, which averages e.rate
      // pops a second. Each pop starts at a level between 0.4 and 1.0.
      if ((noise.Next() + 1.0) * 0.5 < e.rate / rate) pop = 0.4 + 0.6 * (noise.Next() + 1.0) * 0.5;
      x = pop * noise.Next();
      pop *= pop_fall;
    } else {
      double ratio = 1.0;
      // The glide is even in pitch, not in hertz: from 200 to 800 Hz, the halfway ratio is 2,
      // which gives 400 Hz. The ratio comes from the first tone and applies to the whole chord, so
      // its intervals stay the same.
      if (e.to > 0 && !v.freqs.empty() && v.len > 0) ratio = std::pow(e.to / v.freqs[0], t / v.len);
      // The depth is in semitones: 12 would swing an octave up and down.
      if (e.vib_rate > 0)
        ratio *= std::pow(2.0, e.vib_depth / 12.0 * std::sin(kTwoPi * e.vib_rate * t));
      for (size_t k = 0; k < v.freqs.size(); ++k) {
        const double hz = v.freqs[k] * ratio;
        x += Timbre(v.wave, phases[k], t, 0.5 * rate / hz);
        // The phase is summed step by step, not computed from t, so it stays continuous while
        // glide or vibrato changes the frequency.
        phases[k] = std::fmod(phases[k] + kTwoPi * hz / rate, kTwoPi);
      }
    }
    x = filter(x);
    double g = gain * Envelope(e, t, v.len);
    // Starts at full level and dips to 1 - trem_depth in the middle of each period.
    if (e.trem_rate > 0) g *= 1.0 - e.trem_depth * 0.5 * (1.0 - std::cos(kTwoPi * e.trem_rate * t));
    std::int64_t at = first + i;
    if (loop) {
      // A tail past the end wraps to the start and mixes with what is there, so the loop carries
      // it across the seam. A "once" clip cuts it off.
      at %= total;
    } else if (at >= total) {
      break;
    }
    out[static_cast<size_t>(at)] += g * x;
  }
}

}  // namespace

// Reads a note name or a plain number in hertz. "A4" gives semitone 9 and MIDI 12 * 5 + 9 = 69, so
// 440 Hz; "Bb3" gives 11 - 1 = 10 and MIDI 58. "Cb4" falls to 59, the same as "B3". Note letters
// must be upper case, since other text is parsed as a number.
double ParseFrequency(std::string_view text) {
  text = Trim(text);
  if (text.empty()) throw std::runtime_error("empty frequency");
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = text.front();
  if (letter >= 'A' && letter <= 'G') {
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (i < text.size() && text[i] == '#')
      ++semitone, ++i;
    else if (i < text.size() && text[i] == 'b')
      --semitone, ++i;
    const double octave = ParseNumber(text.substr(i), "octave");
    if (octave != std::floor(octave) || octave < 0 || octave > 9) {
      throw std::runtime_error("bad note '" + std::string(text) + "'");
    }
    const double midi = 12.0 * (octave + 1.0) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
  }
  const double hz = ParseNumber(text, "frequency");
  if (hz <= 0) throw std::runtime_error("frequency must be positive");
  return hz;
}

EffectRecipe EffectRecipe::Parse(std::string name, double seconds, bool loop,
                                 std::string_view events) {
  // Written as a negation so that NaN is refused as well.
  if (!(seconds > 0)) throw std::runtime_error("a clip needs a positive length");
  EffectRecipe recipe;
  recipe.name_ = std::move(name);
  recipe.seconds_ = seconds;
  recipe.loop_ = loop;
  for (std::string_view part : Split(events, ';')) {
    // Blank pieces are skipped, so a closing semicolon does no harm.
    if (Trim(part).empty()) continue;
    recipe.events_.push_back(ParseEvent(Trim(part)));
  }
  if (recipe.events_.empty()) throw std::runtime_error("no events");
  return recipe;
}

std::vector<float> EffectRecipe::Render(int frequency) const {
  const auto total = static_cast<size_t>(std::llround(seconds_ * frequency));
  // At least one sample, so the modulo in RenderVoice() has a valid size even when the length
  // rounds to zero; the later resize restores the true size.
  std::vector<double> mix(std::max<size_t>(total, 1), 0.0);
  std::uint64_t index = 0;
  for (const SynthEvent& e : events_) {
    const double len = e.len >= 0 ? e.len : std::max(0.0, seconds_ - e.at);
    if (e.wave != "seq") {
      // The index rises with each voice, so reordering events or renaming the clip changes its
      // noise.
      RenderVoice({&e, e.wave, e.freqs, e.at, len}, Hash(name_, ++index), frequency, loop_, mix);
      continue;
    }
    const double beat = 60.0 / e.bpm;
    double t = e.at;
    for (const SynthEvent::Note& note : e.notes) {
      if (!note.freqs.empty()) {
        // `legato` scales how long a note sounds, not when the next begins. At 120 bpm a beat is
        // 0.5 s; with legato 0.5 a one-beat note sounds for 0.25 s and the next still starts at
        // 0.5 s.
        RenderVoice({&e, e.note_wave, note.freqs, t, note.beats * beat * e.legato},
                    Hash(name_, ++index), frequency, loop_, mix);
      }
      t += note.beats * beat;
    }
  }
  mix.resize(total);
  if (!loop_) {
    // Capped at half the clip so the two ramps do not overlap. At 44100 the fade is 176 samples,
    // and the first and last samples become zero. Loops skip it because it would make a dip at the
    // seam.
    const auto fade = std::min(total / 2, static_cast<size_t>(kEdgeFade * frequency));
    for (size_t i = 0; i < fade; ++i) {
      const double g = static_cast<double>(i) / static_cast<double>(fade);
      mix[i] *= g;
      mix[total - 1 - i] *= g;
    }
  }
  double peak = 0.0;
  for (double x : mix) peak = std::max(peak, std::abs(x));
  // Scales down when the mix exceeds kMaxPeak; a quieter clip keeps its level.
  const double scale = peak > kMaxPeak ? kMaxPeak / peak : 1.0;
  std::vector<float> out(total);
  for (size_t i = 0; i < total; ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

std::vector<EffectRecipe> ParseEffectTable(std::string_view text, const std::string& source) {
  std::vector<EffectRecipe> out;
  std::unordered_set<std::string> seen;
  size_t number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before blank and comment lines are skipped, so an error names the line as an editor
    // shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A comment needs its '#' in the first column. The blank test comes first, so front() is not
    // called on an empty line.
    if (Trim(line).empty() || line.front() == '#') continue;
    try {
      const auto fields = Split(line, '\t');
      if (fields.size() != 4) throw std::runtime_error("expected name, seconds, once|loop, events");
      const std::string name(Trim(fields[0]));
      const std::string mode(Trim(fields[2]));
      // Path separators are refused along with empty names.
      if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
        throw std::runtime_error("bad clip name '" + name + "'");
      }
      if (mode != "once" && mode != "loop") throw std::runtime_error("mode must be once or loop");
      // Names are compared in lower case, so "Click" and "click" count as duplicates.
      if (!seen.insert(LowerAscii(name)).second)
        throw std::runtime_error("duplicate clip '" + name + "'");
      out.push_back(
          EffectRecipe::Parse(name, ParseNumber(fields[1], "seconds"), mode == "loop", fields[3]));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  return out;
}

std::vector<EffectRecipe> LoadEffectTable(const std::string& file) {
  // Binary mode delivers the bytes unchanged; the table parser removes carriage returns itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::ostringstream all;
  all << in.rdbuf();
  return ParseEffectTable(all.str(), file);
}

}  // namespace content

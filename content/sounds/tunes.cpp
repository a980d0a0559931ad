// The game's tunes, one a kind of scene: original, gentle loops of eight
// bars in the keys a small child hums, at a walking pace. Instruments are
// General MIDI programs (0-based).
#include "content/sounds/music.h"

namespace content {
namespace {

// General MIDI programs.
constexpr int kPiano = 0;
constexpr int kCelesta = 8;
constexpr int kMusicBox = 10;
constexpr int kVibraphone = 11;
constexpr int kMarimba = 12;
constexpr int kXylophone = 13;
constexpr int kNylonGuitar = 24;
constexpr int kAcousticBass = 32;
constexpr int kPizzicato = 45;
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kFlute = 73;
constexpr int kWarmPad = 89;

}  // namespace

const std::vector<Tune>& GameTunes() {
  static const std::vector<Tune> tunes = {
      // The menu: C major, a marimba over strings.
      {"music_menu",
       96,
       {{kMarimba, 92,
         "E5:1 G5:1 C6:1 G5:1 A5:2 E5:2 F5:1 A5:1 C6:1 A5:1 G5:3 -:1 "
         "E5:1 G5:1 C6:1 D6:1 E6:2 C6:2 A5:1 F5:1 D5:1 F5:1 G5:2 B4:1 D5:1",
         "pluck"},
        {kStrings, 52,
         "C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4 "
         "C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4",
         "sine"},
        {kAcousticBass, 72,
         "C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2 C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 B2:2",
         "tri"}}},
      // The living room: F major, a music box over a warm pad.
      {"music_living_room",
       88,
       {{kMusicBox, 88,
         "C5:1 F5:1 A5:1 F5:1 D5:1 F5:1 A5:2 Bb4:1 D5:1 F5:1 D5:1 C5:2 E5:2 "
         "F5:1 A5:1 C6:1 A5:1 F5:1 A5:1 D6:2 D6:1 Bb5:1 F5:1 D5:1 E5:2 G5:1 E5:1",
         "bell"},
        {kWarmPad, 50,
         "F3+A3+C4:4 D3+F3+A3:4 Bb2+D3+F3:4 C3+E3+G3:4 "
         "F3+A3+C4:4 D3+F3+A3:4 Bb2+D3+F3:4 C3+E3+G3:4",
         "sine"},
        {kAcousticBass, 66, "F2:4 D2:4 Bb1:4 C2:4 F2:4 D2:4 Bb1:4 C2:4", "tri"}}},
      // The map: G major, a flute over a guitar.
      {"music_map",
       104,
       {{kFlute, 84,
         "D5:1 G5:1 B5:1 A5:1 G5:2 E5:2 E5:1 G5:1 C6:1 B5:1 A5:3 -:1 "
         "B5:1 A5:1 G5:1 E5:1 D5:2 G5:2 E5:1 G5:1 A5:1 C6:1 B5:2 A5:2",
         "sine"},
        {kNylonGuitar, 64,
         "G3+B3+D4:4 E3+G3+B3:4 C3+E3+G3:4 D3+F#3+A3:4 "
         "G3+B3+D4:4 E3+G3+B3:4 C3+E3+G3:4 D3+F#3+A3:4",
         "pluck"},
        {kAcousticBass, 70,
         "G2:2 D2:2 E2:2 B1:2 C2:2 G2:2 D2:2 A1:2 G2:2 D2:2 E2:2 B1:2 C2:2 G2:2 D2:2 A1:2",
         "tri"}}},
      // The mini-games: D major, a xylophone over a piano, a little livelier.
      {"music_games",
       110,
       {{kXylophone, 86,
         "F#5:1 A5:1 D6:1 A5:1 B5:1 G5:1 D5:2 E5:1 A5:1 C#6:1 A5:1 D6:2 -:2 "
         "B5:1 F#5:1 D5:1 F#5:1 G5:1 B5:1 D6:2 E6:1 D6:1 B5:1 G5:1 A5:2 C#6:2",
         "pluck"},
        {kPiano, 48,
         "D3+F#3+A3:4 G3+B3+D4:4 A3+C#4+E4:4 D3+F#3+A3:4 "
         "B2+D3+F#3:4 G3+B3+D4:4 E3+G3+B3:4 A3+C#4+E4:4",
         "sine"},
        {kPizzicato, 70,
         "D2:2 A2:2 G2:2 D2:2 A2:2 E2:2 D2:2 A2:2 B1:2 F#2:2 G2:2 D2:2 E2:2 B2:2 A2:2 C#3:2",
         "pluck"}}},
      // The hidden-object rooms: A minor, a vibraphone and a harp, curious.
      {"music_hidden",
       84,
       {{kVibraphone, 82,
         "E5:1.5 C5:0.5 A4:2 F5:1.5 E5:0.5 C5:2 G5:1 E5:1 C5:1 E5:1 D5:3 -:1 "
         "E5:1.5 A5:0.5 C6:2 A5:1.5 F5:0.5 C5:2 E5:1 G5:1 E5:1 C5:1 B4:2 D5:2",
         "bell"},
        {kHarp, 56,
         "A2+C3+E3:4 F2+A2+C3:4 C3+E3+G3:4 G2+B2+D3:4 "
         "A2+C3+E3:4 F2+A2+C3:4 C3+E3+G3:4 G2+B2+D3:4",
         "pluck"},
        {kAcousticBass, 64, "A1:4 F1:4 C2:4 G1:4 A1:4 F1:4 C2:4 G1:4", "tri"}}},
      // The end: C major waltz, a celesta over strings, the family's joy.
      {"music_end",
       132,
       {{kCelesta, 92,
         "E5:1 G5:1 C6:1 A5:2 F5:1 D5:1 G5:1 B5:1 C6:3 "
         "E6:1 D6:1 C6:1 A5:2 C6:1 B5:1 A5:1 G5:1 C6:2 G5:1",
         "bell"},
        {kStrings, 54,
         "C4+E4+G4:3 F3+A3+C4:3 G3+B3+D4:3 C4+E4+G4:3 "
         "A3+C4+E4:3 F3+A3+C4:3 G3+B3+D4:3 C4+E4+G4:3",
         "sine"},
        {kAcousticBass, 70, "C3:3 F2:3 G2:3 C3:3 A2:3 F2:3 G2:3 C2:3", "tri"}}},
      // The goodbye: F major lullaby in three, a music box over a warm pad,
      // slow and quiet.
      {"music_goodbye",
       66,
       {{kMusicBox, 70,
         "A5:2 F5:1 C5:2 F5:1 G5:2 E5:1 C5:3 D6:2 Bb5:1 F5:2 Bb5:1 A5:3 F5:3 "
         "D5:2 F5:1 A5:2 F5:1 C5:2 E5:1 G5:3 F5:2 D5:1 E5:2 G5:1 F5:6",
         "bell"},
        {kWarmPad, 44,
         "F3+A3+C4:6 C3+E3+G3:6 Bb2+D3+F3:6 F3+A3+C4:6 "
         "D3+F3+A3:6 C3+E3+G3:6 Bb2+D3+F3:3 C3+E3+G3:3 F3+A3+C4:6",
         "sine"},
        {kAcousticBass, 56, "F2:6 C2:6 Bb1:6 F2:6 D2:6 C2:6 Bb1:3 C2:3 F2:6", "tri"}}},
  };
  return tunes;
}

}  // namespace content

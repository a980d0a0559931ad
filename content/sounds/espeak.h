// Running the espeak-ng speech synthesizer as a child process.
//
// The program runs through RunProgram (child_process.h): no shell, so a
// line's text reaches it unchanged whatever it holds. espeak-ng creates PulseAudio client folders
// under $HOME and $XDG_RUNTIME_DIR even when it only writes a file; the child gets both pointed at
// a folder of the caller's choosing, so a build leaves nothing in the user's home.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// The espeak-ng executable on PATH, or none.
std::optional<std::string> FindEspeak();

struct EspeakRequest {
  std::string program;       // from FindEspeak()
  std::string voice;         // "en+m3"
  int pitch = 50;            // 0..99
  int speed = 150;           // words per minute
  std::string text;          // UTF-8
  std::string wav_file;      // written by espeak-ng
  std::string scratch_home;  // HOME and XDG_RUNTIME_DIR of the child
};

// Runs espeak-ng to completion; false (with the reason in `why`) when it
// cannot start, fails, or leaves no file.
bool RunEspeak(const EspeakRequest& request, std::string* why);

}  // namespace content

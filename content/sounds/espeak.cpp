/*
 * Speaks a line by building an espeak-ng argument list and running it as a child process. Success
 * takes both a run that RunProgram accepts and a WAV file on disk afterwards.
 */
#include "content/sounds/espeak.h"

#include <filesystem>
#include <utility>

#include "content/sounds/child_process.h"

namespace content {

std::optional<std::string> FindEspeak() {
  return FindProgram("espeak-ng");
}

bool RunEspeak(const EspeakRequest& request, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(request.scratch_home, ec);
  // A WAV left by an earlier run would pass the check at the end, so it has to go first.
  std::filesystem::remove(request.wav_file, ec);

  // The "--" ends the options, so a text that starts with a dash, such as "-5", is spoken and not
  // read as a switch.
  std::vector<std::string> args = {request.program,
                                   "-v",
                                   request.voice,
                                   "-p",
                                   std::to_string(request.pitch),
                                   "-s",
                                   std::to_string(request.speed),
                                   "-w",
                                   request.wav_file,
                                   "--",
                                   request.text};
  // espeak-ng writes to these two folders: the scratch folder takes them.
  if (!RunProgram(std::move(args),
                  {"HOME=" + request.scratch_home, "XDG_RUNTIME_DIR=" + request.scratch_home}, why))
    return false;
  if (!std::filesystem::is_regular_file(request.wav_file, ec)) {
    if (why) *why = "espeak-ng wrote no " + request.wav_file;
    return false;
  }
  return true;
}

}  // namespace content

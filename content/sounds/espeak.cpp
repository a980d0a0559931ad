#include "content/sounds/espeak.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

extern char** environ;

namespace content {

std::optional<std::string> FindEspeak() {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest(path);
  while (true) {
    const size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    if (!dir.empty()) {
      const std::string candidate = std::string(dir) + "/espeak-ng";
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

bool RunEspeak(const EspeakRequest& request, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(request.scratch_home, ec);
  std::filesystem::remove(request.wav_file, ec);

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
  // The caller's environment minus the two folders espeak-ng writes to.
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("HOME=") || entry.starts_with("XDG_RUNTIME_DIR=")) continue;
    env.emplace_back(entry);
  }
  env.push_back("HOME=" + request.scratch_home);
  env.push_back("XDG_RUNTIME_DIR=" + request.scratch_home);

  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Quiet child: espeak-ng has nothing to say on success, and its warnings
  // about audio devices are noise in a build log.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started =
      posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    if (why) *why = "cannot start " + request.program + ": " + std::strerror(started);
    return false;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      if (why) *why = std::string("waitpid: ") + std::strerror(errno);
      return false;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (why) *why = "espeak-ng failed with status " + std::to_string(status);
    return false;
  }
  if (!std::filesystem::is_regular_file(request.wav_file, ec)) {
    if (why) *why = "espeak-ng wrote no " + request.wav_file;
    return false;
  }
  return true;
}

}  // namespace content

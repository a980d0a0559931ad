/*
 * Decides which links may leave the program and hands a link to the desktop's opener. The two
 * functions don't call each other, so checking before launching is up to the caller.
 */
#include "platform/device/url_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/log/log.h"

extern char** environ;

namespace platform {

bool IsExternallyOpenableUrl(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  // Schemes ignore case, so "HTTPS:" is accepted too.
  for (char c : url.substr(0, colon))
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "market")
    return false;
  if (colon + 1 == url.size()) return false;
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Blanks, control characters and DEL are refused; bytes from 0x80 up pass.
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool LaunchWithXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error comes back as the return value, so `rc` is read instead of errno.
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("Open URL: cannot start xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  // Reaping on a detached thread keeps the game loop free of waitpid and leaves
  // the process-wide SIGCHLD disposition alone.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True means that the opener started, not that it opened the link.
  return true;
}

}  // namespace platform

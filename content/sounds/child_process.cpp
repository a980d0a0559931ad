/*
 * Finds a tool on PATH and runs it to its end, blocking the caller meanwhile. FindProgram()
 * returns the full path that RunProgram() needs as args[0], because the spawn call used here does
 * no PATH search. Nothing is kept between calls, and failures come back as a result, not as an
 * exception of this code.
 */
#include "content/sounds/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace content {

std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest(path);
  while (true) {
    const size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // An empty entry is skipped, so the current folder is not searched on its account.
    if (!dir.empty()) {
      const std::string candidate = std::string(dir) + "/" + name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

bool RunProgram(std::vector<std::string> args, const std::vector<std::string>& replace,
                std::string* why) {
  if (args.empty()) {
    if (why) *why = "no program";
    return false;
  }
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string_view entry(*e);
    bool replaced = false;
    for (const std::string& r : replace) {
      // The prefix includes the '=', so "PATH=" does not match "PATHEXT=...". Each entry must
      // contain one, because an empty prefix matches every variable.
      const std::string_view name = std::string_view(r).substr(0, r.find('=') + 1);
      replaced = replaced || entry.starts_with(name);
    }
    if (!replaced) env.emplace_back(entry);
  }
  env.insert(env.end(), replace.begin(), replace.end());

  // These pointers refer to the strings in `args` and `env`, so neither vector may change before
  // the spawn.
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Standard error is not redirected, so the child's error messages still reach the caller's.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started =
      posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, hence strerror(started) and not errno.
  if (started != 0) {
    if (why) *why = "cannot start " + args[0] + ": " + std::strerror(started);
    return false;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait; it is then repeated, so the child is still reaped.
    if (errno != EINTR) {
      if (why) *why = std::string("waitpid: ") + std::strerror(errno);
      return false;
    }
  }
  // Death by a signal counts as failure too. The message holds the raw wait status, so on Linux
  // exit code 1 reads as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (why) *why = args[0] + " failed with status " + std::to_string(status);
    return false;
  }
  return true;
}

}  // namespace content

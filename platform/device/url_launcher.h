// Opening addresses outside the game.
//
// Only web, mail and store addresses leave the process, and only through
// `xdg-open` started with an argument vector (never a shell), so an address
// can neither run commands nor pass itself off as an option.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True for http, https, mailto and market addresses (scheme case-insensitive)
// with no blank or control character.
bool IsExternallyOpenableUrl(std::string_view url);

// Starts `xdg-open url` without waiting for it; the child is reaped in the
// background. False (and a warning line) when it cannot be started.
bool LaunchWithXdgOpen(const std::string& url);

}  // namespace platform

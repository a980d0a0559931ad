// The "ServiceMessage" object template: one line of text on a dark rounded
// strip (download progress while a scene loads). It takes no taps.
#pragma once

namespace platform {
class GameObject;
}

namespace content {

inline constexpr const char* kServiceMessageTemplate = "ServiceMessage";

void BuildServiceMessage(platform::GameObject& root);
void RegisterServiceMessage();

}  // namespace content

// The SDL2 window's events, turned into the device's state and input
// (implements DeviceBackend for the desktop window).
//
//   mouse (left button) and touch  -> Input pointers: the mouse is pointer 0,
//                                     touch fingers 1 and up; y is flipped to
//                                     the bottom-left origin
//   keys, typed text               -> Input keys (Escape and the Android back
//                                     key are the back key) and inputString
//   window resized                 -> Device screen size (the safe-area insets
//                                     set by the device are kept)
//   focus lost / gained            -> application focus; held pointers cancel
//   minimised / restored           -> application pause
//   close (quit event)             -> Device::Quit(), the quit path that ends
//                                     the loop and saves the preferences
//
// Mouse events SDL synthesises from touches are ignored (the touch itself is
// the pointer). Construct after the device's Reset (the boot); the
// constructor installs itself as the device back end and the destructor
// removes it. Main thread only. Needs SDL's event subsystem, which the
// window renderer starts; without a window, `Translate` still works on
// events given to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/device_backend.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

class SdlWindowEvents final : public DeviceBackend {
 public:
  // `window` may be null (events are translated all the same); its size is
  // read at resizes.
  explicit SdlWindowEvents(SDL_Window* window = nullptr);
  ~SdlWindowEvents() override;
  SdlWindowEvents(const SdlWindowEvents&) = delete;
  SdlWindowEvents& operator=(const SdlWindowEvents&) = delete;

  // Drains SDL's queue through Translate; returns how many events it read.
  int Pump();
  void Translate(const SDL_Event& event);

  void SleepTimeoutChanged(int timeout) override;
  void ClipboardChanged(const std::string& text) override;

 private:
  // The pointer id of a finger; a new finger takes the lowest free id.
  int PointerOf(int64_t finger, bool create);
  void ReleaseFinger(int64_t finger);
  void CancelPointers();
  // Window coordinates (top-left origin) to screen pixels (bottom-left).
  float PixelScale() const;

  SDL_Window* window_;
  bool mouse_down_ = false;
  std::vector<int64_t> fingers_;  // slot + 1 is the pointer id; -1 marks a free slot
};

}  // namespace platform

/*
 * Carries SDL events into the device, input and audio systems, and carries device requests back to
 * SDL. `Pump` empties the queue and hands each event to `Translate`, which converts positions and
 * key codes before injecting them. Finger slots and the mouse flag remember which pointers are
 * held between events, so that losing focus can cancel them. In the other direction, the device
 * calls the two override methods when its sleep timeout or clipboard changes.
 */
#include "platform/device/sdl_window_events.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/key_code.h"
#include "platform/log/log.h"

namespace platform {
namespace {

KeyCode MapKey(SDL_Keycode k) {
  // Both sides number letters consecutively, so the offset carries over: SDLK_c is 2 past SDLK_a,
  // and 97 + 2 = 99 is `KeyCode::C`. Digits and F1 to F12 work the same way.
  if (k >= SDLK_a && k <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      // `Translate` drops keys that map to None, so keys not listed here never reach the input
      // system.
      return KeyCode::None;
  }
}

}  // namespace

SdlWindowEvents::SdlWindowEvents(SDL_Window* window) : window_(window) {
  Device::SetBackend(this);
}

SdlWindowEvents::~SdlWindowEvents() {
  // If another back end has been installed since, it is left in place.
  if (Device::backend() == this) Device::SetBackend(nullptr);
}

// The count includes events that `Translate` ignores.
int SdlWindowEvents::Pump() {
  int n = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    Translate(e);
    ++n;
  }
  return n;
}

// Screen pixels per window unit, which differ on high-density displays: a window 800 units wide
// with 1600 pixels gives 2. The ratio is taken from the width and used for both axes. Without a
// window or a usable size it is 1.
float SdlWindowEvents::PixelScale() const {
  if (!window_) return 1;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  return w > 0 && pw > 0 ? static_cast<float>(pw) / w : 1;
}

// With slots {-1, 7}, finger 7 is pointer 2 and a new finger 9 takes slot 0, becoming pointer 1.
// Slots are never erased, because that would renumber the fingers still held. An unknown finger
// gives -1 unless `create` is set.
int SdlWindowEvents::PointerOf(int64_t finger, bool create) {
  auto it = std::find(fingers_.begin(), fingers_.end(), finger);
  if (it != fingers_.end()) return static_cast<int>(it - fingers_.begin()) + 1;
  if (!create) return -1;
  it = std::find(fingers_.begin(), fingers_.end(), -1);
  if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), finger);
  *it = finger;
  return static_cast<int>(it - fingers_.begin()) + 1;
}

void SdlWindowEvents::ReleaseFinger(int64_t finger) {
  auto it = std::find(fingers_.begin(), fingers_.end(), finger);
  if (it != fingers_.end()) *it = -1;
}

void SdlWindowEvents::CancelPointers() {
  if (mouse_down_) Input::InjectPointerCancel(0);
  mouse_down_ = false;
  for (size_t i = 0; i < fingers_.size(); ++i) {
    // Freeing the slot means that later motion or lift events from this finger find no pointer and
    // are dropped, so a cancelled touch doesn't also end as a tap.
    if (fingers_[i] != -1) Input::InjectPointerCancel(static_cast<int>(i) + 1);
    fingers_[i] = -1;
  }
}

void SdlWindowEvents::Translate(const SDL_Event& e) {
  const float height = static_cast<float>(Device::screenHeight());
  // SDL measures y down from the top. At scale 2 and a screen height of 1920, a mouse y of 100
  // becomes 1920 - 200 = 1720.
  auto mouse_at = [&](int x, int y) {
    float k = PixelScale();
    return Vec2{x * k, height - y * k};
  };
  // SDL reports touches as fractions of the window, so they are multiplied by the screen size and
  // need no pixel scale: y 0.25 at height 1920 gives 1440.
  auto finger_at = [&](float x, float y) {
    return Vec2{x * Device::screenWidth(), height - y * height};
  };
  switch (e.type) {
    case SDL_QUIT:
      Device::Quit();
      break;
    // Output devices only; the game records nothing.
    case SDL_AUDIODEVICEADDED:
      if (!e.adevice.iscapture) AudioSystem::DeviceAdded();
      break;
    case SDL_AUDIODEVICEREMOVED:
      // For a removal, `which` is the id of the opened device; for an addition SDL puts a device
      // index there, which isn't passed on.
      if (!e.adevice.iscapture) AudioSystem::DeviceRemoved(e.adevice.which);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = true;
      Input::InjectPointerDown(0, mouse_at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = false;
      Input::InjectPointerUp(0, mouse_at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Moves are forwarded whether or not the button is held.
      Input::InjectPointerMove(0, mouse_at(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      Input::InjectPointerDown(PointerOf(e.tfinger.fingerId, true),
                               finger_at(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // Only a finger-down creates a pointer, so motion from a finger without a slot is skipped.
      if (int id = PointerOf(e.tfinger.fingerId, false); id > 0)
        Input::InjectPointerMove(id, finger_at(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (int id = PointerOf(e.tfinger.fingerId, false); id > 0) {
        Input::InjectPointerUp(id, finger_at(e.tfinger.x, e.tfinger.y));
        // Once freed, this pointer id can go to the next finger that touches.
        ReleaseFinger(e.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so holding a key counts as one press.
      if (e.key.repeat) break;
      if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None)
        Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
          int w = e.window.data1, h = e.window.data2;
          // The event carries window units, so they are replaced by the pixel size; without a
          // window the event's own numbers stand.
          if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
          Device::SetScreenSize(w, h);
          break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Device::SetApplicationFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The cancels go in before the focus change, so held pointers have ended by the time the
          // device is told.
          CancelPointers();
          Device::SetApplicationFocused(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          Device::SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          Device::SetApplicationPaused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          Device::Quit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void SdlWindowEvents::SleepTimeoutChanged(int timeout) {
  // Any other timeout leaves blanking to the desktop's own settings; the number itself isn't used.
  if (timeout == Device::kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlWindowEvents::ClipboardChanged(const std::string& text) {
  // A failure is only logged, so the device isn't told that the system clipboard kept its old
  // text.
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning(std::string("Clipboard not set: ") + SDL_GetError());
}

}  // namespace platform

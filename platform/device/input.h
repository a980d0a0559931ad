// Keys and pointers, as seen by one frame.
//
// Events are injected (by the window back end, or by tests) at any time and
// queue; the engine calls `Input::BeginFrame()` first thing each frame, which
// applies them. Each key and each pointer changes state at most once per
// frame, and the rest of its events wait for the following frames in order,
// so a press and release that both arrive between two frames still give one
// frame where the key went down (or the pointer Began) and a later one where
// it went up (Ended). Consecutive moves of a pointer within a frame merge
// into one Moved (their deltas add up); a move right after a Began waits.
//
// There is one pointer model for mouse and touch: the window back end injects
// the left mouse button as a pointer, and touches are pointers. The mouse
// button 0 follows the primary pointer, the one that went down while no other
// pointer was down; `mousePosition` follows it too, and, while no pointer is
// down, the moves of any pointer that is up (hovering). Only button 0 exists.
//
// Positions are screen pixels with the origin at the bottom left; the back end
// flips the window's top-left coordinates.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/device/key_code.h"

namespace platform {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

std::string_view ToString(PointerPhase phase);

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 deltaPosition;  // since the previous frame
  PointerPhase phase = PointerPhase::Began;
};

class Input {
 public:
  // Applies the queued events. Touches that ended or were cancelled in the
  // previous frame are dropped first; the others become Stationary.
  static void BeginFrame();
  // Forgets all state and every queued event (`Device::Reset` calls it).
  static void Reset();

  // Keys.
  static bool GetKey(KeyCode code);      // held
  static bool GetKeyDown(KeyCode code);  // went down this frame
  static bool GetKeyUp(KeyCode code);    // went up this frame
  // Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();

  // Pointers: the active ones in the order they went down, including those
  // that ended this frame.
  static int touchCount();
  // Throws std::out_of_range outside 0 .. touchCount() - 1. References into
  // the touches stay valid until the next BeginFrame.
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();
  // The changes of this frame in the order they were applied: every touch that
  // Began, Moved, Ended or was Canceled (Stationary ones are left out).
  static const std::vector<Touch>& pointerEvents();

  static Vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Injection. Redundant events (a key down while held, a pointer up that is
  // not down, a move to where the pointer already is) are dropped.
  static void InjectKey(KeyCode code, bool down);
  static void InjectText(std::string_view utf8);
  static void InjectPointerDown(int id, Vec2 position);
  static void InjectPointerMove(int id, Vec2 position);
  static void InjectPointerUp(int id, Vec2 position);
  // The pointer stops without a release (focus lost, gesture taken by the system).
  static void InjectPointerCancel(int id);
  // Events still waiting for a later frame.
  static bool HasPendingEvents();
};

}  // namespace platform

/*
 * Turns queued key, text and pointer events into a per-frame snapshot that the getters read. The
 * Inject calls only append to queues in one shared State; their effect shows after BeginFrame.
 * That call clears last frame's edges, applies keys, ages the touches and then applies pointers,
 * and an event that cannot be applied yet stays queued in order. A pointer that gets Down, Move
 * and Up between two frames therefore shows Began, Moved and Ended in three successive frames.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>

namespace platform {
namespace {

struct KeyEvent {
  KeyCode code;
  bool down;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerInput {
  int id;
  PointerAction action;
  Vec2 position;
};

// The queues hold what was injected, the rest is the current frame's answer. `primary` is the id
// of the pointer that drives mouse button 0, and `mouse_down` is true exactly while it is set.
struct State {
  std::deque<KeyEvent> key_queue;
  std::deque<PointerInput> pointer_queue;
  std::string text_queue;

  std::set<int> held;
  std::set<int> went_down;
  std::set<int> went_up;
  std::string input_string;

  std::vector<Touch> touches;
  std::vector<Touch> pointer_events;
  std::optional<int> primary;
  Vec2 mouse_position;
  bool mouse_down = false;
  bool mouse_went_down = false;
  bool mouse_went_up = false;
};

State& state() {
  static State s;
  return s;
}

// The result points into `s.touches`, so it is good only until that vector grows or is erased
// from. Ids are unique there, because a Down for an id still listed is dropped or has to wait.
Touch* FindTouch(State& s, int id) {
  for (Touch& t : s.touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

void ApplyKeys(State& s) {
  // Most frames have no key event: skip building the frame's sets and queue.
  if (s.key_queue.empty()) return;
  // A key is frozen for the rest of the frame once it changed or once one of
  // its events had to wait: later events must not overtake the waiting one.
  std::set<int> frozen;
  std::deque<KeyEvent> waiting;
  for (const KeyEvent& ev : s.key_queue) {
    int code = static_cast<int>(ev.code);
    if (frozen.contains(code)) {
      waiting.push_back(ev);
      continue;
    }
    bool held = s.held.contains(code);
    // A repeat does not freeze the key: with the key held, a queued down then up drops the down
    // and applies the up in this same frame.
    if (ev.down == held) continue;
    if (ev.down) {
      s.held.insert(code);
      s.went_down.insert(code);
    } else {
      s.held.erase(code);
      s.went_up.insert(code);
    }
    frozen.insert(code);
  }
  s.key_queue = std::move(waiting);
}

// Stores a copy under the pointer's id; a merged move overwrites its entry in place and so keeps
// the slot of the first change.
void RecordEvent(State& s, const Touch& t) {
  for (Touch& e : s.pointer_events) {
    if (e.fingerId == t.fingerId) {
      e = t;  // merged moves: one entry per pointer and frame
      return;
    }
  }
  s.pointer_events.push_back(t);
}

// Applies one event; false when it has to wait for the next frame.
bool ApplyPointer(State& s, const PointerInput& ev, std::set<int>& changed) {
  Touch* t = FindTouch(s, ev.id);
  bool active =
      t != nullptr && t->phase != PointerPhase::Ended && t->phase != PointerPhase::Canceled;
  bool has_changed = changed.contains(ev.id);
  switch (ev.action) {
    case PointerAction::Down: {
      if (active) return true;                        // already down: dropped
      // An ended touch stays listed until the next BeginFrame, so adding its id now would list it
      // twice.
      if (t != nullptr || has_changed) return false;  // ended this frame
      // A primary is chosen only when a pointer goes down with none active. If finger 1 is primary
      // and lifts while finger 2 stays down, finger 2 is not promoted, and a finger 3 landing then
      // is not primary either.
      if (!s.primary && std::none_of(s.touches.begin(), s.touches.end(), [](const Touch& x) {
            return x.phase != PointerPhase::Ended && x.phase != PointerPhase::Canceled;
          })) {
        s.primary = ev.id;
        s.mouse_down = true;
        s.mouse_went_down = true;
        s.mouse_position = ev.position;
      }
      s.touches.push_back({ev.id, ev.position, {}, PointerPhase::Began});
      RecordEvent(s, s.touches.back());
      changed.insert(ev.id);
      return true;
    }
    case PointerAction::Move: {
      if (!active) {
        if (t == nullptr && !has_changed && !s.primary) s.mouse_position = ev.position;  // hover
        return t == nullptr && !has_changed;
      }
      if (ev.position == t->position) return true;
      // Began has to stay visible for its frame, so a move behind it waits, while a move behind a
      // Moved merges. From (10,10), moves to (14,10) and (15,12) add (4,0) and (1,2), giving a
      // delta of (5,2).
      if (has_changed && t->phase != PointerPhase::Moved) return false;
      t->deltaPosition += ev.position - t->position;
      t->position = ev.position;
      t->phase = PointerPhase::Moved;
      if (s.primary == ev.id) s.mouse_position = ev.position;
      RecordEvent(s, *t);
      changed.insert(ev.id);
      return true;
    }
    case PointerAction::Up:
    case PointerAction::Cancel: {
      if (!active) return !has_changed;  // not down: dropped (unless its down is still waiting)
      // A touch carries one phase per frame, so the end waits behind this frame's Began or Moved.
      if (has_changed) return false;
      if (ev.action == PointerAction::Up) {
        t->deltaPosition = ev.position - t->position;
        t->position = ev.position;
        t->phase = PointerPhase::Ended;
      } else {
        t->deltaPosition = {};
        t->phase = PointerPhase::Canceled;
      }
      if (s.primary == ev.id) {
        s.primary.reset();
        s.mouse_down = false;
        s.mouse_went_up = true;
        // Taken from the touch, not the event, because a Cancel is queued without a real position.
        s.mouse_position = t->position;
      }
      RecordEvent(s, *t);
      changed.insert(ev.id);
      return true;
    }
  }
  return true;
}

void ApplyPointers(State& s) {
  if (s.pointer_queue.empty()) return;
  std::set<int> changed;
  std::set<int> frozen;
  std::deque<PointerInput> waiting;
  for (const PointerInput& ev : s.pointer_queue) {
    // The frozen test comes first, so an event behind a waiting one is not even tried; other
    // pointers carry on.
    if (frozen.contains(ev.id) || !ApplyPointer(s, ev, changed)) {
      frozen.insert(ev.id);
      waiting.push_back(ev);
    }
  }
  s.pointer_queue = std::move(waiting);
}

}  // namespace

std::string_view ToString(PointerPhase phase) {
  switch (phase) {
    case PointerPhase::Began:
      return "Began";
    case PointerPhase::Moved:
      return "Moved";
    case PointerPhase::Stationary:
      return "Stationary";
    case PointerPhase::Ended:
      return "Ended";
    case PointerPhase::Canceled:
      return "Canceled";
  }
  // Reached only by a value outside the enumerators.
  return "Stationary";
}

void Input::BeginFrame() {
  State& s = state();
  s.went_down.clear();
  s.went_up.clear();
  s.input_string = std::move(s.text_queue);
  // A moved-from string has unspecified contents, so it is emptied before new text is appended.
  s.text_queue.clear();
  ApplyKeys(s);

  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == PointerPhase::Ended || t.phase == PointerPhase::Canceled;
  });
  // Has to run before ApplyPointers: a Move adds to `deltaPosition` and checks `phase`, so
  // leftovers would mix last frame's motion into this one.
  for (Touch& t : s.touches) {
    t.phase = PointerPhase::Stationary;
    t.deltaPosition = {};
  }
  s.pointer_events.clear();
  s.mouse_went_down = false;
  s.mouse_went_up = false;
  ApplyPointers(s);
}

void Input::Reset() {
  state() = State{};
}

bool Input::GetKey(KeyCode code) {
  return state().held.contains(static_cast<int>(code));
}
bool Input::GetKeyDown(KeyCode code) {
  return state().went_down.contains(static_cast<int>(code));
}
bool Input::GetKeyUp(KeyCode code) {
  return state().went_up.contains(static_cast<int>(code));
}
const std::string& Input::inputString() {
  return state().input_string;
}

int Input::touchCount() {
  return static_cast<int>(state().touches.size());
}

const Touch& Input::GetTouch(int index) {
  const auto& touches = state().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw std::out_of_range("touch index " + std::to_string(index) + " out of range (touchCount " +
                            std::to_string(touches.size()) + ")");
  }
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
  return state().touches;
}
const std::vector<Touch>& Input::pointerEvents() {
  return state().pointer_events;
}

Vec2 Input::mousePosition() {
  return state().mouse_position;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && state().mouse_down;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && state().mouse_went_down;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && state().mouse_went_up;
}

void Input::InjectKey(KeyCode code, bool down) {
  state().key_queue.push_back({code, down});
}
void Input::InjectText(std::string_view utf8) {
  state().text_queue += utf8;
}
void Input::InjectPointerDown(int id, Vec2 position) {
  state().pointer_queue.push_back({id, PointerAction::Down, position});
}
void Input::InjectPointerMove(int id, Vec2 position) {
  state().pointer_queue.push_back({id, PointerAction::Move, position});
}
void Input::InjectPointerUp(int id, Vec2 position) {
  state().pointer_queue.push_back({id, PointerAction::Up, position});
}
void Input::InjectPointerCancel(int id) {
  state().pointer_queue.push_back({id, PointerAction::Cancel, {}});
}

// Right after BeginFrame, true means a key or pointer event was held back, since text is taken
// whole.
bool Input::HasPendingEvents() {
  const State& s = state();
  return !s.key_queue.empty() || !s.pointer_queue.empty() || !s.text_queue.empty();
}

}  // namespace platform

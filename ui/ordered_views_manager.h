// Views competing for the top of the screen.
//
// UI framework, folder face (ui/):
// - `OrderedViewsManager` (this header): one list of registered views sorted
//   by order; only the views of the highest order are visible, and none while
//   a full-screen advertisement is visible. `IOrderedView` (i_ordered_view.h).
// - `OrderedSceneObject`: a scene object that registers itself when enabled.
// - `DialoguePanel` with `PausePanel` and `SettingsPanel`; `QuitMenu`.
// - Input components: `PointerClickBase`, `PointerClickHandler`,
//   `ButtonClickHandler`, `ToggleButton`, `PauseButton`,
//   `PauseToggleButton`, `CanvasBlocker`; the sound settings `AudioToggle`.
// - Service windows (`WarningPanel`) and the layout and screen helpers.
// The game's scene buttons (`GoToSceneButton`, `SwitchBackToScene`) live in
// game/, as they name scenes by the game's `Scenes`.
// Depends on core/, scenes/ (the advertising seam, the loader), audio/ and
// the platform's UI toolkit. Main thread only.
//
// Ownership: the manager owns its nodes, never the views. A node keeps a
// Ref to its view; a view destroyed without RemoveView is dropped, with a
// warning, by the next walk that meets it.
//
// Re-entrancy: a view's OnVisibilityChanged may add or remove views (a panel
// closing itself, an object whose children unregister when it is
// deactivated). Every structural change bumps a version; a refresh that sees
// the version move under a callback starts its walk again from the top, so
// it never follows a node that was unlinked. Views whose stored visibility
// already matches are not told again, so a restart repeats no calls.
#pragma once

#include <cstdint>
#include <string>

#include "platform/object/ref.h"
#include "ui/i_ordered_view.h"

namespace Kelto {

struct ViewNode {
  ViewNode* high = nullptr;
  int32_t order = 0;
  ViewNode* low = nullptr;
  platform::Ref<IOrderedView> weakVal;
  // The last visibility told to the view.
  bool visible = false;
};

class OrderedViewsManager {
 public:
  static inline ViewNode* topNode = nullptr;
  static inline bool global_visible = true;

  // Registers `view` with `order` (0: one above the current top, 1 for the
  // first view), or moves it to a new order. Errors for a missing view.
  static void AddView(platform::Ref<IOrderedView> view, int32_t order);
  static void RemoveView(platform::Ref<IOrderedView> view);
  // Global visibility; a change refreshes every view.
  static void SetVisibility(bool visible);
  // Full mode (`simple` false): drops dead views and failing views, restarts
  // when the top group may have changed. Simple mode: one walk that tells
  // live views their visibility and changes nothing in the list.
  static void Refresh(bool simple);
  static bool IsVisibilityAny();
  // Top order + 1 (held at the largest int32), or 1 when empty.
  static int32_t GetNextOrder();
  static ViewNode* lowestNode();
  // Whether `view` is registered (dead nodes are not counted).
  static bool Contains(const platform::Ref<IOrderedView>& view);

  // The warning for a node whose view died before it was removed.
  static std::string DeadViewWarning(int32_t order);

  // Drops every node without telling any view, forgets the advertising
  // subscription, global visibility back on (fresh runs in tests).
  static void Reset();

 private:
  // Subscribes to the full-screen advertisement event on first use (and again
  // after the advertising seam was reset), taking its current value.
  static void EnsureSubscribed();
  static void InsertAbove(ViewNode* node, ViewNode* above);
  static void Unlink(ViewNode* node);
  // Removes the node of a view that died; true when it was the top.
  static bool DropDead(ViewNode* node);
  static void RemoveNodeOf(const platform::Ref<IOrderedView>& view);
  static void RefreshFull();
  static void RefreshSimple();

  static inline uint64_t version_ = 0;
};

}  // namespace Kelto

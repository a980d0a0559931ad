// The UI canvas toolkit, headless model (drawing is the render back end's).
//
// A canvas is the root of a tree of UI objects: every object carries a
// `RectTransform` laid out inside its parent's rectangle, and the root
// canvas's rectangle is the screen (`Device::screenWidth/Height`) divided by
// its scale factor (`CanvasScaler`). World space of a screen-space canvas is
// screen pixels, origin bottom-left, so UI geometry and pointer positions
// compare directly.
//
// Folder contents:
//   rect_transform   anchors, pivot, anchored position, size; world corners
//   canvas           screen-space overlay canvases, sorting, draw order
//   canvas_scaler    constant pixel size / scale with screen size
//   canvas_group     alpha, interactable, blocksRaycasts down a subtree
//   graphic, image, text                 what is drawn and what is hit
//   selectable, button, toggle, toggle_group, slider, scroll_rect, input_field
//   layout_group, grid_layout_group, layout_element, content_size_fitter,
//   layout_utility, ui_layout            automatic layout, resolved per frame
//   event_system, pointer_event_data, event_handlers   pointer dispatch
// Depends on platform/object, platform/loop and platform/device (screen,
// pointers, keys).
//
// Only the screen-space overlay mode exists; other render modes log one
// warning and behave as overlays.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class CanvasScaler;
class Graphic;
class RectTransform;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode() const { return render_mode_; }
  void renderMode(RenderMode mode);
  int sortingOrder() const { return sorting_order_; }
  void sortingOrder(int order);
  // A nested canvas sorts on its own only with overrideSorting.
  bool overrideSorting() const { return override_sorting_; }
  void overrideSorting(bool value);

  // No enabled canvas above this one.
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // The sorting order its graphics draw and hit with.
  int effectiveSortingOrder() const;

  // Canvas units to pixels: the root's scaler when it has one, else the
  // value set here (default 1). Nested canvases use their root's.
  float scaleFactor() const;
  void scaleFactor(float value);
  Vec2 screenSize() const;
  Rect pixelRect() const;
  // The root rectangle's size in canvas units: screen / scaleFactor.
  Vec2 canvasSize() const;

  // Enabled canvases, in the order they were enabled.
  static const std::vector<Canvas*>& active() { return active_; }

  struct DrawEntry {
    Graphic* graphic;
    Canvas* canvas;  // the canvas whose sorting applies
    int sortingOrder;
    // The raycaster of the graphic's own canvas is live (or there is none)
    // and the canvas groups above let raycasts through.
    bool raycastable;
  };
  // Every active graphic under an active root canvas, back to front: by
  // sorting order, then by sorting canvas (enable order of roots, nested
  // override canvases after their parent's), then in hierarchy order (a later
  // sibling draws over an earlier one, children over their parent).
  static std::vector<DrawEntry> CollectGraphics();
  // The same list, kept between calls: collected anew only after
  // `GraphicsChanged()` or when the canvas trees (or the objects above their
  // roots) are no longer the objects, order and activity they were. The
  // reference holds until the next call; the pointers in it until the tree
  // changes, so nothing that changes the tree may run while it is walked.
  static const std::vector<DrawEntry>& DrawList();
  // What the kept list cannot see by looking at the tree: a graphic, canvas,
  // canvas group or raycaster enabled, disabled or destroyed, a sorting or a
  // raycast switch set. Their own hooks and setters call it.
  static void GraphicsChanged();

  ~Canvas() override;
  void OnEnable() final;
  void OnDisable() final;
  // Root canvases resolve their layout once per frame, when something it
  // reads has changed since their last pass.
  void LateUpdate() override;

 private:
  // What the last pass saw. While all of it holds, a new pass would change
  // nothing. The stamp of the layout is taken before the pass: what the pass
  // changes itself (a fitter reading a group it sized) is laid out again on
  // the next frame, as the pass converges.
  struct LaidOut {
    bool valid = false;
    uint64_t layout = 0;
    uint64_t hierarchy = 0;
    int screen_width = 0, screen_height = 0;
    // The root's Transform as its sync left it: the pass pins it to the screen.
    Vec3 position, scale, euler;
    // The children layout groups placed, and where: a direct write of their
    // Transform is undone by the next pass.
    std::vector<Ref<RectTransform>> placed;
    std::vector<Vec2> placed_at;
  };
  bool LayoutHolds() const;
  LaidOut laid_out_;
  // Objects of this tree whose anchored position alone changed since the
  // pass (see RectTransform::anchoredPosition): synced without a pass.
  std::vector<Ref<RectTransform>> moved_;
  friend class RectTransform;

  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  float scale_factor_ = 1;
  // The scaler on this object, kept once found: every layout read that
  // reaches the root asks for the scale factor.
  mutable Ref<CanvasScaler> scaler_;
  // Registry of enabled canvases; maintained by OnEnable/OnDisable only.
  static inline std::vector<Canvas*> active_;
  // A plain flag, not part of the kept list: canvases and graphics freed
  // during static destruction still set it.
  static inline bool graphics_changed_ = true;
};

// Marks a canvas as hit by the event system; a canvas whose raycaster is
// disabled takes no pointer events. A canvas without one is hit too.
class GraphicRaycaster : public Component {
 public:
  void OnEnable() final { Canvas::GraphicsChanged(); }
  void OnDisable() final { Canvas::GraphicsChanged(); }
  // A disabled raycaster counts while it is the object's first one: its
  // removal changes the answer without an OnDisable.
  void OnDestroy() final { Canvas::GraphicsChanged(); }
};

}  // namespace platform

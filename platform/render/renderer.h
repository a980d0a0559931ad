// platform/render: cameras, sprites and their renderers, animator state
// machines, particle systems, and the interface of the drawing back ends.
//
// Everything here is data with behaviour and runs headless: sizes, bounds,
// sorting, animation states and particles advance with frame time whether or
// not anything is drawn. Drawing is a back end behind `IRenderer`:
//   NullRenderer   headless: asks for nothing, so no draw list is ever built
//   SDL2 renderer  the window (its own files; the only ones that include SDL)
// The `RenderSystem` calls the back end once per frame in FramePhase::Render.
//
// Depends on platform/object, platform/loop, platform/log.
#pragma once

#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class Camera;

// What the back end gets each frame.
struct RenderFrame {
  std::vector<const Camera*> cameras;  // active and enabled, by increasing depth
  const DrawList* drawList;            // null when the back end did not ask for it
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Whether the back end draws this frame; false skips building the draw list.
  virtual bool wantsDrawList() const = 0;
  virtual void Render(const RenderFrame& frame) = 0;
};

// The headless back end: draws nothing and costs nothing.
class NullRenderer final : public IRenderer {
 public:
  bool wantsDrawList() const override { return false; }
  void Render(const RenderFrame&) override {}
};

}  // namespace platform

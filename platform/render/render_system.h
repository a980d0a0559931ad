// Calls the drawing back end once per frame, in FramePhase::Render.
//
// One live instance (`Get()`); its constructor registers with the current
// engine, the destructor removes the handler. Without a back end of its own
// it uses a NullRenderer. The back end is not owned: it must outlive its use
// here (or be replaced first).
#pragma once

#include "platform/loop/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace platform {

class RenderSystem {
 public:
  explicit RenderSystem(IRenderer* renderer = nullptr);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  static RenderSystem& Get();
  static RenderSystem* Current() { return current_; }

  IRenderer& renderer() const { return *renderer_; }
  // nullptr: back to the null back end.
  void renderer(IRenderer* r) { renderer_ = r ? r : &null_; }
  // The list of the last frame that was drawn (empty headless).
  const DrawList& drawList() const { return list_; }

  // One render pass; the frame handler calls it.
  void RenderNow();

 private:
  static inline RenderSystem* current_ = nullptr;
  NullRenderer null_;
  IRenderer* renderer_;
  DrawList list_;
  Engine* engine_;
  Engine::HandlerId handler_;
};

}  // namespace platform

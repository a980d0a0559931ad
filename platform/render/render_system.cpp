/*
 * Hooks a handler into the engine's render phase that gathers the cameras, orders them, rebuilds
 * the draw list and hands both to the back end.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/render/camera.h"

namespace platform {

RenderSystem::RenderSystem(IRenderer* renderer)
    : renderer_(renderer ? renderer : &null_), engine_(&Engine::Get()) {
  assert(!current_ && "one render system at a time");
  current_ = this;
  handler_ = engine_->AddHandler(FramePhase::Render, [this] { RenderNow(); });
}

RenderSystem::~RenderSystem() {
  // The engine may already be gone when a fixture tears down in the other order.
  if (Engine::Current() == engine_) engine_->RemoveHandler(handler_);
  // Another instance may hold the pointer, and then it must stay set.
  if (current_ == this) current_ = nullptr;
}

RenderSystem& RenderSystem::Get() {
  if (!current_) throw std::logic_error("no render system");
  return *current_;
}

void RenderSystem::RenderNow() {
  if (!renderer_->wantsDrawList()) return;
  RenderFrame frame;
  for (Camera* c : Camera::allCameras()) frame.cameras.push_back(c);
  // Stable, so cameras of equal depth keep their allCameras order: depths 2, 0, 2 become 0, first
  // 2, second 2.
  std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  list_.Build();
  // Points at the member, so drawList() can still read it after the frame is gone.
  frame.drawList = &list_;
  renderer_->Render(frame);
}

}  // namespace platform

// The SDL2 drawing back end (implements IRenderer).
//
// Each frame, back to front: the main camera's background colour; the draw
// list (sprites by sorting layer and order, with colour, alpha, flips,
// rotation and scale) through the main camera, which is also the camera the
// touch system uses, so what is seen is what is touched; the particles of
// every playing particle system; then the UI canvases in their draw order
// (images simple, sliced and filled, texts through SDL2_ttf, the state tint of
// controls, canvas-group alpha). Descendants of a scroll view are clipped to
// its viewport.
//
// Targets: a window (hardware renderer when there is one, else SDL's software
// renderer) or an offscreen surface with the software renderer, which needs
// no display at all (screenshots in CI). The drawing surface is expected to be
// the device's screen size: the window events keep `Device` in step with the
// window; the offscreen surface has the size it was made with.
//
// Textures: a sprite's pixels are uploaded on first use and cached by their
// buffer (the cache holds a reference, so an address is never reused while
// cached); entries nobody else holds and that were not drawn for a while are
// freed. After `TakeSpritePixels` new sprites are uploaded as they are made
// and own their texture; it is freed at the frame after the sprite goes. Rendered text lines are
// cached by content and size the same way. Upright quads are drawn as copies with edges on whole
// pixels; a stretched part drawn at the same size two frames running is kept pre-scaled (where the
// renderer draws into textures), so steady UI panels blend unstretched.
//
// Unsupported here, one warning line each: tiled images (drawn sliced), rich
// text colour markup (the visible text is drawn in the text's colour).
//
// Depends on platform/render, platform/ui, platform/device; SDL2, SDL2_ttf
// and SDL2_image (for PNG screenshots) are used only in the .cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

struct SdlRendererOptions {
  enum class Target { Window, Offscreen };
  Target target = Target::Window;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Take the software renderer even where a hardware one exists.
  bool software = false;
  // Hardware renderers wait for the display's refresh.
  bool vsync = true;
  std::string title = "Brumo";
  std::string regular_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class SdlRenderer final : public IRenderer {
 public:
  // Null with a one-line reason in `error` when SDL cannot give the target
  // (no display for a window, no memory for a surface).
  static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options,
                                             std::string* error = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool wantsDrawList() const override { return true; }
  void Render(const RenderFrame& frame) override;

  // The drawing surface in pixels.
  int outputWidth() const;
  int outputHeight() const;
  bool software() const { return software_; }
  const std::string& driverName() const { return driver_name_; }
  // Null for the offscreen target.
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  uint64_t framesRendered() const { return frame_; }
  // Texture cache entries of sprites that keep their pixels, and text lines.
  size_t cachedTextures() const;
  // From now on, sprites made while this renderer lives hand their pixels
  // over as they are made: each becomes a texture at once and the sprite
  // keeps only its handle, so each picture is held once. For the one
  // renderer of a run (a window reads its screenshots back from the screen):
  // such a sprite draws blank on any other renderer. Main thread.
  void TakeSpritePixels();
  // Frees at once what the coming frames would: the textures of sprites
  // gone, those only this renderer still holds, and every prepared copy
  // (remade as their parts are drawn again). A scene change calls it once
  // the old scene's objects are gone, so the new scene is built without the
  // old one's textures. Main thread, between frames.
  void ReleaseUnusedTextures();
  // Prepared copies held now.
  size_t preparedCopies() const;

  // Writes what was last drawn as a PNG; false (with an error line in the
  // log) when reading or writing fails. Reliable for the offscreen target at
  // any time, and for a window right after `Render` (before the next frame).
  bool SaveScreenshot(const std::string& path);
  // Takes the screenshot inside the next Render, before the frame is
  // presented (windows may discard a presented frame). `lastScreenshotOk()`
  // tells the outcome.
  void RequestScreenshot(std::string path);
  bool screenshotPending() const;
  bool lastScreenshotOk() const;

  // The back end's caches and settings (defined in the .cpp).
  struct State;

 private:
  SdlRenderer();
  std::unique_ptr<State> s_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  std::string driver_name_;
  uint64_t frame_ = 0;
};

}  // namespace platform

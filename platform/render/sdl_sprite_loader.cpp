/*
 * Decodes a picture file with SDL2_image into tightly packed RGBA rows, turns them bottom row
 * first and hands them to a new Sprite. Registration wraps that decoder in a lambda which keeps
 * the chosen pixels per unit for every later load.
 */
#include "platform/render/sdl_sprite_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/resources/resources.h"

namespace platform {

SpritePtr LoadSpriteFile(const std::string& file, float pixels_per_unit, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  // ABGR8888 names a packed 32-bit value: on a little-endian machine its bytes lie in memory as R,
  // G, B, A, the order sprites keep.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  const int w = rgba->w, h = rgba->h;
  auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(w) * h * 4);
  const size_t row = static_cast<size_t>(w) * 4;
  // The file's top row first; sprites keep the bottom row first.
  for (int y = 0; y < h; ++y) {
    // Source rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes. With h = 3,
    // file row 0 lands in row 2.
    const auto* src =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy_n(src, row, bytes->data() + static_cast<size_t>(h - 1 - y) * row);
  }
  SDL_FreeSurface(rgba);
  Sprite::Params p;
  p.name = std::filesystem::path(file).stem().string();
  p.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  p.pixelsPerUnit = pixels_per_unit;
  p.pixels = std::move(bytes);
  return Sprite::Make(std::move(p));
}

void RegisterSdlSpriteLoader(float pixels_per_unit) {
  Resources::RegisterLoader<Sprite>(
      {"png", "jpg", "jpeg", "bmp"},
      [pixels_per_unit](const std::string& file) { return LoadSpriteFile(file, pixels_per_unit); });
}

}  // namespace platform

// A decoded picture in memory: RGBA 8-bit pixels, rows bottom to top (as
// sprites keep them), with the filter mode a renderer would sample it with.
// PNG and JPEG are decoded and encoded here (libpng, libjpeg); a texture is
// a plain value and touches no renderer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace Kelto {

enum class TextureFormat { RGBA32 = 4, RGB24 = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  FilterMode filterMode() const { return filter_mode_; }
  void filterMode(FilterMode mode) { filter_mode_ = mode; }
  // RGBA, 4 bytes a pixel whatever the format (RGB24 keeps alpha at 255).
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // (0, 0) is the bottom-left pixel. Outside the texture: clear / ignored.
  platform::Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, platform::Color c);

  // Replaces size and pixels with the decoded PNG or JPEG; false (texture
  // unchanged) when the bytes are neither or are damaged.
  bool LoadImage(std::span<const uint8_t> data);
  std::vector<uint8_t> EncodeToPNG() const;
  // Quality 1..100.
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

 private:
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  FilterMode filter_mode_ = FilterMode::Bilinear;
  std::vector<uint8_t> pixels_;
};

}  // namespace Kelto

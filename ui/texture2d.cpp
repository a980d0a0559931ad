/*
 * Holds an image in memory as four bytes per pixel, bottom row first, and converts it from and to
 * PNG and JPEG. LoadImage recognises the format by its first bytes, decodes into temporary
 * storage, flips the rows and only then replaces the texture's contents. The encoders reverse the
 * row order again, since both libraries work from the top row down. Failures come back as false or
 * an empty vector, and libjpeg's fatal errors are brought there by a jump out of the library.
 */
#include "ui/texture2d.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace Kelto {

namespace {

uint8_t ToByte(float v) {
  // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Values
  // outside 0 to 1 are clamped first.
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool IsPng(std::span<const uint8_t> d) {
  return d.size() >= 8 && png_sig_cmp(d.data(), 0, 8) == 0;
}
bool IsJpeg(std::span<const uint8_t> d) {
  return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8;
}

// Decoders write rows top to bottom; textures keep them bottom to top.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> row(stride);
  // Only half the rows are visited, as each step swaps a pair. With height 5, rows 0 and 4 and
  // rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + stride * static_cast<size_t>(y);
    uint8_t* b = rgba.data() + stride * static_cast<size_t>(height - 1 - y);
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

bool DecodePng(std::span<const uint8_t> data, int* w, int* h, std::vector<uint8_t>* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return false;
  // Setting the format after the header is read makes libpng convert whatever the file holds to
  // 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  // The size comes from the file's header, so it is bounded before the pixel buffer is allocated.
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
    png_image_free(&image);
    return false;
  }
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *w = static_cast<int>(image.width);
  *h = static_cast<int>(image.height);
  *out = std::move(px);
  return true;
}

// JpegFail casts libjpeg's error pointer back to this struct, which works only while mgr is the
// first member.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process. It must not return to the
// library, so it jumps to the setjmp point of the running decode or encode call.
void JpegFail(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(err->jump, 1);
}
void JpegSilent(j_common_ptr, int) {}

// Careful: longjmp skips destructors, so nothing with one lives between
// setjmp and the library calls; the output buffer is filled only after.
bool DecodeJpeg(std::span<const uint8_t> data, int* w, int* h, std::vector<uint8_t>* out) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.emit_message = JpegSilent;
  // Assigned after setjmp and read after a longjmp, so it has to be volatile to keep a defined
  // value. While it is still null, the free in the error branch does nothing.
  unsigned char* volatile rgb = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::free(rgb);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output dimensions are filled in by jpeg_start_decompress, so they are read only after it.
  const unsigned width = info.output_width, height = info.output_height;
  if (width == 0 || height == 0 || width > 16384 || height > 16384) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  rgb = static_cast<unsigned char*>(std::malloc(size_t(width) * height * 3));
  if (!rgb) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // libjpeg advances output_scanline itself as rows are read; it also gives the place of the next
  // row in the tightly packed RGB buffer.
  while (info.output_scanline < height) {
    unsigned char* row = rgb + size_t(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // The library is finished here, so no jump can skip over this vector work any more. JPEG has no
  // alpha, so each pixel is made opaque.
  out->resize(size_t(width) * height * 4);
  for (size_t i = 0; i < size_t(width) * height; ++i) {
    (*out)[i * 4 + 0] = rgb[i * 3 + 0];
    (*out)[i * 4 + 1] = rgb[i * 3 + 1];
    (*out)[i * 4 + 2] = rgb[i * 3 + 2];
    (*out)[i * 4 + 3] = 255;
  }
  std::free(rgb);
  *w = static_cast<int>(width);
  *h = static_cast<int>(height);
  return true;
}

// Top-to-bottom copy of the pixels for the encoders.
std::vector<uint8_t> TopDown(const std::vector<uint8_t>& rgba, int width, int height) {
  std::vector<uint8_t> copy = rgba;
  FlipRows(copy, width, height);
  return copy;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      pixels_(size_t(width_) * size_t(height_) * 4, 0) {
  // RGB24 textures also store four bytes per pixel; their alpha byte is held at 255 here, in
  // SetPixel and in LoadImage.
  if (format_ == TextureFormat::RGB24) {
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
  }
}

platform::Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return platform::Color::Clear();
  // Row 0 is the bottom row. In a texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) *
  // 4 = 36.
  const uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, platform::Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + (size_t(y) * width_ + x) * 4;
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = format_ == TextureFormat::RGB24 ? 255 : ToByte(c.a);
}

bool Texture2D::LoadImage(std::span<const uint8_t> data) {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  bool ok = false;
  if (IsPng(data)) {
    ok = DecodePng(data, &w, &h, &px);
  } else if (IsJpeg(data)) {
    ok = DecodeJpeg(data, &w, &h, &px);
  }
  // Up to this point nothing in the texture has changed, so data that is unrecognised or fails to
  // decode leaves the old image in place.
  if (!ok) return false;
  FlipRows(px, w, h);
  if (format_ == TextureFormat::RGB24) {
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  }
  // The texture takes the size of the loaded image but keeps its own format.
  width_ = w;
  height_ = h;
  pixels_ = std::move(px);
  return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  if (width_ == 0 || height_ == 0) return {};
  const std::vector<uint8_t> rows = TopDown(pixels_, width_, height_);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer this call only reports the size needed; the second call writes the data,
  // and the vector is then set to the length reported.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  if (width_ == 0 || height_ == 0) return {};
  std::vector<uint8_t> rgb(size_t(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y) {
    // Reads the source from its last row upwards and drops alpha, so flipping and repacking take
    // one pass. With height 3, output row 0 comes from stored row 2.
    const uint8_t* src = pixels_.data() + size_t(height_ - 1 - y) * width_ * 4;
    uint8_t* dst = rgb.data() + size_t(y) * width_ * 3;
    for (int x = 0; x < width_; ++x) {
      dst[x * 3 + 0] = src[x * 4 + 0];
      dst[x * 3 + 1] = src[x * 4 + 1];
      dst[x * 3 + 2] = src[x * 4 + 2];
    }
  }
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.emit_message = JpegSilent;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width_);
  info.image_height = static_cast<JDIMENSION>(height_);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // libjpeg's quality scale runs from 1 to 100, so other values are moved to the nearer end.
  jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rgb.data() + size_t(info.next_scanline) * width_ * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // jpeg_mem_dest allocated the buffer and leaves it to the caller, so it is copied and then
  // freed. The size is final only after jpeg_finish_compress.
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace Kelto

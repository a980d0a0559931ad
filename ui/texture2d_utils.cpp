/*
 * Moves pictures between files, encoded bytes, textures and sprites. On loading, the path is
 * checked, the bytes are read whole, and `Create` decodes them into a fresh texture, which
 * `TryLoadSprite` then wraps as a sprite. The out parameters are assigned as the last step, so a
 * failed load leaves the caller's value alone. The icon pair keeps a small cache on disk: one call
 * writes a PNG under an alias, the other reads it back through the same path lookup.
 */
#include "ui/texture2d_utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/catched_exception.h"
#include "core/const_settings.h"
#include "platform/log/log.h"

namespace Kelto {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  // Binary mode matters: on a platform with text translation, line-ending bytes inside a PNG or
  // JPEG would be altered.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return bytes;
}

bool FileExists(const std::string& path) {
  // With an error code the query reports failure as false and does not throw. A directory also
  // counts as no file.
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<Texture2D>& result,
                             TextureFormat format) {
  if (!FileExists(path)) return false;
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadAll(path);
  } catch (const std::exception& e) {
    CatchedException::Log("Read texture", e);
    return false;
  }
  auto texture = Create(bytes, format);
  if (!texture) return false;
  result = std::move(texture);
  return true;
}

std::shared_ptr<Texture2D> Texture2DUtils::Create(std::span<const uint8_t> data,
                                                  TextureFormat format) {
  // The 2 by 2 size is only a starting value, since a successful `LoadImage` replaces both size
  // and pixels.
  auto texture = std::make_shared<Texture2D>(2, 2, format);
  texture->filterMode(FilterMode::Trilinear);
  if (!texture->LoadImage(data)) return nullptr;
  return texture;
}

std::vector<uint8_t> Texture2DUtils::EncodeToPNG(const Texture2D& texture) {
  return texture.EncodeToPNG();
}

std::vector<uint8_t> Texture2DUtils::EncodeToJPG(const Texture2D& texture) {
  return texture.EncodeToJPG();
}

platform::SpritePtr Texture2DUtils::MakeSprite(const Texture2D& texture, std::string name) {
  platform::Sprite::Params p;
  p.name = std::move(name);
  p.rect = {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  p.pivot = {0.5f, 0.5f};
  // This copies the pixel buffer, so later `SetPixel` calls on the texture do not reach the
  // sprite's pixels.
  p.pixels = std::make_shared<const std::vector<uint8_t>>(texture.pixels());
  return platform::Sprite::Make(std::move(p));
}

bool Texture2DUtils::TryLoadSprite(const std::string& path, platform::SpritePtr& result) {
  // Tested before `TryLoad`, so that a file which is simply absent returns quietly and does not
  // enter the error and delete branch below.
  if (!FileExists(path)) return false;
  std::shared_ptr<Texture2D> texture;
  if (!TryLoad(path, texture)) {
    platform::Log::Error("Can't read content at " + path);
    try {
      fs::remove(path);
    } catch (const std::exception& e) {
      CatchedException::Log("Delete corrupted cache", e);
    }
    return false;
  }
  // The sprite is named after the file without folder or extension: "icons/chest.png" gives
  // "chest".
  result = MakeSprite(*texture, fs::path(path).stem().string());
  return true;
}

bool Texture2DUtils::CacheLikeIconFor(const std::string& alias, const Texture2D& icon) {
  try {
    const auto path = ConstSettings::GetStorageIconPath(alias);
    if (!path || path->empty()) return false;
    const std::vector<uint8_t> png = icon.EncodeToPNG();
    // Thrown before the stream is opened with `trunc`, so an icon that cannot be encoded does not
    // wipe a file cached earlier.
    if (png.empty()) throw std::runtime_error("the icon has no pixels to encode");
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + *path);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + *path);
    return true;
  } catch (const std::exception& e) {
    CatchedException::Log("Save Icon.", e);
    return false;
  }
}

bool Texture2DUtils::TryLoadIconFor(const std::string& alias, platform::SpritePtr& result) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  if (!path || path->empty()) return false;
  return TryLoadSprite(*path, result);
}

}  // namespace Kelto

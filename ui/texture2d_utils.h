// Loading and saving pictures from files: textures, sprites made of them and
// the cached icons of the cross-promotion (stored as PNG under the storage
// icon folder of `ConstSettings`). Failures are logged, never thrown.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "ui/texture2d.h"

namespace Kelto {

class Texture2DUtils {
 public:
  // A new texture (trilinear filtering) from the PNG or JPEG file at `path`.
  // False, `result` untouched, when the file is missing, unreadable (logged
  // with the prefix "Read texture") or not a picture it can decode.
  static bool TryLoad(const std::string& path, std::shared_ptr<Texture2D>& result,
                      TextureFormat format = TextureFormat::RGBA32);
  // Decoded bytes; null when they are not a picture.
  static std::shared_ptr<Texture2D> Create(std::span<const uint8_t> data,
                                           TextureFormat format = TextureFormat::RGBA32);
  static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
  static std::vector<uint8_t> EncodeToJPG(const Texture2D& texture);
  // A sprite of the whole texture with a centred pivot. A file that exists
  // but does not decode is a corrupted cache entry: logged as "Can't read
  // content at <path>" and deleted.
  static bool TryLoadSprite(const std::string& path, platform::SpritePtr& result);
  // The sprite of a texture (its pixels shared with the sprite).
  static platform::SpritePtr MakeSprite(const Texture2D& texture, std::string name);
  // Writes the icon as PNG to the storage icon path of `alias`; false when
  // there is no path or writing fails (logged with the prefix "Save Icon.").
  static bool CacheLikeIconFor(const std::string& alias, const Texture2D& icon);
  static bool TryLoadIconFor(const std::string& alias, platform::SpritePtr& result);
};

}  // namespace Kelto

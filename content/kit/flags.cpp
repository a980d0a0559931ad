/*
 * Draws a language's flag on first request, registers the sprite under its resource key and
 * returns that same sprite on later requests. English and Russian have drawings of their own;
 * other languages get two stripes whose colours come from a hash of the name, so they stay the
 * same from run to run. The rounded outline goes on last, over whichever drawing was made.
 */
#include "content/kit/flags.h"

#include <cmath>
#include <string>

#include "content/kit/pictures.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::Picture;
using platform::Rect;
using platform::Shape;
using platform::Vec2;

constexpr float kRadius = 8;
constexpr float kOutline = 4;
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kRussianBlue = Color::Hex(0x1C57A5);
constexpr Color kRussianRed = Color::Hex(0xD52B1E);
constexpr Color kEnglishBlue = Color::Hex(0x23407A);
constexpr Color kEnglishRed = Color::Hex(0xC8102E);

// Horizontal stripes from the top, equal heights.
void Stripes(Picture& p, const Rect& area, const std::vector<Color>& colors) {
  // Rows are placed downwards from yMax: three stripes in the 76 pixel high area are about 25.3
  // each, and the first one's lower edge is at yMax - 25.3.
  const float h = area.height / static_cast<float>(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    const float y = area.yMax() - h * static_cast<float>(i + 1);
    p.Fill(Shape::RoundedRect({area.x, y, area.width, h}, 0), colors[i]);
  }
}

// A band of `width` pixels along the line from `a` to `b`.
Shape Band(Vec2 a, Vec2 b, float width) {
  // `n` is the line's normal, half the width long, so the band is centred on the line. The points
  // must differ, or the length divided by is zero.
  Vec2 d = b - a;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  const Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
  return Shape::Polygon({a + n, b + n, b - n, a - n});
}

// Painted from back to front. A 6 wide red band on a 16 wide white one leaves 5 white on each
// side, and so does the 16 wide red cross on its 26 wide white one.
void DrawEnglish(Picture& p, const Rect& r) {
  p.Fill(Shape::RoundedRect(r, kRadius), kEnglishBlue);
  const Vec2 bl{r.x, r.y}, br{r.xMax(), r.y}, tl{r.x, r.yMax()}, tr{r.xMax(), r.yMax()};
  p.Fill(Band(bl, tr, 16), kWhite);
  p.Fill(Band(tl, br, 16), kWhite);
  p.Fill(Band(bl, tr, 6), kEnglishRed);
  p.Fill(Band(tl, br, 6), kEnglishRed);
  const Vec2 c = r.center();
  p.Fill(Shape::RoundedRect({c.x - 13, r.y, 26, r.height}, 0), kWhite);
  p.Fill(Shape::RoundedRect({r.x, c.y - 13, r.width, 26}, 0), kWhite);
  p.Fill(Shape::RoundedRect({c.x - 8, r.y, 16, r.height}, 0), kEnglishRed);
  p.Fill(Shape::RoundedRect({r.x, c.y - 8, r.width, 16}, 0), kEnglishRed);
}

// An FNV-1a hash with the salt mixed into its start value, so one name can give several colours.
Color FromName(const std::string& name, unsigned salt) {
  unsigned h = 2166136261u ^ salt;
  for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  // The mask clears two bits of each channel and the OR sets them again, so no channel falls below
  // 0x30 and the stripes do not come out black.
  return Color::Hex(0x303030 | (h & 0xCFCFCF));
}

}  // namespace

platform::SpritePtr Flag(Kelto::Language language) {
  const std::string name(Kelto::ToString(language));
  const std::string key = "Kit/Flags/" + name;
  if (auto cached = platform::Resources::Load<platform::Sprite>(key)) return cached;
  Picture p(kFlagWidth, kFlagHeight);
  const Rect r{2, 2, kFlagWidth - 4.0f, kFlagHeight - 4.0f};
  switch (language) {
    case Kelto::Language::English:
      DrawEnglish(p, r);
      break;
    case Kelto::Language::Russian:
      Stripes(p, r, {kWhite, kRussianBlue, kRussianRed});
      break;
    default:
      Stripes(p, r, {FromName(name, 1), FromName(name, 2)});
      break;
  }
  p.Outline(Shape::RoundedRect(r, kRadius), kOutline, palette::kOutline);
  platform::SpritePtr sprite = p.ToSprite(name);
  platform::Resources::RegisterAsset<platform::Sprite>(key, sprite);
  return sprite;
}

// A language listed twice gives the same sprite twice; the result is as long as the input.
std::vector<platform::SpritePtr> Flags(const std::vector<Kelto::Language>& languages) {
  std::vector<platform::SpritePtr> out;
  out.reserve(languages.size());
  for (Kelto::Language l : languages) out.push_back(Flag(l));
  return out;
}

}  // namespace content::kit

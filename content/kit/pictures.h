// The game's house-style pictures, drawn procedurally: soft rounded shapes
// with a thick dark-brown outline and a soft drop shadow, in the palette of
// the content conventions.
//
// Each call returns a sprite registered in the resources under
// "Kit/<name>" with its parameters in the name, so the same picture asked for
// twice is one sprite (and one texture in the window back end) until the
// resources are reset.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace content::kit {

namespace palette {
inline constexpr platform::Color kOutline = platform::Color::Hex(0x4A2E1F);
inline constexpr platform::Color kCream = platform::Color::Hex(0xF6E7C8);
inline constexpr platform::Color kWoodLight = platform::Color::Hex(0xC68B59);
inline constexpr platform::Color kWoodDark = platform::Color::Hex(0x8E5A35);
inline constexpr platform::Color kSky = platform::Color::Hex(0x9FD8F5);
inline constexpr platform::Color kGrass = platform::Color::Hex(0x8BC34A);
inline constexpr platform::Color kRed = platform::Color::Hex(0xE8554E);
inline constexpr platform::Color kYellow = platform::Color::Hex(0xFFC93C);
inline constexpr platform::Color kTeal = platform::Color::Hex(0x2BB3A3);
inline constexpr platform::Color kNight = platform::Color::Hex(0x2C3E6B);
inline constexpr platform::Color kViolet = platform::Color::Hex(0x9B6BC8);
}  // namespace palette

struct Look {
  platform::Color fill = palette::kTeal;
  // Lighter at the top: the fill blends toward white by this much.
  float shine = 0.25f;
  float outline = 6;  // pixels; 0: none
  platform::Color outlineColor = palette::kOutline;
  float shadow = 10;  // softness in pixels; 0: none
};

// Sizes in pixels; the sprites have 100 pixels per unit and a centred pivot.
platform::SpritePtr RoundedBox(int width, int height, float radius, const Look& look = {});
platform::SpritePtr Disc(int diameter, const Look& look = {});
platform::SpritePtr Oval(int width, int height, const Look& look = {});
platform::SpritePtr Star(int diameter, int points, const Look& look = {});
// A regular polygon with `sides` corners, one pointing up.
platform::SpritePtr RegularPolygon(int diameter, int sides, const Look& look = {});
// A UI panel that slices: corners of `radius` kept, the middle stretched.
platform::SpritePtr Panel(float radius, const Look& look = {});
// A plain white disc without outline or shadow (radial fills, knobs, dots).
platform::SpritePtr WhiteDisc(int diameter);
// A check mark.
platform::SpritePtr Check(int size, platform::Color color = palette::kOutline);

}  // namespace content::kit

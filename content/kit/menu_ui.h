// UI pieces of the framing scenes (menu, living room): an overlay canvas
// scaled from the 1920x1080 reference, anchored rectangles, and round
// picture buttons in the house style. Sizes are canvas units; at the
// reference one world unit of the main camera (size 5) is 108 units, so a
// touch target of 1.2 world units needs at least 130.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace content::kit {

inline constexpr float kCanvasUnitsPerWorldUnit = 108;
inline constexpr float kMinTouchTarget = 1.2f * kCanvasUnitsPerWorldUnit;

// A root overlay canvas (rectangle, canvas, scaler in expand mode, raycaster).
platform::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder = 0);
// "SafeArea": a rectangle over the whole of `parent` kept to the screen's
// safe area (clear of a phone's notch and rounded corners), for controls.
platform::Transform& MakeSafeArea(platform::Transform& parent);
// A rectangle anchored and pivoted at `anchor` of its parent.
platform::RectTransform& AnchoredRect(const std::string& name, platform::Transform& parent,
                                      platform::Vec2 anchor, platform::Vec2 position,
                                      platform::Vec2 size);
// A picture filling `rect` (or inset by `inset`).
platform::Image& AddPicture(platform::RectTransform& rect, platform::SpritePtr sprite,
                            platform::Color tint = platform::Color::White());
platform::Image& InsetPicture(const std::string& name, platform::RectTransform& parent,
                              platform::SpritePtr sprite, float inset,
                              platform::Color tint = platform::Color::White());

// A round button: an outlined disc of `fill`, `icon` in the middle at
// `iconScale` of the diameter.
struct RoundButton {
  platform::Button* button = nullptr;
  platform::RectTransform* rect = nullptr;
  platform::Image* icon = nullptr;
};
RoundButton MakeRoundButton(const std::string& name, platform::Transform& parent,
                            platform::Vec2 anchor, platform::Vec2 position, float diameter,
                            platform::Color fill, platform::SpritePtr icon, float iconScale = 0.5f);

// Icons, white with an outline (pictures of 200 pixels).
platform::SpritePtr PlayIcon();     // a triangle pointing right
platform::SpritePtr SkipIcon();     // two triangles pointing right
platform::SpritePtr PauseIcon();    // two upright bars
platform::SpritePtr GearIcon();     // a cog
platform::SpritePtr CloseIcon();    // a cross
platform::SpritePtr SpeakerIcon();  // a loudspeaker
platform::SpritePtr NoteIcon();     // a musical note
platform::SpritePtr MuteMark();     // a red slash over an icon
platform::SpritePtr HomeIcon();     // a house
platform::SpritePtr RestartIcon();  // a circular arrow
platform::SpritePtr EarIcon();      // an ear with two sound waves: "say it again"
platform::SpritePtr CaptionIcon();  // a speech bubble with two lines of words
platform::SpritePtr MoonIcon();     // a crescent moon
platform::SpritePtr ParentIcon();   // a grown-up and a child side by side

// The ear button ("say it again") under `parent`, at `position` from
// `anchor`: a round button of `diameter` (at least kMinTouchTarget) whose
// tap replays the scene's last instruction (Game::Captions::SayItAgain, on
// the button). Also makes sure the run's caption layer exists.
RoundButton MakeSayItAgainButton(platform::Transform& parent, platform::Vec2 anchor,
                                 platform::Vec2 position, float diameter);

}  // namespace content::kit

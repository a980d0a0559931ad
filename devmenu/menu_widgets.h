// Small builders shared by the developer menu's windows: canvases with the
// menu's 700x700 reference, stretched panels and labels.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/ui/text_anchor.h"

namespace platform {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace Kelto::DevMenu::Widgets {

inline constexpr platform::Vec2 kReferenceResolution{700, 700};

// A root canvas in the active scene (see CanvasConstructor) scaled from the
// menu's reference resolution; its rectangle.
platform::RectTransform& Canvas(const std::string& name, int sortingOrder);
// A child rectangle stretched over its parent.
platform::RectTransform& Stretched(platform::Transform& parent, const std::string& name);
// A plain-colour panel stretched over its parent.
platform::Image& Panel(platform::Transform& parent, const std::string& name, platform::Color color);
// A label stretched over its parent; not a raycast target.
platform::Text& Label(platform::Transform& parent, const std::string& name, const std::string& text,
                      int fontSize,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                      platform::Color color = platform::Color{1, 1, 1, 1});

}  // namespace Kelto::DevMenu::Widgets

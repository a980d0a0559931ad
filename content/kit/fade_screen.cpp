#include "content/kit/fade_screen.h"

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/service_fade.h"

namespace content {
namespace {

// Night blue: dark enough to hide a scene change, softer than black.
constexpr platform::Color kBackground = platform::Color::Hex(0x2C3E6B);
// The indicator: three dots in the accent colours, lower right, in canvas
// units of the service canvas (1920x1080 reference).
constexpr platform::Color kDotColors[] = {
    platform::Color::Hex(0xE8554E), platform::Color::Hex(0xFFC93C), platform::Color::Hex(0x2BB3A3)};
constexpr float kDotSize = 36;
constexpr float kDotSpacing = 60;
constexpr platform::Vec2 kIndicatorInset{-200, 120};
constexpr platform::Vec2 kIndicatorSize{3 * kDotSpacing, kDotSize};

void Stretch(platform::RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
}

void BuildIndicator(platform::GameObject& parent) {
  platform::GameObject& indicator = platform::GameObject::Create("Loading", &parent.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(indicator);
  rect.SetAnchors({1, 0}, {1, 0});
  rect.sizeDelta(kIndicatorSize);
  rect.anchoredPosition(kIndicatorInset);
  for (int i = 0; i < 3; ++i) {
    platform::GameObject& dot =
        platform::GameObject::Create("Dot" + std::to_string(i + 1), &indicator.transform());
    platform::RectTransform& d = platform::RectTransform::Of(dot);
    d.sizeDelta({kDotSize, kDotSize});
    d.anchoredPosition({(static_cast<float>(i) - 1) * kDotSpacing, 0});
    platform::Image& image = dot.AddComponent<platform::Image>();
    image.color(kDotColors[i]);
    image.raycastTarget(false);
  }
  // Shown by the loader only while it loads.
  indicator.SetActive(false);
}

}  // namespace

void BuildFadeScreen(platform::GameObject& root) {
  Stretch(platform::RectTransform::Of(root));
  root.AddComponent<platform::CanvasGroup>().alpha(0);
  // A raycast target: while the screen is covered, taps do not reach the scene.
  root.AddComponent<platform::Image>().color(kBackground);
  BuildIndicator(root);
  root.AddComponent<Kelto::Linker::ServiceFade>();
}

void RegisterFadeScreen() {
  platform::Resources::RegisterTemplate(kFadeScreenTemplate, BuildFadeScreen);
}

}  // namespace content

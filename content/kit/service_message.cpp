/*
 * Builds the strip that shows service messages: a tinted rounded panel with a centred text label
 * inside. RegisterServiceMessage files the builder under a template name, and the builder then
 * dresses whatever root object it is given, ending by linking the label to the ServiceMessage
 * component.
 */
#include "content/kit/service_message.h"

#include "content/kit/pictures.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/service_message.h"

namespace content {
namespace {

namespace pal = kit::palette;

// Canvas units of the service canvas (1920x1080 reference).
constexpr platform::Vec2 kSize{1400, 84};
constexpr float kRadius = 30;
constexpr float kTextInset = 36;
constexpr int kFont = 36;
constexpr platform::Color kStrip = pal::kNight.WithAlpha(0.8f);

}  // namespace

void BuildServiceMessage(platform::GameObject& root) {
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  rect.sizeDelta(kSize);
  // Lower centre until the caller places it.
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.pivot({0.5f, 0});
  rect.anchoredPosition({0, 0});

  platform::Image& strip = root.AddComponent<platform::Image>();
  kit::Look look;
  // A plain white panel, so that the strip's own colour below gives the tint and the transparency.
  look.fill = platform::Color::White();
  look.shine = 0;
  look.outline = 0;
  look.shadow = 0;
  strip.sprite(kit::Panel(kRadius, look));
  // Slicing keeps the corners round while the panel stretches to 1400 by 84.
  strip.type(platform::Image::Type::Sliced);
  strip.color(kStrip);
  strip.raycastTarget(false);

  platform::GameObject& label = platform::GameObject::Create("Message", &root.transform());
  platform::RectTransform& label_rect = platform::RectTransform::Of(label);
  // Stretches with the strip; the insets leave 1328 units for the text.
  label_rect.SetAnchors({0, 0}, {1, 1});
  label_rect.offsetMin({kTextInset, 0});
  label_rect.offsetMax({-kTextInset, 0});
  platform::Text& text = label.AddComponent<platform::Text>();
  text.fontSize(kFont);
  text.color(pal::kCream);
  text.alignment(platform::TextAnchor::MiddleCenter);
  text.raycastTarget(false);

  root.AddComponent<Kelto::Linker::ServiceMessage>().message = text;
}

void RegisterServiceMessage() {
  // Passes the function itself, so nothing is built at this point.
  platform::Resources::RegisterTemplate(kServiceMessageTemplate, BuildServiceMessage);
}

}  // namespace content

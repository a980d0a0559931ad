/*
 * Assembles the dialogue as one tree: canvas root, full-screen panel, card, and on the card the
 * label, stars and two buttons. The behaviour sits in the Kelto components; this code attaches
 * them and hands them the images, the text and the flags they work on. The scene builder makes a
 * camera and its own root, while the registered template receives a root from its caller, and both
 * then run BuildRateMeDialogue(), so a layout change shows in both.
 */
#include "content/scenes/rate_me_scene.h"

#include <string>

#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/rate_me_components.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

// Canvas units of the 1920x1080 reference (108 a world unit).
constexpr Vec2 kCardSize{1180, 700};
constexpr float kCardRadius = 60;
constexpr Vec2 kLabelPos{0, 190};
constexpr Vec2 kLabelSize{900, 200};
constexpr int kLabelFont = 54;
constexpr float kStarRowY = -10;
// 1.6 world units: well above the smallest touch target.
constexpr float kStarSize = 172;
constexpr float kStarSpacing = 196;
constexpr int kStars = 5;
constexpr int kFirstPositiveStar = 3;  // zero-based: the fourth and fifth
constexpr Vec2 kRateButtonPos{0, -220};
constexpr float kRateButtonSize = 150;
// Centred on the card's upper-right corner, clear of the label.
constexpr Vec2 kCloseButtonPos{-18, -18};
constexpr float kCloseButtonSize = 136;
constexpr int32_t kDialogueOrder = 500;
constexpr int kCanvasOrder = 200;
constexpr const char* kTemplatePath = "RateMeModuleRes/RateMeCanvas";

// With the anchors on the parent's opposite corners, a zero size delta means exactly the parent's
// size, and the rectangle follows when the parent is resized.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
}

kit::Look CardLook() {
  kit::Look look;
  look.fill = Color::Hex(0xFFF4DC);
  look.shine = 0.1f;
  look.outline = 8;
  look.shadow = 18;
  return look;
}

kit::Look StarLook() {
  kit::Look look;
  look.fill = pal::kYellow;
  look.outline = 7;
  look.shadow = 8;
  return look;
}

}  // namespace

void BuildRateMeDialogue(GameObject& root) {
  Stretch(RectTransform::Of(root));
  root.AddComponent<Canvas>().sortingOrder(kCanvasOrder);
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution({1920, 1080});
  root.AddComponent<GraphicRaycaster>();

  // The dimmed background, which also catches taps beside the card.
  GameObject& dim = GameObject::Create("Panel", &root.transform());
  Stretch(RectTransform::Of(dim));
  Image& dimImage = dim.AddComponent<Image>();
  // Built with alpha 0, so the panel is invisible until something raises it. The image is passed
  // to PanelScript as its background.
  dimImage.color(Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0));
  auto& panel = dim.AddComponent<Kelto::PanelScript>();
  panel.background = &dimImage;
  // This order goes to the script and is separate from the canvas sorting order set above.
  panel.order = kDialogueOrder;

  RectTransform& card = kit::AnchoredRect("Card", dim.transform(), {0.5f, 0.5f}, {0, 0}, kCardSize);
  kit::AddPicture(card, kit::RoundedBox(static_cast<int>(kCardSize.x),
                                        static_cast<int>(kCardSize.y), kCardRadius, CardLook()));

  RectTransform& labelRect =
      kit::AnchoredRect("Label", card.transform(), {0.5f, 0.5f}, kLabelPos, kLabelSize);
  Text& label = labelRect.gameObject().AddComponent<Text>();
  label.fontSize(kLabelFont);
  label.bold(true);
  label.color(pal::kOutline);
  label.alignment(TextAnchor::MiddleCenter);
  // The text takes no taps, so it cannot block what lies behind it.
  label.raycastTarget(false);
  // No wording is set here; the script receives the Text component to work on.
  labelRect.gameObject().AddComponent<Kelto::TextScript>().label = &label;

  for (int i = 0; i < kStars; ++i) {
    // Centres the row on the card: with five stars, i = 0 gives -2 * 196 = -392, i = 2 gives 0 and
    // i = 4 gives 392. Dividing by 2.0f keeps an even count centred too, since four stars would
    // start at -1.5 steps.
    const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarSpacing;
    RectTransform& star = kit::AnchoredRect("Star" + std::to_string(i + 1), card.transform(),
                                            {0.5f, 0.5f}, {x, kStarRowY}, {kStarSize, kStarSize});
    Image& image = kit::AddPicture(star, kit::Star(static_cast<int>(kStarSize), 5, StarLook()));
    auto& script = star.gameObject().AddComponent<Kelto::StarScript>();
    // True for i = 3 and i = 4, the stars named "Star4" and "Star5".
    script.positive = i >= kFirstPositiveStar;
    script.starImage = &image;
  }

  kit::RoundButton rate =
      kit::MakeRoundButton("RateButton", card.transform(), {0.5f, 0.5f}, kRateButtonPos,
                           kRateButtonSize, pal::kTeal, kit::Check(200, Color::White()), 0.55f);
  rate.rect->gameObject().AddComponent<Kelto::RateButtonScript>();

  kit::RoundButton close =
      kit::MakeRoundButton("CloseButton", card.transform(), {1, 1}, kCloseButtonPos,
                           kCloseButtonSize, pal::kRed, kit::CloseIcon(), 0.5f);
  // With a central pivot, kCloseButtonPos places the button's middle 18 units in from both card
  // edges. Half of 136 is 68, so the button reaches 50 units past the corner on each side.
  close.rect->pivot({0.5f, 0.5f});
  close.rect->gameObject().AddComponent<Kelto::CloseButton>();
}

void BuildRateMeScene(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kSky);
  GameObject& root = GameObject::Create("RateMeCanvas");
  RectTransform::Of(root);
  BuildRateMeDialogue(root);
}

void RegisterRateMeTemplate() {
  // The template path is the key for this dialogue, so code that loads it must use the same
  // string.
  Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) {
    RectTransform::Of(root);
    BuildRateMeDialogue(root);
  });
}

}  // namespace content

/*
 * Builds the whole warning window in code and hands its parts to the window component. The root is
 * the dimmed, screen-filling backdrop; under it sits the panel with title, message, picture,
 * progress disc, toggle and a row of two buttons. Each of these parts is made, stored in a field
 * of the window and switched off, so the window can later show just those a message needs.
 * Animator and WindowPop come last, because they are wired to the canvas group and the panel made
 * before them.
 */
#include "content/kit/warning_panel.h"

#include <string>

#include "content/kit/no_internet_picture.h"
#include "content/kit/pictures.h"
#include "content/kit/window_pop.h"
#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/warning_panel.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::Vec2;
namespace pal = kit::palette;

// Canvas units of the service canvas (1920x1080 reference).
constexpr Color kDim = pal::kNight.WithAlpha(0.55f);
constexpr Vec2 kBodySize{1080, 660};
constexpr float kBodyRadius = 48;
// Positions are offsets from the panel's centre, and the panel reaches 330 up and down. The
// title's box tops out at 220 + 45 = 265 and the button row ends at -240 - 65 = -305, so both stay
// inside.
constexpr Vec2 kTitlePos{0, 220};
constexpr Vec2 kTitleSize{960, 90};
constexpr int kTitleFont = 60;
constexpr Vec2 kMessagePos{0, 90};
constexpr Vec2 kMessageSize{960, 200};
constexpr int kMessageFont = 48;
constexpr Vec2 kImagePos{0, 0};
constexpr float kImageSize = 300;
constexpr Vec2 kProgressPos{0, -90};
constexpr float kProgressSize = 140;
// The toggle takes the band from -150 to -70, within the progress disc's -160 to -20. Moving or
// resizing one calls for a look at the other.
constexpr Vec2 kTogglePos{0, -110};
constexpr Vec2 kToggleSize{640, 80};
constexpr float kToggleBox = 72;
constexpr int kToggleFont = 40;
constexpr Vec2 kButtonsPos{0, -240};
constexpr Vec2 kButtonsSize{760, 130};
// Two buttons and the gap need 240 + 80 + 240 = 560 of the row's 760 units.
constexpr float kButtonSpacing = 80;
// Bigger than the smallest touch target a small child can hit.
constexpr Vec2 kButtonSize{240, 120};
constexpr int kIconSize = 84;

RectTransform& Place(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject& o = GameObject::Create(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(o);
  rt.sizeDelta(size);
  rt.anchoredPosition(pos);
  return rt;
}

Text& Label(RectTransform& rt, int size, bool bold, TextAnchor align = TextAnchor::MiddleCenter) {
  Text& t = rt.gameObject().AddComponent<Text>();
  t.fontSize(size);
  t.bold(bold);
  t.color(pal::kOutline);
  t.alignment(align);
  // Text takes no taps, so they reach the graphic behind it.
  t.raycastTarget(false);
  return t;
}

kit::Look Flat(Color fill) {
  kit::Look l;
  l.fill = fill;
  l.outline = 5;
  l.shadow = 6;
  return l;
}

// A cross of two outlined strokes, the cancel icon.
platform::SpritePtr Cross(int size) {
  // The size is part of the key, so crosses of different sizes are kept apart.
  const std::string key = "Kit/warning_cross_" + std::to_string(size);
  if (auto cached = platform::Resources::Load<platform::Sprite>(key)) return cached;
  platform::Picture p(size, size);
  const float s = static_cast<float>(size);
  // Half the stroke's thickness, since bar goes this far to either side of its line. At size 84 it
  // is 7.56, which makes strokes about 15 pixels thick.
  const float w = 0.09f * s;
  auto bar = [&](Vec2 a, Vec2 b) {
    const Vec2 d = (b - a).Normalized();
    const Vec2 n{-d.y * w, d.x * w};
    // The corners run round the outline: along one side from a to b, back along the other.
    // Swapping two of them would make the shape cross itself.
    return platform::Shape::Polygon({a + n, b + n, b - n, a - n});
  };
  p.Fill(bar({0.18f * s, 0.18f * s}, {0.82f * s, 0.82f * s}), pal::kOutline);
  p.Fill(bar({0.18f * s, 0.82f * s}, {0.82f * s, 0.18f * s}), pal::kOutline);
  platform::SpritePtr sprite = p.ToSprite("warning_cross");
  platform::Resources::RegisterAsset<platform::Sprite>(key, sprite);
  return sprite;
}

platform::Button& MakeButton(GameObject& row, const std::string& name, Color fill,
                             platform::SpritePtr icon) {
  // The position is left at zero because the row's layout group places the buttons.
  RectTransform& rt = Place(row, name, {0, 0}, kButtonSize);
  Image& bg = rt.gameObject().AddComponent<Image>();
  bg.sprite(kit::RoundedBox(static_cast<int>(kButtonSize.x), static_cast<int>(kButtonSize.y), 40,
                            Flat(fill)));
  platform::Button& button = rt.gameObject().AddComponent<platform::Button>();
  button.targetGraphic(&bg);
  Image& mark = Place(rt.gameObject(), "Icon", {0, 0}, {kIconSize, kIconSize})
                    .gameObject()
                    .AddComponent<Image>();
  mark.sprite(std::move(icon));
  // The icon lets taps through to the background image, which is the button's target graphic.
  mark.raycastTarget(false);
  rt.gameObject().SetActive(false);
  return button;
}

}  // namespace

void BuildWarningPanel(GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  // Anchors in opposite corners with a zero size delta make the root exactly as large as its
  // parent, whatever the screen's shape.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
  // The dimmed background is a raycast target: taps on it are the window's
  // background taps, and nothing beneath the window is touched.
  root.AddComponent<Image>().color(kDim);
  auto& group = root.AddComponent<platform::CanvasGroup>();
  // Invisible from the start; after that WindowPop sets this alpha in every LateUpdate, so a value
  // written elsewhere does not last.
  group.alpha(0);
  auto& window = root.AddComponent<Kelto::Linker::WarningPanel>();

  RectTransform& body = Place(root, "Panel", {0, 0}, kBodySize);
  Image& body_image = body.gameObject().AddComponent<Image>();
  kit::Look cream;
  cream.fill = pal::kCream;
  body_image.sprite(kit::Panel(kBodyRadius, cream));
  // The panel sprite is made from a radius, not a size. Slicing stretches its middle and leaves
  // the corners round at kBodySize.
  body_image.type(Image::Type::Sliced);
  window.panel = body;

  RectTransform& title = Place(body.gameObject(), "Title", kTitlePos, kTitleSize);
  window.tigle_text = Label(title, kTitleFont, true);
  // Only the object is switched off; the reference stored above still leads to it when the window
  // wants the title.
  title.gameObject().SetActive(false);

  RectTransform& message = Place(body.gameObject(), "Message", kMessagePos, kMessageSize);
  window.warning_text = Label(message, kMessageFont, false);
  message.gameObject().SetActive(false);

  RectTransform& picture = Place(body.gameObject(), "Image", kImagePos, {kImageSize, kImageSize});
  Image& image = picture.gameObject().AddComponent<Image>();
  // Pictures of any proportions fit into the 300 x 300 square without being distorted.
  image.preserveAspect(true);
  window.image = image;
  picture.gameObject().SetActive(false);

  RectTransform& progress =
      Place(body.gameObject(), "Progress", kProgressPos, {kProgressSize, kProgressSize});
  Image& indicator = progress.gameObject().AddComponent<Image>();
  // A white disc takes on the image's colour unchanged. As a filled radial image it can be drawn
  // as a growing slice.
  indicator.sprite(kit::WhiteDisc(static_cast<int>(kProgressSize)));
  indicator.color(pal::kTeal);
  indicator.type(Image::Type::Filled);
  indicator.fillMethod(Image::FillMethod::Radial360);
  indicator.raycastTarget(false);
  window.process_indicator = indicator;
  progress.gameObject().SetActive(false);

  RectTransform& toggle_rt = Place(body.gameObject(), "Toggle", kTogglePos, kToggleSize);
  // The box's centre is at -320 + 36 = -284, which puts its left edge flush with the toggle's at
  // -320.
  RectTransform& box = Place(toggle_rt.gameObject(), "Box",
                             {-kToggleSize.x / 2 + kToggleBox / 2, 0}, {kToggleBox, kToggleBox});
  Image& box_image = box.gameObject().AddComponent<Image>();
  kit::Look white = Flat(Color::White());
  box_image.sprite(
      kit::RoundedBox(static_cast<int>(kToggleBox), static_cast<int>(kToggleBox), 16, white));
  Image& check = Place(box.gameObject(), "Check", {0, 0}, {kToggleBox * 0.8f, kToggleBox * 0.8f})
                     .gameObject()
                     .AddComponent<Image>();
  check.sprite(kit::Check(static_cast<int>(kToggleBox)));
  check.raycastTarget(false);
  auto& toggle = toggle_rt.gameObject().AddComponent<platform::Toggle>();
  toggle.targetGraphic(&box_image);
  // The check mark is the graphic the toggle shows when on and hides when off, while the box stays
  // visible.
  toggle.graphic(&check);
  // The label is 640 - 72 - 20 = 548 wide and centred at 46, so it spans -228 to 320. The box ends
  // at -248, which leaves a gap of 20.
  RectTransform& toggle_label = Place(toggle_rt.gameObject(), "Label", {kToggleBox / 2 + 10, 0},
                                      {kToggleSize.x - kToggleBox - 20, kToggleSize.y});
  window.toggle = toggle;
  window.toggle_text = Label(toggle_label, kToggleFont, false, TextAnchor::MiddleLeft);
  toggle_rt.gameObject().SetActive(false);

  // One row, so that a single shown button sits in the middle.
  RectTransform& row = Place(body.gameObject(), "Buttons", kButtonsPos, kButtonsSize);
  auto& layout = row.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
  layout.spacing(kButtonSpacing);
  layout.childAlignment(TextAnchor::MiddleCenter);
  // The layout only positions the buttons. With size control on, their 240 x 120 could change;
  // with forced expansion, they would be spread over the row instead of standing together in the
  // middle.
  layout.childControlWidth(false);
  layout.childControlHeight(false);
  layout.childForceExpandWidth(false);
  layout.childForceExpandHeight(false);
  // Child order is the order in the row, so cancel stands to the left of accept.
  window.cancel_button = MakeButton(row.gameObject(), "Cancel", pal::kRed, Cross(kIconSize));
  window.accept_button = MakeButton(row.gameObject(), "Accept", pal::kTeal, kit::Check(kIconSize));

  // WindowPop compares state names, so the animator has to run this very controller.
  auto& animator = root.AddComponent<platform::Animator>(kit::WindowPop::Controller());
  animator.unscaledTime(true);
  window.animator = animator;
  auto& pop = root.AddComponent<kit::WindowPop>();
  pop.animator = animator;
  pop.group = group;
  pop.body = body;
}

void RegisterWarningPanel() {
  platform::Resources::RegisterTemplate(kWarningPanelTemplate, BuildWarningPanel);
  kit::RegisterNoInternetPicture();
}

}  // namespace content

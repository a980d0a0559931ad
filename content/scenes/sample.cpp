/*
 * Fills one scene with two independent parts: sprites and particles placed in world units, and a
 * canvas of widgets placed in canvas units. Put() makes a world object, while Rect() and Stretch()
 * make canvas objects that Label() and Picture() then give a text or an image. Spin and FillPulse
 * animate from their own Update(), and the button and slider handlers hold Refs to what they
 * change, so no state is shared between the parts. Within the column, the order of the statements
 * sets the order of the rows from top to bottom.
 */
#include "content/scenes/sample.h"

#include <cmath>
#include <string>

#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

// World (units): the picture shelf right of the UI column.
constexpr float kShelfLeft = -1.6f;
// Five places per row: from -1.6 the columns fall at 0.6, 2.8, 5.0 and 7.2.
constexpr float kShelfStep = 2.2f;
constexpr float kTopRowY = 3.2f;
constexpr float kMiddleRowY = 0.6f;
constexpr float kFloorY = -3;
constexpr float kSpinDegreesPerSecond = 40;
constexpr Vec3 kSparklesAt{6.5f, -2.2f, 0};

// UI (canvas units at the 1920x1080 reference).
constexpr Vec2 kReference{1920, 1080};
constexpr float kColumnWidth = 600;
constexpr float kMargin = 24;
constexpr float kRowHeight = 84;
constexpr int kScrollItems = 12;
constexpr float kFillSize = 120;
constexpr float kFillCycleSeconds = 4;

// Turns its object steadily (frame-rate independent).
class Spin : public Component {
 public:
  void Update() override {
    // Reads the stored angles, changes z alone and writes them back, so a tilt around x or y would
    // survive.
    Vec3 e = transform().rawLocalEulerAngles();
    e.z += kSpinDegreesPerSecond * Time::deltaTime();
    transform().localEulerAngles(e);
  }
};

// Sweeps an image's fill amount up and down.
class FillPulse : public Component {
 public:
  void Update() override {
    if (auto* img = gameObject().GetComponent<Image>()) {
      // The time within the cycle becomes 0 to 1, and the next line folds it into a triangle. With
      // a cycle of 4 seconds, second 1 gives t = 0.25 and fill 0.5, second 2 gives fill 1, and
      // second 3 gives t = 0.75 and fill 0.5 again.
      float t = std::fmod(Time::time(), kFillCycleSeconds) / kFillCycleSeconds;
      img->fillAmount(t < 0.5f ? t * 2 : 2 - t * 2);
    }
  }
};

// Creates a root object, so the local position given here is also its world position. The returned
// renderer lets the caller adjust flip, colour or scale afterwards.
SpriteRenderer& Put(const std::string& name, SpritePtr sprite, Vec3 at,
                    const char* layer = "Default") {
  GameObject& o = GameObject::Create(name);
  o.transform().localPosition(at);
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  return r;
}

// One point serves as both anchor and pivot, so `pos` is the distance between matching corners of
// parent and child. Anchor {0, 1} with pos {24, -24} puts the child's top left corner 24 units
// right of and 24 below the parent's. Offsets into the parent are therefore negative from its top
// or right edge.
RectTransform& Rect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors(anchor, anchor);
  rt.pivot(anchor);
  rt.anchoredPosition(pos);
  rt.sizeDelta(size);
  return rt;
}

// Fills the parent less `inset` on each side: an inset of 8 in a 64 unit box leaves 48. The
// maximum offset is negated because it is measured from the parent's upper right corner, where
// inwards is negative.
RectTransform& Stretch(const std::string& name, Transform& parent, float inset = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.offsetMin({inset, inset});
  rt.offsetMax({-inset, -inset});
  return rt;
}

// Adds the text to the object of `rt` itself. Where a picture is already there, the callers pass a
// stretched child instead, so text and image have an object each.
Text& Label(RectTransform& rt, const std::string& s, int size, Color color,
            TextAnchor align = TextAnchor::MiddleLeft) {
  Text& t = rt.gameObject().AddComponent<Text>();
  t.text(s);
  t.fontSize(size);
  t.color(color);
  t.alignment(align);
  return t;
}

// `color` tints the picture, so a white one can be reused in several colours. Sliced is used below
// for panels stretched to their rectangle, Filled for images with a fill amount.
Image& Picture(RectTransform& rt, SpritePtr sprite, Color color = Color::White(),
               Image::Type type = Image::Type::Simple) {
  Image& img = rt.gameObject().AddComponent<Image>();
  img.sprite(std::move(sprite));
  img.color(color);
  img.type(type);
  return img;
}

// Drops the shadow, which suits widgets that sit inside a panel.
kit::Look Flat(Color fill, float outline = 4) {
  kit::Look l;
  l.fill = fill;
  l.outline = outline;
  l.shadow = 0;
  return l;
}

void BuildShelf() {
  // No fill is set, so this one shows the default of kit::Look.
  kit::Look teal;
  kit::Look red;
  red.fill = pal::kRed;
  kit::Look yellow;
  yellow.fill = pal::kYellow;
  kit::Look violet;
  violet.fill = pal::kViolet;
  kit::Look grass;
  grass.fill = pal::kGrass;

  float x = kShelfLeft;
  Put("RoundedBox", kit::RoundedBox(180, 140, 36, teal), {x, kTopRowY, 0});
  // Each x += moves on one column before placing the picture, so inserting a sprite shifts the
  // ones after it.
  Put("Disc", kit::Disc(160, red), {x += kShelfStep, kTopRowY, 0});
  Put("Oval", kit::Oval(200, 130, yellow), {x += kShelfStep, kTopRowY, 0});
  Put("Star", kit::Star(170, 5, yellow), {x += kShelfStep, kTopRowY, 0});
  Put("Hexagon", kit::RegularPolygon(160, 6, violet), {x += kShelfStep, kTopRowY, 0});

  // Back to the left edge for the second row.
  x = kShelfLeft;
  Put("Spinning", kit::RoundedBox(150, 150, 30, grass), {x, kMiddleRowY, 0})
      .gameObject()
      .AddComponent<Spin>();
  auto& flipped = Put("FlippedStar", kit::Star(170, 5, violet), {x += kShelfStep, kMiddleRowY, 0});
  flipped.flipY(true);
  auto& ghost = Put("Translucent", kit::Disc(160, teal), {x += kShelfStep, kMiddleRowY, 0});
  ghost.color(Color::White().WithAlpha(0.5f));
  // The disc is drawn white, so its red comes from the renderer's colour, and the uneven scale
  // turns the circle into a wide oval.
  auto& tinted =
      Put("TintedWide", kit::Disc(120, Flat(Color::White())), {x += kShelfStep, kMiddleRowY, 0});
  tinted.color(pal::kRed);
  tinted.transform().localScale({1.6f, 0.8f, 1});
  // Layers beat creation order: the front box was made first.
  Put("Front", kit::RoundedBox(110, 110, 20, yellow),
      {x += kShelfStep + 0.3f, kMiddleRowY - 0.3f, 0}, "Foreground");
  // Offset to overlap the front box: that one is centred at (7.5, 0.3) and this one at (7.2, 0.9).
  // Without the overlap the layers could not be compared.
  Put("Back", kit::RoundedBox(110, 110, 20, red), {x - 0.3f, kMiddleRowY + 0.3f, 0});

  Put("Floor", kit::RoundedBox(1200, 80, 30, Flat(pal::kWoodLight, 6)), {3.2f, kFloorY - 0.4f, 0},
      "Bg");

  // The emitter has its own object, so it can be moved without touching the sprites.
  GameObject& sparkles = GameObject::Create("Sparkles");
  sparkles.transform().localPosition(kSparklesAt);
  auto& ps = sparkles.AddComponent<ParticleSystem>();
  ps.startColor(pal::kYellow);
  ps.startSize(0.25f);
  ps.startSpeed(2.5f);
  ps.startLifetime(1.6f);
  ps.emissionRate(40);
  ps.gravityModifier(0.15f);
  ps.spreadAngle(35);
}

void BuildColumn(Transform& canvas) {
  // The inner width is 600 - 2 * 24 = 552, shared by the rows that span the column.
  const float width = kColumnWidth - 2 * kMargin;
  RectTransform& column = Rect("Column", canvas, {0, 1}, {kMargin, -kMargin},
                               {kColumnWidth, kReference.y - 2 * kMargin});
  Picture(column, kit::Panel(28, Flat(pal::kCream, 6)), Color::White(), Image::Type::Sliced);
  Transform& col = column.transform();
  // Running top of the next row, negative because rows are placed downwards from the column's top
  // edge.
  float y = -kMargin;
  // Returns the top for a row of height h and moves the cursor past it plus a 12 unit gap. The
  // title takes -24 and leaves -24 - 76 = -100 for the next row. Each call uses up space, so a row
  // with several parts must call it once and keep the result, as the toggles and the slider do.
  auto next = [&](float h) {
    float at = y;
    y -= h + 12;
    return at;
  };

  Text& title = Label(Rect("Title", col, {0, 1}, {kMargin, next(64)}, {width, 64}),
                      "Brumo: the gallery", 44, pal::kTeal);
  title.bold(true);
  title.outlineColor(pal::kOutline);
  title.outlineWidth(2);
  Label(Rect("Russian", col, {0, 1}, {kMargin, next(48)}, {width, 48}),
        "Брумо: галерея. Привет, мир!", 30, pal::kOutline);
  Label(Rect("Wrapped", col, {0, 1}, {kMargin, next(76)}, {width, 76}),
        "Длинная строка переносится по словам внутри своей рамки.", 24, pal::kWoodDark,
        TextAnchor::UpperCenter);

  // Button with a press counter.
  RectTransform& button_rt =
      Rect("Button", col, {0, 1}, {kMargin, next(kRowHeight)}, {280, kRowHeight});
  Image& button_img = Picture(button_rt, kit::RoundedBox(280, 84, 30, Flat(pal::kYellow)));
  Button& button = button_rt.gameObject().AddComponent<Button>();
  button.targetGraphic(&button_img);
  Text& button_label = Label(Stretch("Label", button_rt.transform()), "Press / Нажми", 28,
                             pal::kOutline, TextAnchor::MiddleCenter);
  button_label.bold(true);
  // The handler checks this Ref before writing, so a press after the label is destroyed leaves the
  // text alone.
  Ref<Text> label_ref(&button_label);
  // The count is shared, so copies of the handler go on counting together, and it lives as long as
  // they do.
  auto presses = std::make_shared<int>(0);
  button.onClick += [label_ref, presses] {
    if (label_ref) label_ref->text("Pressed " + std::to_string(++*presses));
  };

  // Two toggles in a group.
  ToggleGroup& group = column.gameObject().AddComponent<ToggleGroup>();
  // Taken once, outside the loop, so both toggles stand on the same row.
  const float toggle_y = next(64);
  const char* names[2] = {"English", "Русский"};
  for (int i = 0; i < 2; ++i) {
    // The second box starts 270 units after the first. Its name begins at 76 and is 180 wide,
    // ending at 256, so the first name stays clear of the second box.
    RectTransform& box = Rect(std::string("Toggle") + names[i], col, {0, 1},
                              {kMargin + i * 270.0f, toggle_y}, {64, 64});
    Image& bg = Picture(box, kit::RoundedBox(64, 64, 14, Flat(Color::White())));
    RectTransform& mark_rt = Stretch("Check", box.transform(), 8);
    Image& mark = Picture(mark_rt, kit::Check(64, pal::kTeal));
    Toggle& t = box.gameObject().AddComponent<Toggle>();
    t.targetGraphic(&bg);
    t.graphic(&mark);
    t.group(&group);
    // Set after the group and the check mark are attached; English starts selected.
    t.isOn(i == 0);
    Label(Rect("Name", box.transform(), {0, 0.5f}, {76, 0}, {180, 48}), names[i], 26,
          pal::kOutline);
  }

  // Slider driving a radial fill next to it.
  const float slider_y = next(56);
  // Slider and dial are centred on one line, 28 below slider_y: the slider covers 12 to 44 below
  // it, while the dial starts 4 above and ends 60 below.
  RectTransform& slider_rt = Rect("Slider", col, {0, 1}, {kMargin, slider_y - 12}, {400, 32});
  Picture(slider_rt, kit::Panel(14, Flat(pal::kWoodLight, 3)), Color::White(), Image::Type::Sliced);
  RectTransform& fill_rt = Stretch("Fill", slider_rt.transform(), 4);
  Picture(fill_rt, kit::Panel(10, Flat(pal::kTeal, 0)), Color::White(), Image::Type::Sliced);
  RectTransform& handle_rt = Rect("Handle", slider_rt.transform(), {0, 0.5f}, {0, 0}, {48, 48});
  // Rect() put the pivot on the left edge. Moving it to the middle centres the knob on its anchor
  // instead of hanging it to one side.
  handle_rt.pivot({0.5f, 0.5f});
  Image& knob = Picture(handle_rt, kit::Disc(96, Flat(pal::kYellow)));
  Slider& slider = slider_rt.gameObject().AddComponent<Slider>();
  slider.targetGraphic(&knob);
  slider.fillRect(&fill_rt);
  slider.handleRect(&handle_rt);
  RectTransform& dial_rt = Rect("Dial", col, {0, 1}, {kMargin + 430, slider_y + 4}, {64, 64});
  Image& dial = Picture(dial_rt, kit::WhiteDisc(128), pal::kRed, Image::Type::Filled);
  dial.fillMethod(Image::FillMethod::Radial360);
  Ref<Image> dial_ref(&dial);
  // The dial is reached through a Ref, so the slider can outlive it.
  slider.onValueChanged += [dial_ref](float v) {
    if (dial_ref) dial_ref->fillAmount(v);
  };
  // Assigned after the handler is attached, so a change raised by this call can reach the dial.
  slider.value(0.65f);

  // Input field.
  RectTransform& field_rt = Rect("Input", col, {0, 1}, {kMargin, next(72)}, {width, 72});
  Image& field_bg = Picture(field_rt, kit::Panel(16, Flat(Color::White(), 3)), Color::White(),
                            Image::Type::Sliced);
  // The typed text and the hint fill the same inset area, so the hint stands where typing will
  // appear. The field receives both of them below.
  Text& typed = Label(Stretch("Text", field_rt.transform(), 16), "", 28, pal::kOutline);
  Text& hint = Label(Stretch("Placeholder", field_rt.transform(), 16), "Type here / Пиши здесь", 28,
                     pal::kOutline.WithAlpha(0.45f));
  hint.italic(true);
  InputField& field = field_rt.gameObject().AddComponent<InputField>();
  field.targetGraphic(&field_bg);
  field.textComponent(&typed);
  field.placeholder(&hint);
  field.characterLimit(24);

  // Scroll view with a clipped list.
  const float view_h = 300;
  RectTransform& view = Rect("Scroll", col, {0, 1}, {kMargin, next(view_h)}, {width, view_h});
  Picture(view, kit::Panel(16, Flat(pal::kSky, 3)), Color::White(), Image::Type::Sliced);
  // Twelve rows of 60 plus 12 make the content 732 high in a view of 300, which leaves 432 to
  // scroll. Deriving the height from kScrollItems keeps the last row reachable when the count
  // changes.
  RectTransform& content =
      Rect("Content", view.transform(), {0, 1}, {0, 0}, {width, kScrollItems * 60.0f + 12});
  for (int i = 0; i < kScrollItems; ++i) {
    // Row i starts 12 + 60 * i below the top. Row 11 starts at 672 and ends at 722, inside the 732
    // of the content.
    RectTransform& item = Rect("Item" + std::to_string(i), content.transform(), {0, 1},
                               {12, -12.0f - i * 60}, {width - 24, 50});
    Picture(item, kit::Panel(12, Flat(i % 2 ? pal::kCream : Color::White(), 2)), Color::White(),
            Image::Type::Sliced);
    Label(Stretch("Label", item.transform(), 12),
          (i % 2 ? "Строка " : "Row ") + std::to_string(i + 1), 24, pal::kOutline);
  }
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content(&content);
  scroll.horizontal(false);
  scroll.movementType(ScrollRect::MovementType::Clamped);
}

void BuildFills(Transform& canvas) {
  // Bottom right: every fill method, sweeping.
  const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                       Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                       Image::FillMethod::Radial360};
  // Matches `methods` index by index; both arrays need five entries for the loop below.
  const Color colors[] = {pal::kTeal, pal::kRed, pal::kYellow, pal::kViolet, pal::kGrass};
  for (int i = 0; i < 5; ++i) {
    // Laid out from the right edge: i = 4 sits at -24 and i = 0 at -24 - 4 * 140 = -584, so the
    // row reads in array order from left to right.
    RectTransform& rt =
        Rect("Fill" + std::to_string(i), canvas, {1, 0},
             {-kMargin - (4 - i) * (kFillSize + 20), kMargin}, {kFillSize, kFillSize});
    // The two straight sweeps use a box and the three radial ones a disc. The pictures are white,
    // so the tint gives each its colour.
    Image& img = Picture(
        rt, i < 2 ? kit::RoundedBox(120, 120, 24, Flat(Color::White())) : kit::WhiteDisc(120),
        colors[i], Image::Type::Filled);
    img.fillMethod(methods[i]);
    rt.gameObject().AddComponent<FillPulse>();
  }
  // A canvas group at half alpha over everything inside it.
  RectTransform& ghost = Rect("HalfAlphaGroup", canvas, {1, 1}, {-kMargin, -kMargin}, {420, 90});
  // The alpha is set on the group alone; the panel and label below keep their own full colours.
  ghost.gameObject().AddComponent<CanvasGroup>().alpha(0.5f);
  Picture(ghost, kit::Panel(20, Flat(pal::kNight, 4)), Color::White(), Image::Type::Sliced);
  Label(Stretch("Label", ghost.transform(), 16), "Canvas group, alpha 0.5", 28, Color::White(),
        TextAnchor::MiddleCenter);
}

}  // namespace

void BuildSample(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kSky);

  // The shelf consists of root objects and does not need the canvas.
  BuildShelf();

  GameObject& canvas = GameObject::Create("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.referenceResolution(kReference);
  scaler.screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  canvas.AddComponent<GraphicRaycaster>();
  BuildColumn(canvas.transform());
  BuildFills(canvas.transform());
}

}  // namespace content

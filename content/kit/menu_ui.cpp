/*
 * Builds the common parts of the menu interface: an overlay canvas, a safe area, anchored
 * rectangles, round buttons and the icons on them. The layout helpers stack up: a round button is
 * an anchored rectangle with a disc as its face and an inset picture as its icon, and the
 * say-it-again button adds its behaviour to that. The icons are drawn in code on a square canvas
 * and shared through `Resources` by name, so each name must stand for one drawing.
 */
#include "content/kit/menu_ui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "content/kit/captions_layer.h"
#include "content/kit/pictures.h"
#include "game/captions/say_it_again.h"
#include "platform/render/picture.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "ui/safe_area_container.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::Picture;
using platform::Shape;
using platform::SpritePtr;
using platform::Vec2;

constexpr Vec2 kReference{1920, 1080};
// The icon functions use literal coordinates in this 200-pixel square, with y pointing up, so
// changing the size means rescaling those numbers too.
constexpr int kIconSize = 200;
constexpr float kIconOutline = 12;
constexpr float kButtonOutline = 8;
constexpr float kButtonShadow = 12;

// White glyph shapes with the dark outline, drawn once per name.
SpritePtr Icon(const char* name, const std::function<void(Picture&)>& draw) {
  // The name alone decides the cached picture: `draw` does not run on a hit, so a second drawing
  // under a used name would never show.
  const std::string key = std::string("Kit/Icons/") + name;
  if (auto cached = platform::Resources::Load<platform::Sprite>(key)) return cached;
  Picture p(kIconSize, kIconSize);
  draw(p);
  SpritePtr sprite = p.ToSprite(name);
  platform::Resources::RegisterAsset<platform::Sprite>(key, sprite);
  return sprite;
}

// The outline is laid over the fill, and a later glyph covers an earlier one where they overlap,
// so the order of the calls in an icon is its stacking order.
void Glyph(Picture& p, const Shape& s, Color fill = Color::White()) {
  p.Fill(s, fill);
  p.Outline(s, kIconOutline, palette::kOutline);
}

// Points right, its tip halfway up the left side: `Triangle(50, 175, 25, 175)` has its tip at
// (175, 100).
Shape Triangle(float left, float right, float bottom, float top) {
  return Shape::Polygon({{left, bottom}, {right, (bottom + top) / 2}, {left, top}});
}

}  // namespace

platform::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder) {
  platform::GameObject& canvas = platform::GameObject::Create(name);
  platform::RectTransform::Of(canvas);
  canvas.AddComponent<platform::Canvas>().sortingOrder(sortingOrder);
  auto& scaler = canvas.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.referenceResolution(kReference);
  // Expand keeps the whole reference area visible and gives extra room on the longer side: a
  // 2340x1080 screen has scale 1 and a canvas 2340 units wide.
  scaler.screenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  // The raycaster lets the graphics on this canvas receive touches; without it the buttons would
  // not react.
  canvas.AddComponent<platform::GraphicRaycaster>();
  return canvas;
}

platform::Transform& MakeSafeArea(platform::Transform& parent) {
  platform::GameObject& safe = platform::GameObject::Create("SafeArea", &parent);
  platform::RectTransform& rect = platform::RectTransform::Of(safe);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.sizeDelta({0, 0});
  safe.AddComponent<Kelto::SafeAreaContainer>();
  return safe.transform();
}

platform::RectTransform& AnchoredRect(const std::string& name, platform::Transform& parent,
                                      Vec2 anchor, Vec2 position, Vec2 size) {
  platform::GameObject& o = platform::GameObject::Create(name, &parent);
  platform::RectTransform& rt = platform::RectTransform::Of(o);
  // Both anchors and the pivot share one point, so `position` runs from that point of the parent
  // to the same point of the rectangle, and `size` is its full size. With anchor (1, 1) and
  // position (-20, -20) the top right corner sits 20 units inside the parent's.
  rt.SetAnchors(anchor, anchor);
  rt.pivot(anchor);
  rt.anchoredPosition(position);
  rt.sizeDelta(size);
  return rt;
}

platform::Image& AddPicture(platform::RectTransform& rect, SpritePtr sprite, Color tint) {
  platform::Image& img = rect.gameObject().AddComponent<platform::Image>();
  img.sprite(std::move(sprite));
  img.color(tint);
  return img;
}

platform::Image& InsetPicture(const std::string& name, platform::RectTransform& parent,
                              SpritePtr sprite, float inset, Color tint) {
  platform::GameObject& o = platform::GameObject::Create(name, &parent.transform());
  platform::RectTransform& rt = platform::RectTransform::Of(o);
  // Stretched anchors turn the offsets into margins, so the picture follows the parent's size: an
  // inset of 10 leaves it 20 units narrower and lower than the parent.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.offsetMin({inset, inset});
  rt.offsetMax({-inset, -inset});
  platform::Image& img = AddPicture(rt, std::move(sprite), tint);
  // The picture lies over its parent's face and must not take the touches meant for the button
  // there.
  img.raycastTarget(false);
  return img;
}

RoundButton MakeRoundButton(const std::string& name, platform::Transform& parent, Vec2 anchor,
                            Vec2 position, float diameter, Color fill, SpritePtr icon,
                            float iconScale) {
  RoundButton b;
  b.rect = &AnchoredRect(name, parent, anchor, position, {diameter, diameter});
  // Only the picture's size is cut to whole pixels; the rectangle keeps the exact diameter and the
  // disc is stretched to it.
  const int pixels = static_cast<int>(diameter);
  platform::Image& face = AddPicture(
      *b.rect,
      Disc(pixels,
           {.fill = fill, .shine = 0.3f, .outline = kButtonOutline, .shadow = kButtonShadow}));
  b.button = &b.rect->gameObject().AddComponent<platform::Button>();
  b.button->targetGraphic(&face);
  // `iconScale` is the icon's share of the diameter, and the rest is split between two sides: 160
  // at 0.62 gives an inset of 30.4 and an icon 99.2 wide. A null icon adds no child and leaves
  // `b.icon` untouched.
  if (icon)
    b.icon = &InsetPicture("Icon", *b.rect, std::move(icon), diameter * (1 - iconScale) / 2);
  return b;
}

SpritePtr PlayIcon() {
  return Icon("Play", [](Picture& p) { Glyph(p, Triangle(50, 175, 25, 175)); });
}

SpritePtr PauseIcon() {
  return Icon("Pause", [](Picture& p) {
    Glyph(p, Shape::RoundedRect({45, 35, 40, 130}, 12));
    Glyph(p, Shape::RoundedRect({115, 35, 40, 130}, 12));
  });
}

SpritePtr SkipIcon() {
  return Icon("Skip", [](Picture& p) {
    Glyph(p, Triangle(20, 110, 40, 160));
    // Starts at 95, left of the first triangle's tip at 110, so it covers that tip and the two
    // arrows join.
    Glyph(p, Triangle(95, 185, 40, 160));
  });
}

SpritePtr GearIcon() {
  return Icon("Gear", [](Picture& p) {
    Glyph(p, Shape::Star({100, 100}, 8, 92, 70));
    Glyph(p, Shape::Circle({100, 100}, 30), palette::kWoodDark);
  });
}

SpritePtr CloseIcon() {
  return Icon("Close", [](Picture& p) {
    constexpr float d = 18;  // half the bar's width along each axis
    // The corners lie around the diagonal from (30, 30) to (170, 170); 18 along each axis makes
    // the bar about 51 pixels thick.
    const std::vector<Vec2> bar = {
        {30 - d, 30 + d}, {30 + d, 30 - d}, {170 + d, 170 - d}, {170 - d, 170 + d}};
    std::vector<Vec2> mirrored;
    // Mirrored about the canvas's middle, x = 100, to get the other diagonal.
    for (Vec2 v : bar) mirrored.push_back({200 - v.x, v.y});
    Glyph(p, Shape::Polygon(bar));
    Glyph(p, Shape::Polygon(mirrored));
  });
}

SpritePtr SpeakerIcon() {
  return Icon("Speaker", [](Picture& p) {
    Glyph(p, Shape::Polygon({{25, 75}, {70, 75}, {125, 30}, {125, 170}, {70, 125}, {25, 125}}));
    Glyph(p, Shape::Ellipse({160, 100}, {18, 45}));
  });
}

SpritePtr NoteIcon() {
  return Icon("Note", [](Picture& p) {
    Glyph(p,
          Shape::Polygon({{112, 55}, {134, 55}, {134, 175}, {180, 150}, {180, 125}, {112, 160}}));
    // The head is drawn last to cover the stem's foot; its right edge, 92 + 42 = 134, meets the
    // stem's.
    Glyph(p, Shape::Ellipse({92, 55}, {42, 32}));
  });
}

// The crescent's outline: the arc of the moon's disc outside the bite, then
// the bite's arc inside the disc, back to the start.
std::vector<Vec2> Crescent(Vec2 moon, float moonRadius, Vec2 bite, float biteRadius) {
  constexpr int kSteps = 96;
  // Samples the circle every 3.75 degrees and returns the points that pass `keep`, in rising
  // angle. Two circles cross at most twice, so the kept points form a single run, though it may
  // wrap past index 0.
  auto arc = [](Vec2 c, float r, auto keep) {
    std::vector<Vec2> all;
    std::vector<bool> kept;
    for (int i = 0; i < kSteps; ++i) {
      const float a = 2 * 3.14159265f * static_cast<float>(i) / kSteps;
      all.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
      kept.push_back(keep(all.back()));
    }
    // One run of kept points, from where keeping starts, round the circle.
    int start = 0;
    while (start < kSteps && !(kept[start] && !kept[(start + kSteps - 1) % kSteps])) ++start;
    // When no start was found, `start` is `kSteps` and wraps to index 0: the loop then takes the
    // whole circle if every point was kept, and nothing if none was.
    std::vector<Vec2> run;
    for (int i = 0; i < kSteps && kept[(start + i) % kSteps]; ++i)
      run.push_back(all[(start + i) % kSteps]);
    return run;
  };
  auto inside = [](Vec2 c, float r) { return [c, r](Vec2 p) { return (p - c).Length() < r; }; };
  std::vector<Vec2> points =
      arc(moon, moonRadius, [&](Vec2 p) { return !inside(bite, biteRadius)(p); });
  // Both arcs come in rising angle, so where the circles cross, this one begins near the moon
  // arc's start. The distance test below then reverses it; joined unreversed, the polygon would
  // cross itself.
  std::vector<Vec2> back = arc(bite, biteRadius, inside(moon, moonRadius));
  // The bite's arc runs from the moon arc's end back to its start.
  if (!points.empty() && !back.empty() &&
      (back.front() - points.back()).Length() > (back.back() - points.back()).Length())
    std::reverse(back.begin(), back.end());
  // A bite that misses the moon gives an empty `back`, and the result is the full disc.
  points.insert(points.end(), back.begin(), back.end());
  return points;
}

// A crescent moon, its bite see-through.
SpritePtr MoonIcon() {
  return Icon("Moon", [](Picture& p) {
    // The centres are about 52 apart, between the radii's difference of 16 and their sum of 148,
    // so the circles do cross. The crescent is 82 + 52 - 66, about 68 pixels, at its thickest.
    Glyph(p, Shape::Polygon(Crescent({96, 100}, 82, {140, 128}, 66)));
  });
}

SpritePtr MuteMark() {
  return Icon("Mute", [](Picture& p) {
    const Shape slash = Shape::Polygon({{20, 40}, {40, 20}, {180, 160}, {160, 180}});
    p.Fill(slash, palette::kRed);
    p.Outline(slash, 8, palette::kOutline);
  });
}

// A house: a roof over a body with a door cut in it.
// A grown-up and a child side by side: the parent button.
SpritePtr ParentIcon() {
  return Icon("Parent", [](Picture& p) {
    Glyph(p, Shape::RoundedRect({38, 22, 68, 104}, 26));
    Glyph(p, Shape::Circle({72, 152}, 28));
    Glyph(p, Shape::RoundedRect({116, 22, 52, 70}, 20), palette::kYellow);
    Glyph(p, Shape::Circle({142, 114}, 21), palette::kYellow);
  });
}

SpritePtr HomeIcon() {
  return Icon("Home", [](Picture& p) {
    const Shape body = Shape::RoundedRect({45, 25, 110, 95}, 10);
    const Shape roof = Shape::Polygon({{15, 105}, {100, 180}, {185, 105}});
    // The roof must follow the body: its eaves are at 105 and the body's top at 120, so it hides
    // that edge.
    Glyph(p, body);
    Glyph(p, roof);
    p.Fill(Shape::RoundedRect({82, 25, 36, 56}, 8), palette::kWoodDark);
  });
}

// An ear seen from the side, opening to the right: the outer ear, the curl
// of its rim inside, and two arcs of sound coming into it.
SpritePtr EarIcon() {
  return Icon("Ear", [](Picture& p) {
    // A band between two radii over an angle range, as one polygon.
    auto arc = [](Vec2 c, float r_in, float r_out, float from, float to) {
      constexpr int kSteps = 24;
      std::vector<Vec2> band;
      for (int i = 0; i <= kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        band.push_back(c + Vec2{std::cos(a), std::sin(a)} * r_out);
      }
      for (int i = kSteps; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        band.push_back(c + Vec2{std::cos(a), std::sin(a)} * r_in);
      }
      return Shape::Polygon(band);
    };
    constexpr float pi = platform::kPi;
    // The outer ear: round at the top, narrowing to the lobe.
    std::vector<Vec2> ear;
    for (int i = 0; i <= 40; ++i) {
      const float a = 2 * pi * static_cast<float>(i) / 40;
      const float s = std::sin(a);
      // Narrows the lower half from 50 at the sides to 34 at the lobe. At `s` = 0 both branches
      // give 50, so the halves meet without a step; at `s` = -0.5 the half width is 42.
      const float rx = s > 0 ? 50 : 34 + 16 * (1 + s);
      ear.push_back({84 + rx * std::cos(a), 108 + (s > 0 ? 70 : 78) * s});
    }
    Glyph(p, Shape::Polygon(ear));
    // The rim's curl: from the lobe round the top and down into the opening.
    p.Fill(arc({88, 116}, 20, 34, -0.35f * pi, 1.05f * pi), palette::kWoodDark);
    p.Fill(Shape::Circle({72, 92}, 9), palette::kWoodDark);
    // Sound coming in from the right.
    for (int k = 0; k < 2; ++k) {
      // The radii are 38 and 62, giving bands of 32 to 44 and 56 to 68 pixels, each about 50
      // degrees up and down from the horizontal.
      const float r = 38 + 24 * static_cast<float>(k);
      Glyph(p, arc({126, 108}, r - 6, r + 6, -0.28f * pi, 0.28f * pi));
    }
  });
}

SpritePtr CaptionIcon() {
  return Icon("Caption", [](Picture& p) {
    Glyph(p, Shape::RoundedRect({22, 62, 156, 106}, 30));
    // The tail reaches up to 70, past the bubble's bottom at 62, so no gap shows between them.
    Glyph(p, Shape::Polygon({{52, 70}, {92, 70}, {48, 30}}));
    p.Fill(Shape::RoundedRect({48, 124, 104, 16}, 8), palette::kOutline);
    p.Fill(Shape::RoundedRect({48, 92, 72, 16}, 8), palette::kOutline);
  });
}

RoundButton MakeSayItAgainButton(platform::Transform& parent, Vec2 anchor, Vec2 position,
                                 float diameter) {
  // A diameter below the minimum touch target is raised to it, so the button can come out larger
  // than asked for.
  RoundButton b =
      MakeRoundButton("SayItAgainButton", parent, anchor, position,
                      std::max(diameter, kMinTouchTarget), palette::kViolet, EarIcon(), 0.62f);
  auto& again = b.button->gameObject().AddComponent<Game::Captions::SayItAgain>();
  // The handler holds a `Ref` and tests it at each click, so a click after the component is gone
  // does nothing.
  platform::Ref<Game::Captions::SayItAgain> ref(&again);
  b.button->onClick += [ref] {
    if (ref) ref->Replay();
  };
  // Making the button also installs the captions layer, so callers need no separate step for it.
  CaptionsLayer::Install();
  return b;
}

// A circular arrow, turning anticlockwise: an open ring with a head.
SpritePtr RestartIcon() {
  return Icon("Restart", [](Picture& p) {
    constexpr int kSteps = 32;
    constexpr Vec2 c{100, 100};
    constexpr float outer = 78, inner = 46;
    // From 99 to 405 degrees the ring covers 306 and leaves a gap of 54 at the upper right, where
    // the head goes.
    const float from = platform::kPi * 0.55f, to = platform::kPi * 2.25f;
    std::vector<Vec2> ring;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / kSteps;
      ring.push_back(c + Vec2{std::cos(a), std::sin(a)} * outer);
    }
    for (int i = kSteps; i >= 0; --i) {
      const float a = from + (to - from) * static_cast<float>(i) / kSteps;
      ring.push_back(c + Vec2{std::cos(a), std::sin(a)} * inner);
    }
    // The head at the ring's start, pointing along the turn (clockwise there).
    const Vec2 radial{std::cos(from), std::sin(from)};
    // The radial direction turned a quarter clockwise. The head's base is centred on the ring's
    // middle radius, 62, and its tip lies 44 pixels ahead, inside the gap.
    const Vec2 along{radial.y, -radial.x};
    const float mid = (outer + inner) / 2, half = 46;
    const Vec2 base = c + radial * mid;
    const Shape head =
        Shape::Polygon({base + radial * half, base + along * 44, base - radial * half});
    Glyph(p, Shape::Polygon(std::move(ring)));
    Glyph(p, head);
  });
}

}  // namespace content::kit

/*
 * Builds the whole map scene in code: a painted house in world space, and over it a canvas with
 * the tappable points, room shadows, dotted ways, corner buttons and the hidden-object panel. One
 * room index from 0 to 12 ties everything together, since the helpers that turn it into a centre,
 * a size and a point place the walls, shadows, buttons and ways alike. World objects use units
 * directly, while canvas objects go through a helper that multiplies by a common factor, so both
 * layers line up. BuildMap creates siblings from back to front, then hands the finished objects to
 * the map's components. A small link component joins the panel's open and close clicks to the
 * autorun and to an idle timer.
 */
#include "content/scenes/map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/hidden_menu_target.h"
#include "content/kit/ho_furniture.h"
#include "content/kit/menu_ui.h"
#include "content/kit/picture_cache.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "content/scenes/ho_game_levels.h"
#include "game/go_to_scene_button.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/progress/custom_shadow.h"
#include "game/progress/ho_level_button.h"
#include "game/progress/ho_panel_button.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_back_key.h"
#include "game/progress/map_controller.h"
#include "game/progress/map_point.h"
#include "game/progress/map_way.h"
#include "game/scene_loader.h"
#include "game/scenes.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/safe_area_container.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;

// World (units). The canvas matches the screen height at 1080 units, so one
// world unit is kUnit canvas units at every aspect, both centred on (0, 0).
constexpr Vec2 kReference{1920, 1080};
// Orthographic half height is doubled to give the full visible height, so this is canvas height
// divided by world height. Every position shared by the house and the canvas depends on it.
constexpr float kUnit = kReference.y / (2 * kit::kCameraSize);

// The house: four rooms on each of three floors, the attic above.
constexpr float kRoomWidth = 3;
// Must stay equal to the step between neighbours in kFloorY (-3.1, -0.7, 1.7), as kRoomWidth must
// to the step in kRoomX. The room tables are written out by hand and do not follow a change here.
constexpr float kRoomHeight = 2.4f;
constexpr float kRoomGap = 0.16f;  // the wooden walls between rooms
constexpr std::array<float, 4> kRoomX{-4.5f, -1.5f, 1.5f, 4.5f};
constexpr std::array<float, 3> kFloorY{-3.1f, -0.7f, 1.7f};
constexpr Vec2 kAtticCenter{0, 3.6f};
constexpr Vec2 kAtticSize{3.6f, 1.4f};
constexpr float kRoofBase = 2.85f;
constexpr float kRoofTop = 4.9f;
constexpr float kRoofHalfWidth = 6.8f;
constexpr float kGrassY = -4.65f;
constexpr float kPictureScale = 100;  // sprite pixels per unit

// Points: discs at the room centres, a little below the middle.
constexpr float kPointSize = 1.5f;  // touch target, units
constexpr float kPointDrop = 0.25f;
constexpr float kPointMarkSize = 0.8f;
constexpr Vec3 kPulsation{0.12f, 0.12f, 0};

// Ways: dots from point to point, clear of both discs.
constexpr float kDotSize = 0.24f;
// Measured from a point's centre to a dot's centre. The disc's radius is 0.75 and a dot's is 0.12,
// so 0.9 leaves a gap of 0.03; a larger point or dot needs a larger clearance.
constexpr float kDotClearance = 0.9f;
constexpr float kDotSpacing = 0.34f;
// Has to be at least 2, because the spacing along a way divides by the number of dots minus one.
constexpr int kMinDots = 3;
constexpr float kWayFadeDuration = 1.5f;

// Room shadows.
constexpr float kShadowAlpha = 0.82f;
constexpr float kShadowFade = 1.2f;

// The current point's sparkles.
constexpr float kSparkleSize = 0.2f;
constexpr float kSparkleSpeed = 1.1f;
constexpr float kSparkleLifetime = 1.1f;
constexpr float kSparkleRate = 28;
constexpr float kSparkleRadius = 0.7f;

// The hidden-object panel.
// The home button, in canvas units from the safe area's top left corner, as
// in every other scene.
constexpr Vec2 kHomeAt{24, -8};
constexpr float kHomeSize = 170;

// The magnifier's centre, in canvas units from the same corner: right of
// the home button.
constexpr Vec2 kOpenButtonAt{kHomeAt.x + kHomeSize + 110, kHomeAt.y - kHomeSize / 2};
// The developer menu's hidden target: the top-right corner, clear of the buttons.
constexpr Vec2 kHiddenMenuCorner{1, 1};
// World units, unlike the home button's size and corner offsets, which are canvas units; it is
// multiplied by kUnit where it is used.
constexpr float kHiddenMenuSide = 1.4f;
constexpr float kOpenButtonSize = 1.4f;
constexpr Vec3 kOpenButtonPulsation{0.1f, 0.1f, 0};
// The rooms in two rows of three (the scrolling walls above, the static
// rooms below): every card on screen from 4:3 to 21:9.
constexpr Vec2 kPanelSize{11.6f, 7.6f};
// The card's half size is 5.8 by 3.8 and the button's is 0.65, so the button sticks out 0.15 past
// the card's top right corner.
constexpr Vec2 kCloseButtonAt{5.3f, 3.3f};  // from the panel's centre
constexpr float kCloseButtonSize = 1.3f;
constexpr int kLevelColumns = 3;
constexpr float kLevelButtonSize = 2.6f;
constexpr float kLevelButtonStep = 3.0f;
constexpr float kLevelRowStep = 3.0f;
// 9 by 6 units. The same size serves the scrolled content, so the grid of three columns and two
// rows fills it exactly; the column count, the steps and kHOLevels have to change together.
constexpr Vec2 kViewportSize{kLevelColumns * kLevelButtonStep, 2 * kLevelRowStep};
constexpr Vec2 kViewportAt{0, -0.3f};
constexpr float kBlockerAlpha = 0.45f;
// An open panel nobody touches closes by itself, so the map's autorun
// carries an idle child on.
constexpr float kPanelIdleClose = 20;

struct HOLevelEntry {
  // Part of the level's identity: ids 1 to 3 occur once with true and once with false, so levelId
  // alone does not name a level.
  bool takeFromScroll;
  int levelId;
};
// The position in this table decides the cell: the first three entries form the upper row, the
// next three the lower one.
constexpr std::array<HOLevelEntry, 6> kHOLevels{
    {{true, 1}, {true, 2}, {true, 3}, {false, 1}, {false, 2}, {false, 3}}};

struct RoomLook {
  Color wall;
  Color item;
  // For a disc or a star only itemSize.x is used, as the diameter; the table gives those equal
  // sides.
  int kind;     // 0 box, 1 disc, 2 star, 3 oval
  Vec2 itemAt;  // from the room centre
  Vec2 itemSize;
};
// In play order.
const std::array<RoomLook, 13> kRooms{{
    {pal::kCream, pal::kRed, 0, {-0.9f, -0.55f}, {0.9f, 0.7f}},             // hall: a chest
    {Color::Hex(0xFCEFD9), pal::kTeal, 3, {0.9f, -0.65f}, {1.0f, 0.5f}},    // kitchen: a bowl
    {Color::Hex(0xEAF4E0), pal::kGrass, 1, {-0.95f, 0.5f}, {0.7f, 0.7f}},   // garden room
    {pal::kCream, pal::kWoodDark, 0, {0.9f, 0.2f}, {0.5f, 1.6f}},           // the front door
    {Color::Hex(0xE6F2FA), pal::kYellow, 2, {-0.9f, 0.55f}, {0.7f, 0.7f}},  // nursery
    {pal::kCream, pal::kViolet, 0, {0.9f, -0.5f}, {0.9f, 0.8f}},            // grandmother's
    {Color::Hex(0xFCEFD9), pal::kRed, 3, {-0.9f, -0.65f}, {1.0f, 0.45f}},   // bathroom
    {Color::Hex(0xEAF4E0), pal::kTeal, 0, {0.95f, 0.4f}, {0.7f, 0.9f}},     // study
    {pal::kCream, pal::kYellow, 1, {-0.95f, 0.55f}, {0.6f, 0.6f}},          // music room
    {Color::Hex(0xE6F2FA), pal::kGrass, 0, {0.9f, -0.5f}, {0.9f, 0.8f}},    // bedroom
    {Color::Hex(0xFCEFD9), pal::kViolet, 2, {-0.9f, 0.5f}, {0.6f, 0.6f}},   // playroom
    {pal::kCream, pal::kWoodLight, 0, {0.95f, -0.45f}, {0.6f, 1.0f}},       // wardrobe
    {Color::Hex(0xF3E3C3), pal::kRed, 1, {1.25f, 0.05f}, {0.45f, 0.45f}},   // attic
}};

// Rounds to the nearest pixel instead of truncating, so a product that lands just under a whole
// number in floating point does not lose a pixel.
int Px(float units) {
  return static_cast<int>(std::lround(units * kPictureScale));
}

Vec2 RoomCenter(int i) {
  // The attic is the one room outside the four by three grid, so it is taken out before the floor
  // and column are computed; i / 4 would otherwise give 3, past the end of kFloorY.
  if (i == 12) return kAtticCenter;
  const int floor = i / 4;
  const int slot = i % 4;
  // Running back keeps consecutive rooms next to each other. Room index 3 ends the ground floor at
  // x = 4.5 and index 4 has slot 0, column 3, so it sits directly above; index 7 likewise ends at
  // column 0, under index 8.
  const int column = floor == 1 ? 3 - slot : slot;  // the first floor runs back
  return {kRoomX[column], kFloorY[floor]};
}
Vec2 RoomSize(int i) {
  // The gap is taken off the size only, not the spacing, so each grid room loses 0.08 on every
  // side and the frame behind shows through as walls 0.16 thick. The attic has no neighbours and
  // keeps its full size.
  return i == 12 ? kAtticSize : Vec2{kRoomWidth - kRoomGap, kRoomHeight - kRoomGap};
}
Vec2 PointAt(int i) {
  // Points and ways both take their positions from here, so the dots stay aimed at the discs if
  // the drop changes. The attic is only 1.4 high and its point stays centred.
  Vec2 c = RoomCenter(i);
  return {c.x, c.y - (i == 12 ? 0 : kPointDrop)};
}

kit::Look LookOf(Color fill, float outline = 6, float shadow = 10) {
  kit::Look l;
  l.fill = fill;
  l.outline = outline;
  l.shadow = shadow;
  return l;
}

// --- world pictures -------------------------------------------------------

SpriteRenderer& Put(const std::string& name, Transform& parent, SpritePtr sprite, Vec2 at,
                    const char* layer, int order = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition({at.x, at.y, 0});
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  return r;
}

SpritePtr Roof() {
  return kit::KeptPicture("Kit/Map/Roof", [] {
    // The picture is exactly as large as the roof in world units, 13.6 by 2.05, which is why
    // BuildHouse can place it by the middle of its base and top without scaling.
    const int w = Px(2 * kRoofHalfWidth), h = Px(kRoofTop - kRoofBase);
    Picture p(w, h);
    Shape s = Shape::Polygon({{4, 4}, {static_cast<float>(w - 4), 4}, {w / 2.0f, h - 4.0f}});
    p.Shadow(s, {0, -4}, 10, pal::kOutline.WithAlpha(0.4f));
    p.Fill(s, Paint::Linear({0, 0}, {0, static_cast<float>(h)}, pal::kRed,
                            Color::Lerp(pal::kRed, Color::White(), 0.25f)));
    p.Outline(s, 8, pal::kOutline);
    return p.ToSprite("Map/Roof");
  });
}

// The width and height come from the table in world units. Kind 0 and any value without a case of
// its own become a rounded box.
SpritePtr Item(const RoomLook& r) {
  const kit::Look look = LookOf(r.item, 5, 6);
  const int w = Px(r.itemSize.x), h = Px(r.itemSize.y);
  switch (r.kind) {
    case 1:
      return kit::Disc(w, look);
    case 2:
      return kit::Star(w, 5, look);
    case 3:
      return kit::Oval(w, h, look);
    default:
      return kit::RoundedBox(w, h, 14, look);
  }
}

// Sorting layers and orders decide what covers what: the frame has order 1 and so covers the
// roof's lower edge, and each floor board has order 1 above its wall.
void BuildHouse() {
  GameObject& house = GameObject::Create("House");
  Transform& t = house.transform();
  const float floorsBottom = kFloorY.front() - kRoomHeight / 2;
  const float floorsTop = kFloorY.back() + kRoomHeight / 2;
  Put("Grass", t, kit::RoundedBox(2200, 120, 40, LookOf(pal::kGrass, 6, 0)), {0, kGrassY}, "Bg");
  Put("Roof", t, Roof(), {0, (kRoofBase + kRoofTop) / 2}, "Bg");
  Put("Frame", t,
      kit::RoundedBox(Px(4 * kRoomWidth + 0.3f), Px(floorsTop - floorsBottom + 0.3f), 30,
                      LookOf(pal::kWoodDark)),
      {0, (floorsTop + floorsBottom) / 2}, "Bg", 1);
  for (int i = 0; i < 13; ++i) {
    const RoomLook& look = kRooms[i];
    const Vec2 c = RoomCenter(i), size = RoomSize(i);
    const std::string n = "Room" + std::to_string(i + 1);
    Put(n, t, kit::RoundedBox(Px(size.x), Px(size.y), 18, LookOf(look.wall, 4, 0)), c, "Interior");
    // The board is 0.1 narrower than the room and 0.22 thick, with its centre 0.16 above the
    // room's bottom edge. That leaves a margin of 0.05 at the sides and below, so the wall's
    // outline stays visible.
    Put(n + "Floor", t,
        kit::RoundedBox(Px(size.x - 0.1f), Px(0.22f), 8, LookOf(pal::kWoodLight, 3, 0)),
        {c.x, c.y - size.y / 2 + 0.16f}, "Interior", 1);
    Put(n + "Item", t, Item(look), {c.x + look.itemAt.x, c.y + look.itemAt.y}, "Default");
  }
}

// --- UI --------------------------------------------------------------------

RectTransform& Place(const std::string& name, Transform& parent, Vec2 atUnits, Vec2 sizeUnits) {
  GameObject& o = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.pivot({0.5f, 0.5f});
  rt.anchoredPosition({atUnits.x * kUnit, atUnits.y * kUnit});
  rt.sizeDelta({sizeUnits.x * kUnit, sizeUnits.y * kUnit});
  return rt;
}

// Fills the parent at any screen shape with zero offsets, which keeps the container's centre on
// the parent's centre. Place relies on that for everything that has to lie over the house.
RectTransform& Stretch(const std::string& name, Transform& parent) {
  GameObject& o = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(o);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.offsetMin({0, 0});
  rt.offsetMax({0, 0});
  return rt;
}

// Touches pass through by default, so decoration such as stars, dots and room shadows never takes
// a tap meant for a button beneath it. Buttons and the panel's surfaces turn raycasts on.
Image& AddImage(RectTransform& rt, SpritePtr sprite, Color color = Color::White(),
                bool raycast = false) {
  Image& img = rt.gameObject().AddComponent<Image>();
  img.sprite(std::move(sprite));
  img.color(color);
  img.raycastTarget(raycast);
  return img;
}

Button& MakeButton(RectTransform& rt, Image& face) {
  face.raycastTarget(true);
  Button& b = rt.gameObject().AddComponent<Button>();
  b.targetGraphic(&face);
  return b;
}

SpritePtr Magnifier(int size) {
  return kit::KeptPicture("Kit/Map/Magnifier" + std::to_string(size), [size] {
    Picture p(size, size);
    const float c = size / 2.0f, r = size / 2.0f - 8;
    Shape disc = Shape::Circle({c, c}, r);
    p.Shadow(disc, {0, -4}, 8, pal::kOutline.WithAlpha(0.45f));
    p.Fill(disc, pal::kYellow);
    p.Outline(disc, 7, pal::kOutline);
    // The offsets below are drawn for a 160 pixel picture and scaled by k; the map's own button is
    // 140 pixels, so k is 0.875 there. The outer disc is derived from the size directly.
    const float k = size / 160.0f;
    Shape handle = Shape::Polygon({{c + 10 * k, c - 22 * k},
                                   {c + 22 * k, c - 10 * k},
                                   {c + 48 * k, c - 36 * k},
                                   {c + 36 * k, c - 48 * k}});
    // Drawn before the lens so that the lens and its rim cover the handle's upper end.
    p.Fill(handle, pal::kWoodDark);
    p.Outline(handle, 4, pal::kOutline);
    Shape lens = Shape::Circle({c - 8 * k, c + 8 * k}, 30 * k);
    p.Fill(lens, pal::kSky);
    p.Outline(lens, 8 * k, pal::kOutline);
    return p.ToSprite("Map/Magnifier" + std::to_string(size));
  });
}

SpritePtr CloseCross(int size) {
  return kit::KeptPicture("Kit/Map/Close" + std::to_string(size), [size] {
    Picture p(size, size);
    const float c = size / 2.0f, r = size / 2.0f - 8;
    Shape disc = Shape::Circle({c, c}, r);
    p.Shadow(disc, {0, -4}, 8, pal::kOutline.WithAlpha(0.45f));
    p.Fill(disc, pal::kRed);
    p.Outline(disc, 7, pal::kOutline);
    const float a = r * 0.5f, w = r * 0.14f;
    // Two bars across the disc, each a rectangle along a diagonal.
    const float h = w / std::sqrt(2.0f);
    for (float s : {1.0f, -1.0f}) {
      // The offset n is perpendicular to the bar, and its length is w because h is w divided by
      // the square root of two; the bar is therefore 2w thick. At 130 pixels r is 57 and w about
      // 8, which gives bars about 16 pixels thick. With s = 1 the bar rises to the right, with s =
      // -1 it falls.
      const Vec2 from{c - a, c - s * a}, to{c + a, c + s * a}, n{-s * h, h};
      p.Fill(Shape::Polygon({from + n, to + n, to - n, from - n}), pal::kCream);
    }
    return p.ToSprite("Map/Close" + std::to_string(size));
  });
}

SpritePtr Padlock(int size) {
  return kit::KeptPicture("Kit/Map/Padlock" + std::to_string(size), [size] {
    Picture p(size, size);
    const float c = size / 2.0f;
    Shape shackle =
        Shape::RoundedRect({c - size * 0.22f, c - 2, size * 0.44f, size * 0.4f}, size * 0.2f);
    p.Fill(shackle, pal::kOutline);
    Shape inner =
        Shape::RoundedRect({c - size * 0.13f, c, size * 0.26f, size * 0.28f}, size * 0.12f);
    p.Fill(inner, Color::Clear());
    // Drawn last, over the lower end of the shackle. At 70 pixels the body reaches up to about 38
    // while the shackle starts at 33, so the two overlap and leave no gap.
    Shape body = Shape::RoundedRect({c - size * 0.3f, size * 0.12f, size * 0.6f, size * 0.42f}, 10);
    p.Fill(body, pal::kYellow);
    p.Outline(body, 5, pal::kOutline);
    return p.ToSprite("Map/Padlock" + std::to_string(size));
  });
}

// Presses its close button when the panel has been open for a while without
// being closed, and tells the controller when the panel covers the map and
// when it uncovers it again (the controller cancels and re-arms the autorun).
class PanelAutorunLink : public Component {
 public:
  // Both references are read when the component is enabled, which is where the handlers are
  // attached.
  Ref<Game::HOPanelButton> open;
  Ref<Game::HOPanelButton> close;

  void OnEnable() override {
    if (open) open->Click += Bind<void()>(this, &PanelAutorunLink::Opened);
    if (close) close->Click += Bind<void()>(this, &PanelAutorunLink::Closed);
  }
  // Removes exactly the handlers OnEnable adds, so enabling again does not attach them twice, and
  // stops the timer so it cannot press the button while the link is disabled.
  void OnDisable() override {
    if (open) open->Click -= Bind<void()>(this, &PanelAutorunLink::Opened);
    if (close) close->Click -= Bind<void()>(this, &PanelAutorunLink::Closed);
    Game::Helpers::QDOVirtual::KillTween(idle_);
  }
  // Killing the earlier timer first leaves at most one pending, even if the open button clicks
  // twice. The countdown starts at that click, and only another click on the open button restarts
  // it.
  void Opened() {
    Game::MapAdditional::PanelActive.Invoke(true);
    Game::Helpers::QDOVirtual::KillTween(idle_);
    // The delayed call keeps a reference that it checks when it fires, rather than a bare this,
    // because the component or its button may be gone 20 seconds later.
    Ref<PanelAutorunLink> self(this);
    idle_ = Game::Helpers::QDOVirtual::DelayedCall(kPanelIdleClose, [self] {
      // Goes through the button's own onClick, so its listeners run just as they do for a tap, and
      // closing needs no second path here.
      if (self && self->close && self->close->button) self->close->button->onClick.Invoke();
    });
  }
  // Stops the timer before reporting, so a panel closed by hand does not get a second press later.
  void Closed() {
    Game::Helpers::QDOVirtual::KillTween(idle_);
    Game::MapAdditional::PanelActive.Invoke(false);
  }

 private:
  Tween idle_;
};

// The same object carries the image, the button and the pulsating component, so the pulse moves
// the touch area along with the picture. A zero amplitude, as the close button passes, gives no
// pulse.
Game::HOPanelButton& PanelButton(RectTransform& rt, SpritePtr face, Vec3 amplitude) {
  Image& img = AddImage(rt, std::move(face));
  MakeButton(rt, img);
  auto& b = rt.gameObject().AddComponent<Game::HOPanelButton>();
  b._image = &img;
  b._transform = &rt;
  b._pulsationValue = amplitude;
  return b;
}

void BuildLevelButton(Transform& parent, int index, const HOLevelEntry& level) {
  const int column = index % kLevelColumns;
  const int row = index / kLevelColumns;
  // x runs from the content's left edge and y from its middle. Index 4 has column 1 and row 1, so
  // it lands at 3 * 1.5 = 4.5 and 3 * (0.5 - 1) = -1.5.
  const Vec2 at{kLevelButtonStep * (column + 0.5f), kLevelRowStep * (0.5f - row)};
  RectTransform& rt = Place("HOLevel" + std::string(level.takeFromScroll ? "Scroll" : "Static") +
                                std::to_string(level.levelId),
                            parent, at, {kLevelButtonSize, kLevelButtonSize});
  // Place has anchored the button to its parent's centre; it moves to the left edge here because
  // the cell positions are counted from there. The position is set again after the anchors so that
  // it refers to the new ones.
  rt.SetAnchors({0, 0.5f}, {0, 0.5f});
  rt.anchoredPosition({at.x * kUnit, at.y * kUnit});
  Image& frame = AddImage(rt, kit::Panel(28, LookOf(pal::kWoodLight)));
  frame.type(Image::Type::Sliced);
  Button& button = MakeButton(rt, frame);
  // The first child is the level's picture, a little view of its room; it
  // shows grey while locked, in full colour once open.
  const Vec2 pictureSize{kLevelButtonSize - 0.5f, kLevelButtonSize - 0.7f};
  RectTransform& picture = Place("Picture", rt.transform(), {0, 0.1f}, pictureSize);
  Image& pic = AddImage(picture,
                        kit::ho::RoomPicture(HORoomStyle(level.takeFromScroll, level.levelId),
                                             pictureSize.x, pictureSize.y),
                        Color::Hex(0x9A9A9A));
  // Stars for the level's number: no text needed.
  for (int s = 0; s < level.levelId; ++s) {
    // Centres the row of stars: three of them stand at -0.55, 0 and 0.55, two at -0.275 and 0.275.
    const float x = (s - (level.levelId - 1) / 2.0f) * 0.55f;
    AddImage(Place("Mark" + std::to_string(s + 1), picture.transform(), {x, -0.2f}, {0.5f, 0.5f}),
             kit::Star(50, 5, LookOf(level.takeFromScroll ? pal::kYellow : pal::kRed, 4, 0)));
  }
  // Created after the picture, which has to remain the first child, and therefore drawn over it.
  RectTransform& lock = Place("Lock", rt.transform(), {0, -0.9f}, {0.7f, 0.7f});
  AddImage(lock, Padlock(70));
  auto& ho = rt.gameObject().AddComponent<Game::HOLevelButton>();
  ho._levelId = level.levelId;
  ho._takeFromScroll = level.takeFromScroll;
  ho._lock = &lock.gameObject();
  ho._image = &pic;
  ho._button = &button;
}

}  // namespace

void BuildMap(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kSky);

  BuildHouse();

  GameObject& effect = GameObject::Create("ButtonEffect");
  auto& sparkles = effect.AddComponent<ParticleSystem>();
  sparkles.playOnAwake(false);
  sparkles.loop(true);
  sparkles.startColor(pal::kYellow);
  sparkles.startSize(kSparkleSize);
  sparkles.startSpeed(kSparkleSpeed);
  sparkles.startLifetime(kSparkleLifetime);
  sparkles.emissionRate(kSparkleRate);
  sparkles.shapeRadius(kSparkleRadius);
  sparkles.spreadAngle(180);
  // Negative gravity lets the sparkles drift upwards. At 28 a second and 1.1 seconds of life,
  // about 31 are alive at once, and they travel roughly 1.2 units from where they start.
  sparkles.gravityModifier(-0.05f);
  // Stays inactive until something switches it on; the controller receives both the object and its
  // particle system below.
  effect.SetActive(false);

  GameObject& canvas = GameObject::Create("MapCanvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.referenceResolution(kReference);
  scaler.screenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // A value of 1 scales by height alone. Mixing in the width would make the canvas scale depend on
  // the aspect, and the points would drift off their rooms.
  scaler.matchWidthOrHeight(1);
  canvas.AddComponent<GraphicRaycaster>();
  Transform& ui = canvas.transform();

  // The controller comes first: it is Instance and holds its points before
  // the panel, created last, reads them.
  auto& controller = canvas.AddComponent<Game::MapController>();

  // Points under the shadows: a locked level sits in a dark room.
  RectTransform& points = Stretch("Points", ui);
  for (int i = 0; i < 13; ++i) {
    RectTransform& rt = Place("Point" + std::to_string(i + 1), points.transform(), PointAt(i),
                              {kPointSize, kPointSize});
    Image& face = AddImage(rt, kit::Disc(Px(kPointSize), LookOf(Color::Hex(0xFFF8EC), 8, 10)));
    MakeButton(rt, face);
    AddImage(Place("Mark", rt.transform(), {0, 0}, {kPointMarkSize, kPointMarkSize}),
             kit::Star(Px(kPointMarkSize), 5, LookOf(pal::kTeal, 5, 0)));
    auto& go = rt.gameObject().AddComponent<Game::GoToSceneButton>();
    // The result is dereferenced at once, so every name from Game1 to Game13 has to be a known
    // scene. Point number and game number are the same, so the order of the rooms is also the
    // order of the games.
    go.target = *Game::ParseScenes("Game" + std::to_string(i + 1));
    auto& point = rt.gameObject().AddComponent<Game::MapPoint>();
    point._pulsationValue = kPulsation;
    point._colorEffects = true;
  }

  RectTransform& shadows = Stretch("RoomShadows", ui);
  std::vector<Ref<Game::CustomShadow>> roomShadows;
  for (int i = 0; i < 13; ++i) {
    const Vec2 size = RoomSize(i);
    RectTransform& rt =
        Place("Shadow" + std::to_string(i + 1), shadows.transform(), RoomCenter(i), size);
    // The shadow has the room's own size and corner radius, so it darkens that room and leaves the
    // wooden walls lit. It takes no touches, so the point beneath can still be pressed.
    AddImage(rt, kit::RoundedBox(Px(size.x), Px(size.y), 18, LookOf(pal::kNight, 0, 0)),
             Color::White().WithAlpha(kShadowAlpha));
    auto& shadow = rt.gameObject().AddComponent<Game::CustomShadow>();
    shadow.duration = kShadowFade;
    roomShadows.emplace_back(&shadow);
  }

  // Created after the shadows, so the dots are drawn over dark rooms and not dimmed by them.
  RectTransform& ways = Stretch("Ways", ui);
  const SpritePtr dot = kit::Disc(Px(kDotSize), LookOf(pal::kRed, 3, 0));
  // Thirteen points give twelve ways; way i leads from point i to point i + 1.
  for (int i = 0; i + 1 < 13; ++i) {
    GameObject& way = GameObject::Create("Way" + std::to_string(i + 1), &ways.transform());
    RectTransform& wrt = RectTransform::Of(way);
    wrt.SetAnchors({0, 0}, {1, 1});
    const Vec2 a = PointAt(i), b = PointAt(i + 1);
    const Vec2 d = b - a;
    // Never zero here, because neighbouring points lie at least 2.4 units apart, so the division
    // below is well defined.
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const Vec2 dir{d.x / length, d.y / length};
    const float span = std::max(0.0f, length - 2 * kDotClearance);
    // Rounds to the number of gaps nearest the wanted spacing, then adds one for the end dot.
    // Rooms side by side are 3 apart: the span is 1.2, 1.2 / 0.34 rounds to 4, so 5 dots stand 0.3
    // apart. Rooms one above the other have a span of 0.6 and get 3 dots.
    const int n = std::max(kMinDots, static_cast<int>(std::lround(span / kDotSpacing)) + 1);
    for (int k = 0; k < n; ++k) {
      // The first dot lies one clearance from the start and the last one clearance from the end,
      // with the rest spread evenly, so the spacing adapts instead of leaving a remainder at one
      // end.
      const float s = kDotClearance + span * static_cast<float>(k) / static_cast<float>(n - 1);
      AddImage(Place("Dot" + std::to_string(k + 1), way.transform(),
                     {a.x + dir.x * s, a.y + dir.y * s}, {kDotSize, kDotSize}),
               dot, Color::White().WithAlpha(0));
    }
    way.AddComponent<Game::MapWay>()._fadeDuration = kWayFadeDuration;
  }

  // Home, back to the menu, and the magnifier beside it, both in the safe
  // area's top left corner; under the panel, which hides them while open.
  Transform& safe = kit::MakeSafeArea(ui);
  kit::RoundButton home = kit::MakeRoundButton("HomeButton", safe, {0, 1}, kHomeAt, kHomeSize,
                                               pal::kWoodLight, kit::HomeIcon(), 0.6f);
  home.button->onClick += [] { Game::SceneLoader::SwitchToScene(Game::Scenes::MainMenu); };
  RectTransform& openRt = Place("HOPanelButton", safe, {0, 0}, {kOpenButtonSize, kOpenButtonSize});
  openRt.SetAnchors({0, 1}, {0, 1});
  // Set without kUnit, since kOpenButtonAt is already in canvas units: 24 + 170 + 110 = 304 to the
  // right and 8 + 85 = 93 down. The zero position given to Place is only a placeholder.
  openRt.anchoredPosition(kOpenButtonAt);
  Game::HOPanelButton& open =
      PanelButton(openRt, Magnifier(Px(kOpenButtonSize)), kOpenButtonPulsation);

  // The panel: a dimming blocker, the card, the scrolling row of levels.
  RectTransform& panel = Stretch("HOPanel", ui);
  // Takes raycasts over the whole canvas, so taps beside the card do not reach the points and
  // buttons underneath.
  AddImage(panel, nullptr, Color::Black().WithAlpha(kBlockerAlpha), true);
  RectTransform& body = Place("Body", panel.transform(), {0, 0}, kPanelSize);
  AddImage(body, kit::Panel(40, LookOf(pal::kCream, 8, 14)), Color::White(), true)
      .type(Image::Type::Sliced);
  RectTransform& viewport = Place("Viewport", body.transform(), kViewportAt, kViewportSize);
  // Fully transparent and there only to receive touches, so a drag that begins between two level
  // buttons still reaches the scroll rect.
  AddImage(viewport, nullptr, Color::White().WithAlpha(0), true);
  RectTransform& content = Place("Content", viewport.transform(), {0, 0}, kViewportSize);
  // Anchor and pivot both sit at the middle of the left edge, so a position of zero shows the
  // first column and the level cells can count from the left.
  content.SetAnchors({0, 0.5f}, {0, 0.5f});
  content.pivot({0, 0.5f});
  content.anchoredPosition({0, 0});
  auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.viewport(&viewport);
  scroll.content(&content);
  scroll.horizontal(true);
  scroll.vertical(false);
  scroll.movementType(ScrollRect::MovementType::Elastic);
  for (size_t i = 0; i < kHOLevels.size(); ++i)
    BuildLevelButton(content.transform(), static_cast<int>(i), kHOLevels[i]);
  RectTransform& closeRt =
      Place("CloseButton", body.transform(), kCloseButtonAt, {kCloseButtonSize, kCloseButtonSize});
  Game::HOPanelButton& close = PanelButton(closeRt, CloseCross(Px(kCloseButtonSize)), {});
  // Switched off only once its children are built, so the scene starts with the panel closed.
  panel.gameObject().SetActive(false);

  controller._pointsContainer = &points;
  controller._waysContainer = &ways;
  controller._HOPanelButton = &open;
  controller._buttonEffectContainer = &effect;
  controller._buttonEffectParticleSystem = &sparkles;

  GameObject& additionalObject = GameObject::Create("MapAdditional", &ui);
  auto& additional = additionalObject.AddComponent<Game::MapAdditional>();
  additional._hoPanel = &panel.gameObject();
  additional._openPanelButton = &open;
  additional._closePanelButton = &close;
  additional._activationElements = {&points.gameObject(), &ways.gameObject(), &openRt.gameObject(),
                                    &home.rect->gameObject()};
  // Handed over in room order, so entry i belongs to room i; the local list must not be used after
  // this.
  additional._roomsShadows = std::move(roomShadows);
  // The panel is already inactive at this point, so the search has to ask for inactive components
  // too. It runs after the buttons are built.
  for (auto* b : content.gameObject().GetComponentsInChildren<Game::HOLevelButton>(true))
    additional._hoLevelsButtons.emplace_back(b);
  // Sits beside the panel and not on it: on the panel it would be disabled with it, and would miss
  // the click that opens it.
  auto& link = additionalObject.AddComponent<PanelAutorunLink>();
  link.open = &open;
  link.close = &close;
  canvas.AddComponent<Game::MapBackKey>().panel = &additional;
  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>("music_map");

  kit::AddHiddenMenuTarget(ui, kHiddenMenuCorner, kHiddenMenuSide * kUnit);
}

}  // namespace content

/*
 * Builds a bedside table from a fixed body and a drawer that slides out sideways. The body picture
 * already has the dark opening in it, and the drawer is a separate object whose front covers that
 * opening while closed. Inner wall, front, contents and touch area are all children of the drawer,
 * so moving that one transform moves them together. BedsideTablePicture paints the closed table as
 * a single picture instead, with the drawer drawn in.
 */
#include "content/kit/props/bedside_table.h"

#include "content/kit/painted.h"
#include "content/kit/pictures.h"

namespace content::kit::props {
namespace {

using namespace platform;
namespace pal = palette;

// Serves as the board's thickness too, so changing it moves the cabinet's sides and its top.
constexpr float kTopBoard = 0.16f;  // the top overhangs the cabinet by this much each side
// The height of the legs; kLeg is the width of one.
constexpr float kLegs = 0.32f;
constexpr float kLeg = 0.14f;
constexpr float kInsideRise = 0.14f;  // the inner wall seen over the drawer's front
constexpr float kKnob = 0.11f;
constexpr float kLineBold = 8;
constexpr Color kBody = Color::Hex(0xA86B43);  // between the kit's two woods
// The inner wall is behind the body, so it shows only where the drawer has slid out past it. Order
// 3 lies between the two.
constexpr int kOrderInside = 2;
constexpr int kOrderBody = 4;
constexpr int kOrderFront = 6;

std::string Sized(const char* name) {
  return std::string(name) + std::to_string(static_cast<int>(kBedsideWidth * 100)) + "x" +
         std::to_string(static_cast<int>(kBedsideHeight * 100));
}

// The body: with (0, 0) at the bottom left of the legs.
void PaintBody(Pen& d, bool withDrawer) {
  const float w = kBedsideWidth, h = kBedsideHeight;
  const float cabinetW = w - 2 * kTopBoard;
  // The cabinet reaches 0.02 up behind the top board, so no gap shows between them.
  const Shape cabinet = d.Box(kTopBoard, kLegs, cabinetW, h - kLegs - kTopBoard + 0.02f, 0.06f);
  Shade(d, cabinet);
  // Painted before the cabinet, which hides the upper 0.05 of each leg. Both legs stand 0.08 in
  // from the cabinet's sides.
  for (float x : {kTopBoard + 0.08f, w - kTopBoard - 0.08f - kLeg})
    d.Part(d.Box(x, 0, kLeg, kLegs + 0.05f, 0.05f), Darker(kBody, 0.2f), 0.2f, 5);
  d.Part(cabinet, kBody, 0.2f, 6);
  d.Part(d.Box(0, h - kTopBoard, w, kTopBoard, 0.07f), Darker(kBody, 0.12f), 0.25f, 6);
  // The cupboard below the drawer, and the drawer's opening.
  const float doorY = kLegs + 0.14f,
              doorH = kBedsideDrawerY - kBedsideDrawerHeight / 2 - doorY - 0.14f;
  // The door fills the space between the cabinet's foot and the drawer with 0.14 free above and
  // below, so the drawer's lower edge has to stay above 0.6 or the door has no height left.
  d.Part(d.Box(kTopBoard + 0.14f, doorY, cabinetW - 0.28f, doorH, 0.06f), Lighter(kBody, 0.06f),
         0.15f, 4);
  d.Part(d.Circle(w - kTopBoard - 0.32f, doorY + doorH / 2, 0.07f), pal::kYellow, 0.3f, 3);
  const float slotX = w / 2 - kBedsideDrawerWidth / 2,
              slotY = kBedsideDrawerY - kBedsideDrawerHeight / 2;
  d.Flat(d.Box(slotX, slotY, kBedsideDrawerWidth, kBedsideDrawerHeight, 0.05f),
         Darker(kBody, 0.55f));
  // The same front and knob as FrontPicture paints, so a change to one belongs in the other as
  // well.
  if (withDrawer) {
    d.Part(d.Box(slotX, slotY, kBedsideDrawerWidth, kBedsideDrawerHeight, 0.06f),
           Lighter(kBody, 0.2f), 0.25f, kLineBold);
    d.Part(d.Circle(slotX + 0.28f, kBedsideDrawerY, kKnob), pal::kYellow, 0.35f, 5);
  }
}

// The body stands on its foot; the whole table (for a bubble) is centred.
SpritePtr BodyPicture(bool withDrawer) {
  // The two paintings need names of their own, as they differ in both content and pivot.
  return Painted(Sized(withDrawer ? "Props/BedsideTable_" : "Props/BedsideTableBody_"),
                 kBedsideWidth, kBedsideHeight,
                 {kBedsideWidth / 2, withDrawer ? kBedsideHeight / 2 : 0},
                 [=](Pen& d) { PaintBody(d, withDrawer); });
}

SpritePtr FrontPicture() {
  const float w = kBedsideDrawerWidth, h = kBedsideDrawerHeight;
  return Painted("Props/BedsideDrawerFront_" + std::to_string(static_cast<int>(w * 100)) + "x" +
                     std::to_string(static_cast<int>(h * 100)),
                 w, h, {w / 2, h / 2}, [=](Pen& d) {
                   d.Part(d.Box(0, 0, w, h, 0.06f), Lighter(kBody, 0.2f), 0.25f, kLineBold);
                   // The knob on the side it is pulled by.
                   d.Part(d.Circle(0.28f, h / 2, kKnob), pal::kYellow, 0.35f, 5);
                 });
}

SpritePtr InsidePicture() {
  // The pivot is at the middle of the lower edge and sits at the drawer's centre, so half the
  // front's height plus the rise puts the wall 0.14 above the front. It is 0.05 narrower on each
  // side.
  const float w = kBedsideDrawerWidth - 0.1f, h = kBedsideDrawerHeight / 2 + kInsideRise;
  return Painted("Props/BedsideDrawerInside_" + std::to_string(static_cast<int>(w * 100)) + "x" +
                     std::to_string(static_cast<int>(h * 100)),
                 w, h, {w / 2, 0},
                 [=](Pen& d) { d.Part(d.Box(0, 0, w, h, 0.04f), Darker(kBody, 0.3f), 0.1f, 5); });
}

}  // namespace

SpritePtr BedsideTablePicture() {
  return BodyPicture(true);
}

BedsideTableProp MakeBedsideTable(Transform& parent, Vec3 foot,
                                  const BedsideTableOptions& options) {
  BedsideTableProp p;
  GameObject& root = GameObject::Create(options.name, &parent);
  root.transform().localPosition(foot);
  p.root = &root;
  Put(GameObject::Create("Body", &root.transform()), BodyPicture(false), "Interactive", kOrderBody);

  GameObject& drawer = GameObject::Create("Drawer", &root.transform());
  // Has to match `_closed` below, as the drawer starts shut; the front's pivot is its centre,
  // which puts it right over the opening.
  drawer.transform().localPosition({0, kBedsideDrawerY, 0});
  p.drawer = &drawer.transform();
  Put(GameObject::Create("Inside", p.drawer), InsidePicture(), "Interactive", kOrderInside);
  Put(GameObject::Create("Front", p.drawer), FrontPicture(), "Interactive", kOrderFront);
  // Things placed under here travel with the drawer.
  p.contents = &GameObject::Create("Contents", p.drawer).transform();

  // The callback fills in fields of `p` through a reference. The touch area hangs under the
  // drawer, so it follows the front as it slides.
  GameObject& touch = GameObject::Instantiate("Touch", p.drawer, [&](GameObject& o) {
    p.drawerCollider =
        &o.AddComponent<BoxCollider2D>(kBedsideDrawerTouch, Vec2{kBedsideDrawerTouchOffset, 0});
    p.drawerCollider->enabled(false);
    auto& slide = o.AddComponent<Game::OpenThingByTouchVector>();
    slide._thing = p.drawer;
    slide._thingCollider = p.drawerCollider;
    slide._closed = {0, kBedsideDrawerY};
    // To the left, the side the knob is on, at an unchanged height.
    slide._opened = {-kBedsideDrawerSlide, kBedsideDrawerY};
    slide._moveDuration = kBedsideDrawerSeconds;
    slide._sound = options.sound;
    p.drawerController = &slide;
  });
  (void)touch;
  return p;
}

}  // namespace content::kit::props

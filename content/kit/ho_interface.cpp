/*
 * Builds the scene's overlay canvas in code and hands its parts to one `UIManager`.
 * `BuildHOInterface` makes the canvas and manager, then the safe area, then the controls inside
 * it; the builders of the top panel, progress bar, clock and hint each store their component in a
 * field of the manager. The controls' objects are gathered into one list, which `Result` takes at
 * the end, so the result panel has to be built last. Sizes and positions are the constants at the
 * top, in canvas units from an anchor, and later siblings draw over earlier ones.
 */
#include "content/kit/ho_interface.h"

#include <string>
#include <utility>
#include <vector>

#include "content/kit/ho_panel_pictures.h"
#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "game/hidden_objects/button_pulsation.h"
#include "game/scene_loader.h"
#include "game/scenes.h"
#include "platform/object/ref.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_anchor.h"
#include "ui/safe_area_container.h"

namespace content::kit {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::SpritePtr;
using platform::Transform;
using platform::Vec2;

// Over the scene's world and its other canvases, under the service canvas
// that carries the fade screen.
constexpr int kCanvasOrder = 10;

// Anchors are shares of the parent, x from the left and y from the bottom. Offsets from a top
// anchor are therefore negative to go down, and those from a right anchor negative to go left.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kCentre{0.5f, 0.5f};

// Top panel: a row of cells in a rounded panel that fits the row.
constexpr Vec2 kTopPanelAt{0, -26};
constexpr float kCellSize = 162;  // 1.5 world units
constexpr float kCellSpacing = 16;
constexpr int kTopPanelPadding = 14;
constexpr float kCellIconSize = 100;
// About the cell's centre the icon spans -28 to 72 and the counter -77 to -19: both stay within
// the cell's half height of 81 and overlap by 9.
constexpr Vec2 kCellIconAt{0, 22};
constexpr Vec2 kCellCounterAt{0, -48};
constexpr Vec2 kCellCounterSize{kCellSize, 58};
constexpr int kCellCounterFont = 48;
// The not-yet-found look of a cell's icon: a dark warm silhouette.
constexpr Color kUnfoundTint{0.34f, 0.28f, 0.24f, 1};

// Progress bar of static levels: the icon at the left end, the bar, "3/10".
constexpr Vec2 kProgressAt{0, -26};
constexpr Vec2 kProgressSize{800, 180};
constexpr float kProgressIconSize = 160;
// Along the 800-wide panel the icon's back takes 16 to 176, the bar 196 to 596 and the score 606
// to 782. Widening one of them means moving those to its right.
constexpr float kProgressIconX = 96;
constexpr float kBarLeft = 196;
constexpr Vec2 kBarSize{400, 64};
constexpr float kBarInset = 8;
constexpr float kScoreLeft = 606;
constexpr Vec2 kScoreSize{176, 90};
constexpr int kScoreFont = 62;

// Clock, top right.
constexpr Vec2 kClockAt{-24, -10};
constexpr float kClockSize = 196;
constexpr float kClockFillSize = 150;
constexpr Vec2 kHandSize{16, 74};
// As a share of the hand's height: at 74 units the axis sits about 6.2 above the lower end.
constexpr float kHandPivotY = 8.0f / 96.0f;  // the hand picture's axis
constexpr float kHandCapSize = 26;
constexpr Color kClockFillTint{0.91f, 0.33f, 0.31f, 0.6f};

// Hint button, bottom right.
constexpr Vec2 kHintAt{-40, 40};
constexpr float kHintSize = 176;  // 1.6 world units
constexpr float kHintQuestionInset = 34;

// Back button, top left.
constexpr Vec2 kBackAt{24, -8};
constexpr float kBackSize = 170;
constexpr float kSayItAgainSize = 150;
// Centred under the back button: 24 + (170 - 150) / 2 = 34 across, and the button's own offset and
// height plus a gap of 20 down, which makes -198.
constexpr Vec2 kSayItAgainAt{34, -8 - kBackSize - 20};

// Result panel: waits below the screen; the panel component moves it up.
constexpr Vec2 kResultSize{900, 640};
// The panel's top edge is then at -1300 + 320 = -980, below the reference screen's bottom edge at
// -540, so nothing of it peeps in.
constexpr Vec2 kResultWaitAt{0, -1300};
constexpr float kResultRadius = 48;
constexpr Color kFadeTint{0.17f, 0.11f, 0.08f, 0.62f};
constexpr Vec2 kStarsAt{0, 110};
constexpr Vec2 kStarsSize{760, 300};
// Showing order: two stars are children 0 and 1 (left and right, balanced
// about the centre); one star is child 2, so the middle star stands alone.
struct StarPlace {
  Vec2 at;
  float size;
  float tilt;  // degrees
};
// Before tilting, the side stars begin 230 - 98 = 132 from the centre and the middle one reaches
// 125, which leaves 7 units between them. Their outer edges at 328 stay inside the container's
// half width of 380.
constexpr StarPlace kStarPlaces[] = {
    {{-230, -28}, 196, 14}, {{230, -28}, 196, -14}, {{0, 18}, 250, 0}};
constexpr Color kStarSlotTint{0.45f, 0.33f, 0.25f, 0.35f};
constexpr float kResultButtonSize = 176;
constexpr Vec2 kRestartAt{-150, -190};
constexpr Vec2 kToMapAt{150, -190};
constexpr float kToMapPulse = 0.12f;
constexpr float kToMapPulseInterval = 1.2f;

// An offset of {0, 0} is the middle of the parent, whatever the parent's size.
RectTransform& Centred(const std::string& name, Transform& parent, Vec2 at, Vec2 size) {
  return AnchoredRect(name, parent, kCentre, at, size);
}

// Raycasts are turned off, so a picture made here does not swallow a press meant for something
// behind it.
Image& Pic(RectTransform& rect, SpritePtr sprite, Color tint = Color::White(),
           Image::Type type = Image::Type::Simple) {
  Image& image = AddPicture(rect, std::move(sprite), tint);
  image.type(type);
  image.raycastTarget(false);
  return image;
}

// Room the kit keeps around a shadowed picture: a sliced card is drawn that
// far outside its rectangle, so that the rectangle is what a child sees.
constexpr float kShadowBleed = 17;

// A sliced card behind the rest of `rect`, its visible edge on the rectangle.
void Card(RectTransform& rect, SpritePtr sprite, float bleed = kShadowBleed) {
  // A negative inset makes the picture larger than `rect`: with a bleed of 17, a 162-unit cell
  // gets a card 196 units wide.
  Image& image = InsetPicture("Card", rect, std::move(sprite), -bleed);
  image.type(Image::Type::Sliced);
  // Without this a layout group on `rect` would give the card a place in the row, as if it were a
  // cell.
  image.gameObject().AddComponent<platform::LayoutElement>().ignoreLayout(true);
  // First among the siblings means drawn first, so the card stays behind children that were added
  // before it.
  image.transform().SetAsFirstSibling();
}

// Anchors in opposite corners with no offsets: the rectangle follows its parent's size from then
// on.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.offsetMin({0, 0});
  rect.offsetMax({0, 0});
}

// Overrides the image type set earlier. The fill then sweeps round like a clock hand from twelve
// as `fillAmount` goes from 0 to 1.
void FillFromTop(Image& image) {
  image.type(Image::Type::Filled);
  image.fillMethod(Image::FillMethod::Radial360);
  image.fillOrigin(static_cast<int>(Image::Origin360::Top));
  image.fillClockwise(true);
}

// Leaves the text empty; the caller stores the reference in the component that will write the
// number.
platform::Text& Digits(RectTransform& rect, int size) {
  platform::Text& text = rect.gameObject().AddComponent<platform::Text>();
  text.fontSize(size);
  text.bold(true);
  text.color(palette::kOutline);
  text.alignment(platform::TextAnchor::MiddleCenter);
  text.raycastTarget(false);
  return text;
}

// Shared look of the kit's cards here; an outline of 0 gives a plain shape, as for the clock's
// cap.
Look Soft(Color fill, float outline = 6) {
  Look look;
  look.fill = fill;
  look.shine = 0.15f;
  look.outline = outline;
  return look;
}

// The cell template: the back, the icon in the not-yet-found look, the count.
void BuildCell(GameObject& cell) {
  // Handed to the manager as a function, so it must make a complete cell from the object it is
  // given and use nothing local to `TopPanel`.
  RectTransform& rt = RectTransform::Of(cell);
  rt.sizeDelta({kCellSize, kCellSize});
  Card(rt, HOCellBack());
  auto& panel = cell.AddComponent<Game::PanelCell>();
  Image& icon = Pic(Centred("Icon", cell.transform(), kCellIconAt, {kCellIconSize, kCellIconSize}),
                    nullptr, kUnfoundTint);
  icon.preserveAspect(true);
  // The icon has no sprite yet. These two fields are how the cell's picture and count are reached
  // later.
  panel._hoImage = &icon;
  panel._textCounter = &Digits(
      Centred("Counter", cell.transform(), kCellCounterAt, kCellCounterSize), kCellCounterFont);
}

platform::Transform& TopPanel(Transform& canvas, Game::UIManager& m) {
  // Only the width adapts to the cells; the height is fixed at 162 + 2 * 14 = 190.
  RectTransform& panel = AnchoredRect("TopPanel", canvas, kTop, kTopPanelAt,
                                      {kCellSize, kCellSize + 2 * kTopPanelPadding});
  Card(panel, Panel(36, Soft(palette::kWoodLight)));
  auto& row = panel.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
  row.padding({kTopPanelPadding, kTopPanelPadding, kTopPanelPadding, kTopPanelPadding});
  row.childAlignment(platform::TextAnchor::MiddleCenter);
  row.childForceExpandWidth(false);
  row.childForceExpandHeight(false);
  // Together with the inner row's fitter this makes the panel grow with its cells: three cells
  // take 3 * 162 + 2 * 16 = 518, and the padding brings the panel to 546.
  panel.gameObject().AddComponent<platform::ContentSizeFitter>().horizontalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);

  RectTransform& cells = Centred("Cells", panel.transform(), {0, 0}, {kCellSize, kCellSize});
  auto& layout = cells.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
  layout.spacing(kCellSpacing);
  layout.childAlignment(platform::TextAnchor::MiddleCenter);
  layout.childForceExpandWidth(false);
  layout.childForceExpandHeight(false);
  cells.gameObject().AddComponent<platform::ContentSizeFitter>().horizontalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);

  // The manager gets the panel, the inner row that holds the cells, and the builder for one cell.
  // The row itself starts empty.
  m._topPanel = &panel.transform();
  m._topPanelContainer = &cells.transform();
  m._topPanelCell = &BuildCell;
  return panel.transform();
}

platform::Transform& Progress(Transform& canvas, Game::UIManager& m) {
  RectTransform& root = AnchoredRect("Progress", canvas, kTop, kProgressAt, kProgressSize);
  Card(root, Panel(36, Soft(palette::kWoodLight)));
  auto& progress = root.gameObject().AddComponent<Game::ProgressIndicator>();

  const Vec2 left{0, 0.5f};
  RectTransform& iconBack = AnchoredRect("IconBack", root.transform(), left, {kProgressIconX, 0},
                                         {kProgressIconSize, kProgressIconSize});
  // With the pivot in the middle, `kProgressIconX` is the icon's centre. The icon below does the
  // same, so it sits 12 units inside its back on each side.
  iconBack.pivot(kCentre);
  Card(iconBack, HOCellBack());
  RectTransform& icon = AnchoredRect("Icon", root.transform(), left, {kProgressIconX, 0},
                                     {kProgressIconSize - 24, kProgressIconSize - 24});
  icon.pivot(kCentre);
  Image& iconImage = Pic(icon, nullptr);
  iconImage.preserveAspect(true);
  progress._image = &iconImage;

  RectTransform& bar = AnchoredRect("Bar", root.transform(), left, {kBarLeft, 0}, kBarSize);
  Pic(bar, HOProgressTrough(), Color::White(), Image::Type::Sliced);
  auto& slider = bar.gameObject().AddComponent<platform::Slider>();
  // Shown, never dragged.
  slider.interactable(false);
  slider.wholeNumbers(true);
  // The fill moves inside this inset area, not the whole trough, so a full bar still shows 8 units
  // of trough around it. The area is 384 wide: at 3 of 10 the fill covers about 115.
  RectTransform& area = RectTransform::Of(GameObject::Create("Fill Area", &bar.transform()));
  area.SetAnchors({0, 0}, {1, 1});
  area.offsetMin({kBarInset, kBarInset});
  area.offsetMax({-kBarInset, -kBarInset});
  RectTransform& fill = RectTransform::Of(GameObject::Create("Fill", &area.transform()));
  Stretch(fill);
  Pic(fill, HOProgressFill(), Color::White(), Image::Type::Sliced);
  // From here on the slider sizes the fill, replacing the stretch set above.
  slider.fillRect(&fill);
  progress._slider = &slider;

  progress._text = &Digits(
      AnchoredRect("Score", root.transform(), left, {kScoreLeft, 0}, kScoreSize), kScoreFont);
  m._progressIndicator = &progress;
  return root.transform();
}

platform::Transform& Clock(Transform& canvas, Game::UIManager& m) {
  RectTransform& root =
      AnchoredRect("Clock", canvas, kTopRight, kClockAt, {kClockSize, kClockSize});
  Pic(root, HOClockFace());
  auto& timer = root.gameObject().AddComponent<Game::UITimer>();
  Image& fill = Pic(Centred("Fill", root.transform(), {0, 0}, {kClockFillSize, kClockFillSize}),
                    HOClockFill(), kClockFillTint);
  FillFromTop(fill);
  // The dial starts with nothing filled.
  fill.fillAmount(0);
  timer._fillArea = &fill;
  RectTransform& hand = Centred("Hand", root.transform(), {0, 0}, kHandSize);
  // The hand turns about its pivot, so the pivot must be on the picture's axis; placed at {0, 0},
  // it then lies on the middle of the face.
  hand.pivot({0.5f, kHandPivotY});
  Pic(hand, HOClockHand());
  timer._arrow = &hand.transform();
  // Made after the hand so that it covers the axis.
  Pic(Centred("Cap", root.transform(), {0, 0}, {kHandCapSize, kHandCapSize}),
      Disc(static_cast<int>(kHandCapSize), Soft(palette::kOutline, 0)));
  m._timer = &timer;
  return root.transform();
}

platform::Transform& Hint(Transform& canvas, Game::UIManager& m) {
  RectTransform& root =
      AnchoredRect("HintButton", canvas, kBottomRight, kHintAt, {kHintSize, kHintSize});
  RectTransform& backRect = RectTransform::Of(GameObject::Create("Back", &root.transform()));
  Stretch(backRect);
  // Not made with `Pic`, which would turn raycasts off: this is the button's target graphic.
  Image& back = AddPicture(backRect, HOHintBack());
  FillFromTop(back);
  Image& question =
      InsetPicture("Question", root, HOHintQuestion(), kHintQuestionInset, Color::White());
  FillFromTop(question);
  auto& button = root.gameObject().AddComponent<platform::Button>();
  button.targetGraphic(&back);
  // After its pictures: it takes the images of its first two children.
  auto& reloading = root.gameObject().AddComponent<Game::ReloadingButton>();
  reloading._reloadTime = kHOHintReloadTime;
  m._reloadingButton = &reloading;
  return root.transform();
}

platform::Button& Back(Transform& canvas) {
  RoundButton b = MakeRoundButton("BackButton", canvas, kTopLeft, kBackAt, kBackSize,
                                  palette::kWoodLight, HomeIcon(), 0.6f);
  // The handler captures nothing, so it does not depend on any object of this canvas.
  b.button->onClick += [] { Game::SceneLoader::SwitchToScene(Game::Scenes::Map); };
  return *b.button;
}

void Result(Transform& canvas, Game::UIManager& m, HOInterface& ui,
            const std::vector<platform::Ref<GameObject>>& toHide) {
  // Made before the panel, so it darkens everything built earlier and stays behind the panel.
  RectTransform& fade = RectTransform::Of(GameObject::Create("ResultFade", &canvas));
  Stretch(fade);
  // A raycast target: with the panel up nothing behind it can be pressed.
  fade.gameObject().AddComponent<Image>().color(kFadeTint);
  fade.gameObject().SetActive(false);

  RectTransform& panel = Centred("ResultPanel", canvas, kResultWaitAt, kResultSize);
  // Inactive before its component is added, and still inactive when the fields at the end of this
  // function are set.
  panel.gameObject().SetActive(false);
  Card(panel, Panel(kResultRadius, Soft(palette::kCream, 8)));
  auto& result = panel.gameObject().AddComponent<Game::ResultPanelUI>();

  // Two containers with the same places: the slots are faint shapes that always show with the
  // panel, and the stars lie over them, hidden. Only the stars' container goes to the component,
  // so its child indices match `kStarPlaces`.
  RectTransform& slots = Centred("StarSlots", panel.transform(), kStarsAt, kStarsSize);
  RectTransform& stars = Centred("Stars", panel.transform(), kStarsAt, kStarsSize);
  for (size_t i = 0; i < std::size(kStarPlaces); ++i) {
    const StarPlace& s = kStarPlaces[i];
    const Vec2 size{s.size, s.size};
    RectTransform& slot = Centred("Slot" + std::to_string(i), slots.transform(), s.at, size);
    slot.transform().localEulerAngles({0, 0, s.tilt});
    Pic(slot, HOResultStar(), kStarSlotTint);
    RectTransform& star = Centred("Star" + std::to_string(i), stars.transform(), s.at, size);
    star.transform().localEulerAngles({0, 0, s.tilt});
    Pic(star, HOResultStar());
    star.gameObject().SetActive(false);
  }

  // The handlers keep a `Ref` and test it before use instead of holding a bare pointer to the
  // component.
  platform::Ref<Game::ResultPanelUI> r(&result);
  RoundButton restart = MakeRoundButton("RestartButton", panel.transform(), kCentre, kRestartAt,
                                        kResultButtonSize, palette::kYellow, RestartIcon(), 0.6f);
  restart.rect->pivot(kCentre);
  restart.button->onClick += [r] {
    if (r) r->Restart();
  };
  RoundButton toMap = MakeRoundButton("MapButton", panel.transform(), kCentre, kToMapAt,
                                      kResultButtonSize, palette::kTeal, HomeIcon(), 0.6f);
  // The centre pivot makes the place below the stars symmetrical with the restart button and lets
  // the pulse grow evenly to all sides.
  toMap.rect->pivot(kCentre);
  toMap.button->onClick += [r] {
    if (r) r->LoadScene("Map");
  };
  auto& pulse = toMap.rect->gameObject().AddComponent<Game::UI::ButtonPulsation>();
  pulse._scaleDelta = kToMapPulse;
  pulse._puslsationInterval = kToMapPulseInterval;

  result.fadeObj = &fade.gameObject();
  result.starsContainer = &stars.transform();
  result.uiToHide = toHide;
  m._resultPanel = &result;
  ui.restart = restart.button;
  ui.toMap = toMap.button;
}

}  // namespace

// The returned pointers do not own anything; the objects belong to the canvas's hierarchy.
HOInterface BuildHOInterface() {
  HOInterface ui;
  GameObject& canvas = MakeOverlayCanvas("HO Canvas", kCanvasOrder);
  Transform& t = canvas.transform();
  ui.canvas = &canvas;
  ui.manager = &canvas.AddComponent<Game::UIManager>();
  Game::UIManager& m = *ui.manager;

  // The controls keep clear of a phone's notch and rounded corners; the
  // result panel is centred on the whole screen.
  Transform& controls = MakeSafeArea(t);
  // The top panel and the progress bar are both built here, at the same place. Anything added to
  // the controls that should vanish behind the result belongs in this list before `Result` is
  // called.
  std::vector<platform::Ref<GameObject>> toHide;
  toHide.emplace_back(&TopPanel(controls, m).gameObject());
  toHide.emplace_back(&Progress(controls, m).gameObject());
  toHide.emplace_back(&Clock(controls, m).gameObject());
  toHide.emplace_back(&Hint(controls, m).gameObject());
  ui.back = &Back(controls);
  toHide.emplace_back(&ui.back->gameObject());
  // Under the back button: the room's instruction and hints again.
  RoundButton ear = MakeSayItAgainButton(controls, kTopLeft, kSayItAgainAt, kSayItAgainSize);
  ui.sayItAgain = ear.button;
  toHide.emplace_back(&ear.rect->gameObject());
  Result(t, m, ui, toHide);
  return ui;
}

}  // namespace content::kit

/*
 * Builds the menu from two halves: a world of sprites with two tappable characters, and an overlay
 * canvas with play buttons and a settings panel. Clicks travel through small handlers that hold a
 * Ref to their target and test it before each call: play buttons pass a mode number to
 * MainMenuManger, and the settings button goes through the parent gate to the panel. Order matters
 * in the main function: the manager exists before the buttons, the flag template before the panel
 * that spawns flags, and both button and panel before they are looked up by name and joined.
 */
#include "content/scenes/main_menu.h"

#include <string>

#include "content/kit/dialogue_panel.h"
#include "content/kit/family.h"
#include "content/kit/flags.h"
#include "content/kit/hidden_menu_target.h"
#include "content/kit/menu_ui.h"
#include "content/kit/parent_gate.h"
#include "content/kit/pictures.h"
#include "content/kit/scene_camera.h"
#include "game/captions/captions_mode_button.h"
#include "game/characters/character_greeting.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/progress/main_menu_manger.h"
#include "localization/lang_button.h"
#include "localization/lang_toggle.h"
#include "localization/languages.h"
#include "platform/device/device_language.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "services/notification_builder.h"
#include "ui/audio_toggle.h"
#include "ui/parent_gate.h"
#include "ui/settings_panel.h"

namespace content {
namespace {

using namespace platform;
namespace pal = kit::palette;
using Kelto::Audio::AudioToggle;
using Kelto::Audio::Toggles;

// Game modes of the play buttons: normal play, toddler (a tap places an
// object at once), relaxed (longer hint delays).
constexpr int kNormalMode = 1;
constexpr int kToddlerMode = 2;
constexpr int kRelaxedMode = 5;
// Tomorrow's reminder: its id, and the time of day in minutes after midnight.
constexpr int kReminderId = 101;
// 18 * 60 = 1080 minutes, which is six in the evening.
constexpr int kReminderMinutes = 18 * 60;

// World (units).
constexpr float kFloorY = -3;
constexpr Vec3 kBrumoAt{-5.4f, kFloorY, 0};
constexpr Vec3 kDadeduAt{5.2f, kFloorY, 0};
// Their touch targets (from the feet up) and what each says when tapped.
constexpr Vec2 kBrumoTouch{1.6f, 3.2f};
constexpr Vec2 kDadeduTouch{1.4f, 2.4f};
constexpr const char* kBrumoHello = "brm-69";
constexpr const char* kDadeduHello = "ji-12";
constexpr Vec3 kHillAt{0, kFloorY - 1.2f, 0};
constexpr Vec3 kHouseAt{0, 1.4f, 0};
constexpr Vec3 kRoofAt{0, 3.55f, 0};
constexpr Vec3 kSunAt{-6.6f, 3.6f, 0};
constexpr Vec3 kCloudAt[] = {{-2.8f, 4.1f, 0}, {5.6f, 3.2f, 0}};
constexpr Vec3 kTreeAt{-7.6f, -0.9f, 0};

// UI (canvas units at the 1920x1080 reference; 108 per world unit).
constexpr float kPlayDiameter = 300;
constexpr Vec2 kPlayAt{0, -230};
constexpr float kModeDiameter = 200;
// Mirrors the relaxed button about the middle. Sideways, 340 - 150 - 100 leaves 90 units between
// the big button's edge and the smaller one's.
constexpr Vec2 kToddlerAt{-340, -280};
constexpr Vec2 kRelaxedAt{340, -280};
constexpr float kSettingsDiameter = 150;
constexpr Vec2 kSettingsAt{-40, -40};
// Left of the settings button, smaller: a grown-up's control, not a child's.
constexpr float kParentDiameter = 130;
// The x adds the settings button's inset, its width and a gap: -40 - 150 - 40 = -230. The y is 10
// lower because this button is smaller: hung by their top edges, both have their centre at -115
// (-50 - 65 and -40 - 75).
constexpr Vec2 kParentAt{-40 - kSettingsDiameter - 40, -50};
constexpr float kToggleDiameter = 180;
constexpr float kToggleRowY = 130;
// With a diameter of 180 this leaves 40 units between neighbours. The four places at -1.5, -0.5,
// 0.5 and 1.5 spacings fall at -330, -110, 110 and 330, so the row is centred.
constexpr float kToggleSpacing = 220;
constexpr float kCloseDiameter = 140;
constexpr Vec2 kLanguagesAt{0, -140};
// A row of n flags needs 210n + 30(n - 1) units: three take 690 of this width, while four would
// take 930. Check this sum when languages are added.
constexpr Vec2 kLanguagesSize{880, 180};
constexpr Vec2 kFlagSize{210, 140};
constexpr float kFlagSpacing = 30;
// Negative, so the frame grows past the flag by 10 on each side: 210 x 140 becomes 230 x 160, the
// size its picture is drawn at.
constexpr float kSelectionInset = -10;

// The position is relative to the parent. The renderer is returned so that a caller can go on to
// adjust the object, as the roof does with its scale.
SpriteRenderer& Put(const std::string& name, Transform& parent, SpritePtr sprite, Vec3 at,
                    const char* layer, int order = 0) {
  GameObject& o = GameObject::Create(name, &parent);
  o.transform().localPosition(at);
  auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
  r.sortingLayerName(layer);
  r.sortingOrder(order);
  return r;
}

kit::Look Soft(Color fill, float outline = 6, float shadow = 10) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

// Depth comes from the layer name and the order within it, not from z, which is 0 throughout. A
// new piece needs an order that fits its neighbours: on "Bg" the sun is 0, puffs 1, clouds 2 and
// the hill 3.
void Landscape(Scene& scene) {
  Transform& world = GameObject::Create("Landscape", scene).transform();
  Put("Sun", world, kit::Disc(170, Soft(pal::kYellow)), kSunAt, "Bg", 0);
  for (const Vec3& at : kCloudAt) {
    // The puff sits up and to the left of its cloud and one order below it, so just its top shows
    // and the two read as one shape.
    Put("Puff", world, kit::Disc(120, Soft(Color::White(), 4, 0)), at + Vec3{-0.4f, 0.4f, 0}, "Bg",
        1);
    Put("Cloud", world, kit::Oval(260, 110, Soft(Color::White(), 4, 0)), at, "Bg", 2);
  }
  Put("Hill", world, kit::Oval(2200, 500, Soft(pal::kGrass, 8, 0)), kHillAt, "Bg", 3);
  Put("Trunk", world, kit::RoundedBox(50, 220, 18, Soft(pal::kWoodDark, 5, 0)), kTreeAt, "Interior",
      0);
  Put("Crown", world, kit::Disc(230, Soft(pal::kGrass, 6)), kTreeAt + Vec3{0, 1.6f, 0}, "Interior",
      1);
  // The family's house.
  Put("Walls", world, kit::RoundedBox(540, 360, 30, Soft(pal::kCream, 8)), kHouseAt, "Interior", 0);
  // A three-sided polygon stretched to 1.75 in width and squashed to 0.62 in height makes a low,
  // wide gable.
  Put("Roof", world, kit::RegularPolygon(380, 3, Soft(pal::kRed, 8)), kRoofAt, "Interior", 1)
      .transform()
      .localScale({1.75f, 0.62f, 1});
  Put("Door", world, kit::RoundedBox(110, 170, 40, Soft(pal::kWoodLight, 6, 0)),
      kHouseAt + Vec3{0, -0.95f, 0}, "Interior", 2);
  for (float x : {-1.6f, 1.6f}) {
    Put("Window", world, kit::RoundedBox(110, 100, 20, Soft(pal::kSky, 6, 0)),
        kHouseAt + Vec3{x, 0.4f, 0}, "Interior", 2);
  }
}

// A tap on a character: he waves and greets the child.
void Greets(const kit::FamilyCharacter& c, Vec2 size, const std::string& line) {
  // The root stands at the feet, so the box is raised by half its height: Brumo's 3.2 units are
  // centred at 1.6 and reach from the ground to 3.2.
  c.root->AddComponent<BoxCollider2D>(size, Vec2{0, size.y / 2});
  auto& greeting = c.root->AddComponent<Game::Characters::CharacterGreeting>();
  greeting.model = Ref<Game::Characters::BrumoFamilyCharacterModel>(c.model);
  greeting.line = line;
}

void Family(Scene& scene) {
  Transform& family = GameObject::Create("Family", scene).transform();
  auto brumo = kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, &family, 0);
  brumo.model->SetFaceDirection(false);  // towards the middle
  Greets(brumo, kBrumoTouch, kBrumoHello);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduAt, &family, 100);
  // Dadedu stands right of the middle and, unlike Brumo, gets no call to turn him.
  Greets(dadedu, kDadeduTouch, kDadeduHello);
}

// Makes one round on/off button whose type tells AudioToggle which setting it stands for. The
// position is that of the centre, since anchors and pivot are all set to the middle.
AudioToggle& SoundToggle(const std::string& name, Transform& parent, Vec2 at, Toggles type,
                         SpritePtr icon, Color fill) {
  // Filled in by the callback and dereferenced at the end, which relies on Instantiate running the
  // callback before it returns.
  AudioToggle* made = nullptr;
  GameObject::Instantiate(name, &parent, [&](GameObject& o) {
    RectTransform& rt = RectTransform::Of(o);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.pivot({0.5f, 0.5f});
    rt.anchoredPosition(at);
    rt.sizeDelta({kToggleDiameter, kToggleDiameter});
    Image& face = kit::AddPicture(rt, kit::Disc(static_cast<int>(kToggleDiameter), Soft(fill, 8)));
    // The inset is taken off each side: 39.6 leaves an icon about 101 wide, and 21.6 leaves a mute
    // mark about 137 wide. The mark is made after the icon, so it lies over it and reaches past
    // its edges.
    kit::InsetPicture("Icon", rt, std::move(icon), kToggleDiameter * 0.22f);
    Image& mute = kit::InsetPicture("Muted", rt, kit::MuteMark(), kToggleDiameter * 0.12f);
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic(&face);
    // The mute mark, not the icon, is the graphic tied to the toggle's state, as the yellow frame
    // is for a flag.
    toggle.graphic(&mute);
    made = &o.AddComponent<AudioToggle>();
    made->ToggleType = type;
  });
  return *made;
}

// Captions off, on or automatic: a round button like the sound toggles, its
// slash for off and an "A" badge for automatic.
void CaptionsToggle(Transform& parent, Vec2 at) {
  kit::RoundButton b =
      kit::MakeRoundButton("CaptionsToggle", parent, {0.5f, 0.5f}, at, kToggleDiameter,
                           pal::kWoodLight, kit::CaptionIcon(), 0.56f);
  // Makes the position mean the button's centre, as in SoundToggle; otherwise this one could sit
  // out of line with the rest of the row.
  b.rect->pivot({0.5f, 0.5f});
  Image& off = kit::InsetPicture("Off", *b.rect, kit::MuteMark(), kToggleDiameter * 0.12f);
  RectTransform& badge =
      kit::AnchoredRect("Automatic", b.rect->transform(), {1, 0}, {14, -6}, {84, 84});
  Image& disc = kit::AddPicture(badge, kit::Disc(84, Soft(pal::kTeal, 5, 0)));
  // The badge and its letter take no touches, so a tap on them goes through to whatever lies
  // beneath.
  disc.raycastTarget(false);
  GameObject& letter = GameObject::Create("A", &badge.transform());
  RectTransform& lr = RectTransform::Of(letter);
  // Anchors at opposite corners with a zero size difference stretch the letter's box over the
  // whole badge, where the text is then centred.
  lr.SetAnchors({0, 0}, {1, 1});
  lr.sizeDelta({0, 0});
  auto& text = letter.AddComponent<platform::Text>();
  text.text("A");
  text.fontSize(54);
  text.bold(true);
  text.color(Color::White());
  text.alignment(platform::TextAnchor::MiddleCenter);
  text.raycastTarget(false);
  // A plain button is used because this setting has three states and a toggle has two; each click
  // calls Next.
  auto& mode = b.button->gameObject().AddComponent<Game::Captions::CaptionsModeButton>();
  mode._offMark = &off.gameObject();
  mode._autoMark = &badge.gameObject();
  Ref<Game::Captions::CaptionsModeButton> ref(&mode);
  b.button->onClick += [ref] {
    if (ref) ref->Next();
  };
}

void RegisterLangToggle() {
  // The lambda runs for each flag made from the template, long after this function has returned,
  // so it must not capture locals. The flag image gets no sprite here.
  Resources::RegisterTemplate(kMenuLangToggleTemplate, [](GameObject& o) {
    RectTransform& rt = RectTransform::Of(o);
    rt.sizeDelta(kFlagSize);
    Image& flag = o.AddComponent<Image>();
    // The selection: a yellow frame around the flag.
    Image& frame = kit::InsetPicture(
        "Selected", rt,
        kit::RoundedBox(static_cast<int>(kFlagSize.x) + 20, static_cast<int>(kFlagSize.y) + 20, 22,
                        {.fill = Color::Clear(),
                         .shine = 0,
                         .outline = 10,
                         .outlineColor = pal::kYellow,
                         .shadow = 0}),
        kSelectionInset);
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic(&flag);
    toggle.graphic(&frame);
    o.AddComponent<Kelto::Localization::LangToggle>();
  });
}

void Languages(RectTransform& body) {
  using Kelto::Localization::LangButton;
  RectTransform& row =
      kit::AnchoredRect("Languages", body.transform(), {0.5f, 0.5f}, kLanguagesAt, kLanguagesSize);
  row.pivot({0.5f, 0.5f});
  RectTransform& flags =
      kit::AnchoredRect("Flags", row.transform(), {0.5f, 0.5f}, {0, 0}, kLanguagesSize);
  flags.pivot({0.5f, 0.5f});
  // The layout group and the toggle group share this object, and it is the parent given to the
  // spawned toggles. One parent thus both places the flags in a row and ties their selection
  // together.
  auto& layout = flags.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing(kFlagSpacing);
  layout.childAlignment(TextAnchor::MiddleCenter);
  // Without forced expansion the flags stay together in the middle with the set spacing, instead
  // of being spread over the full width.
  layout.childForceExpandWidth(false);
  layout.childForceExpandHeight(false);
  flags.gameObject().AddComponent<ToggleGroup>();

  LangButton* button = nullptr;
  GameObject::Instantiate("CurrentFlag", &row.transform(), [&](GameObject& o) {
    RectTransform& rt = RectTransform::Of(o);
    // Anchored to the row's top edge with the pivot at its own bottom, so the current flag stands
    // 10 units above the row, at half size (105 x 70).
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.pivot({0.5f, 0});
    rt.anchoredPosition({0, 10});
    rt.sizeDelta({kFlagSize.x * 0.5f, kFlagSize.y * 0.5f});
    Image& img = o.AddComponent<Image>();
    button = &o.AddComponent<LangButton>();
    button->img = &img;
    button->lang_array = kit::Flags(Kelto::Localization::Languages::available_languages());
    button->parentSettings = &row.gameObject();
    button->toggles_parrent = &flags.transform();
    button->toggle_template = kMenuLangToggleTemplate;
  });
  // Called once the fields above are set, since the toggles need their parent and template. The
  // template must already be registered, which BuildMainMenu does before it builds the panel.
  button->SpawnToggles();
}

void SettingsPanel(Transform& canvas) {
  GameObject* root = Resources::Instantiate(kit::kSettingsPanelTemplate, &canvas);
  // If no panel comes back, the menu is still built; BuildMainMenu then finds none and leaves the
  // settings button without a click handler.
  if (!root) return;
  // BuildMainMenu looks the panel up by exactly this name, so the two must change together.
  root->name("SettingsPanel");
  auto* panel = root->GetComponent<Kelto::SettingsPanel>();
  // Both pointers are followed without a test: the template has to carry a SettingsPanel with its
  // body already set.
  RectTransform& body = *panel->pannel;
  SoundToggle("SoundToggle", body.transform(), {-1.5f * kToggleSpacing, kToggleRowY},
              Toggles::Sounds, kit::SpeakerIcon(), pal::kTeal);
  SoundToggle("MusicToggle", body.transform(), {-0.5f * kToggleSpacing, kToggleRowY},
              Toggles::Music, kit::NoteIcon(), pal::kViolet);
  // Last, the vibration toggle: devices without a vibrator hide it.
  CaptionsToggle(body.transform(), {0.5f * kToggleSpacing, kToggleRowY});
  SoundToggle("VibroToggle", body.transform(), {1.5f * kToggleSpacing, kToggleRowY}, Toggles::Vibro,
              kit::Star(200, 6, Soft(Color::White(), 10, 0)), pal::kYellow);
  Languages(body);
  kit::RoundButton close = kit::MakeRoundButton("Close", body.transform(), {1, 1}, {30, 30},
                                                kCloseDiameter, pal::kRed, kit::CloseIcon());
  // With a centred pivot and an offset of 30 each way, the button's centre lies just outside the
  // panel's top right corner.
  close.rect->pivot({0.5f, 0.5f});
  Ref<Kelto::SettingsPanel> p(panel);
  close.button->onClick += [p] {
    if (p) p->ShowPannel(false, true);
  };
}

void Buttons(Transform& canvas, Game::MainMenuManger& manager) {
  Ref<Game::MainMenuManger> menu(&manager);
  // Makes a click handler for one mode. The menu Ref and the mode are captured by value, because
  // the handlers outlive this function's locals.
  auto play = [menu](int mode) {
    return [menu, mode] {
      if (menu) menu->PlayGame(mode);
    };
  };
  const Vec2 centre{0.5f, 0.5f};
  kit::RoundButton normal = kit::MakeRoundButton("PlayButton", canvas, centre, kPlayAt,
                                                 kPlayDiameter, pal::kTeal, kit::PlayIcon(), 0.5f);
  normal.rect->pivot(centre);
  normal.button->onClick += play(kNormalMode);
  kit::RoundButton toddler =
      kit::MakeRoundButton("ToddlerButton", canvas, centre, kToddlerAt, kModeDiameter, pal::kYellow,
                           kit::Star(200, 5, Soft(Color::White(), 10, 0)), 0.55f);
  toddler.rect->pivot(centre);
  toddler.button->onClick += play(kToddlerMode);
  kit::RoundButton relaxed =
      kit::MakeRoundButton("RelaxedButton", canvas, centre, kRelaxedAt, kModeDiameter, pal::kViolet,
                           kit::MoonIcon(), 0.55f);
  relaxed.rect->pivot(centre);
  relaxed.button->onClick += play(kRelaxedMode);

  // In the corner, kept clear of a phone's notch.
  Transform& safe = kit::MakeSafeArea(canvas);
  // Gets no handler yet, as the panel does not exist at this point. BuildMainMenu finds it later
  // by the path "SafeArea/SettingsButton", so the name matters.
  kit::MakeRoundButton("SettingsButton", safe, {1, 1}, kSettingsAt, kSettingsDiameter,
                       pal::kWoodLight, kit::GearIcon(), 0.62f);
  kit::MakeParentButton(safe, {1, 1}, kParentAt, kParentDiameter);
}

// Every visit to the menu schedules tomorrow's reminder (the same id, so it
// replaces the one before).
void Reminder(Scene& scene) {
  GameObject& o = GameObject::Create("Reminder", scene);
  auto& reminder = o.AddComponent<Kelto::NotificationBuilder>();
  reminder.info = Kelto::NativeNotifications::Builder(kReminderId, "", "");
  reminder.info.targetTime = kReminderMinutes;
  // Each row is keyed by a device language cast to int, followed by the short line and the longer
  // one. A new language needs a row of its own.
  reminder.localizedText = {
      {static_cast<int>(DeviceLanguage::English), "Brumo misses you!",
       "Brumo and Dadedu have a new puzzle ready. Come and play!"},
      {static_cast<int>(DeviceLanguage::Russian), "Брумо скучает!",
       "Брумо и Дадеду приготовили новую загадку. Приходи играть!"},
  };
}

}  // namespace

void BuildMainMenu(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kSky);

  // Made before the canvas because Buttons needs a reference to it for the play handlers.
  auto& manager = GameObject::Create("Menu Manager", scene).AddComponent<Game::MainMenuManger>();
  Reminder(scene);
  Landscape(scene);
  Family(scene);
  GameObject::Create("Music", scene).AddComponent<Game::SceneBackgroundMusic>("music_menu");

  // Templates outlast the scene, so the check keeps a later visit to the menu from registering
  // this one again.
  if (!Resources::HasTemplate(kMenuLangToggleTemplate)) RegisterLangToggle();
  GameObject& canvas = kit::MakeOverlayCanvas("Menu Canvas");
  Buttons(canvas.transform(), manager);
  SettingsPanel(canvas.transform());
  // The developer menu's hidden target: the top-left corner (the settings
  // button holds the other).
  kit::AddHiddenMenuTarget(canvas.transform(), {0, 1}, 1.4f * kit::kCanvasUnitsPerWorldUnit);
  // The settings button opens the panel made after it (drawn above the
  // buttons), for grown-ups only.
  Transform* settings = canvas.transform().Find("SafeArea/SettingsButton");
  Transform* panel = canvas.transform().Find("SettingsPanel");
  // Both must be found before they are joined; a renamed object would leave the button silent
  // rather than cause a crash here.
  if (settings && panel) {
    Ref<Kelto::SettingsPanel> p(panel->gameObject().GetComponent<Kelto::SettingsPanel>());
    settings->gameObject().GetComponent<Button>()->onClick += [p] {
      // The gate gets its own copy of the Ref and tests it when it calls back, not when the button
      // is tapped, so a panel that has gone in between is not touched.
      Kelto::ParentGate::Ask([p] {
        if (p) p->ShowPannel(true, true);
      });
    };
  }
}

}  // namespace content

/*
 * Builds a scrolling page of play records and settings, and builds all its rows again after a
 * change made on it. OpenParentPage makes the canvas, the viewport and the header once, then calls
 * Refresh, which removes the old rows and passes one Column through the section functions from top
 * to bottom. The Column keeps a running offset that each row moves on, and its final value becomes
 * the height of the scrolled content. Buttons store the new setting and call Refresh, so the rows
 * hold no state and show what the records and settings say at that moment.
 */
#include "content/kit/parent_page.h"

#include <cmath>
#include <ctime>
#include <functional>
#include <vector>

#include "audio/audio_controller.h"
#include "content/kit/menu_ui.h"
#include "content/kit/parent_gate.h"
#include "content/kit/pictures.h"
#include "core/next_frame_call.h"
#include "game/captions/captions.h"
#include "game/parent/parent_records.h"
#include "game/parent/parent_texts.h"
#include "game/progress/game_progress.h"
#include "localization/languages.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "services/analytics_records.h"
#include "ui/ordered_views_manager.h"

namespace content::kit {
namespace {

using namespace platform;
namespace pal = palette;
using Game::Parent::ParentRecords;
using Game::Parent::ParentText;

// Under the gate, above a scene's own canvases.
constexpr int kPageCanvasOrder = 800;
constexpr Color kPaper = Color::Hex(0xFFF4DC);
// Canvas units of the 1920x1080 reference.
constexpr float kHeader = 140;
constexpr float kMargin = 40;
// Rows are inset by margin and padding together, 76 units a side; cards by the margin alone.
constexpr float kCardPadding = 36;
constexpr float kSectionGap = 36;
constexpr float kSectionHeight = 84;
constexpr float kLineHeight = 58;
constexpr float kEventHeight = 96;
constexpr float kChoiceHeight = 104;
// Values and the first choice button start at this x, so they line up down the page.
constexpr float kLabelWidth = 560;
constexpr float kChoiceWidth = 220;
// Leaves 16 units between buttons. Five choices end at 560 + 4 * 236 + 220 = 1724, inside the 1768
// units of a row when the content is 1920 wide; a sixth would not fit.
constexpr float kChoiceStep = 236;
constexpr int kSectionFont = 46;
constexpr int kLineFont = 36;
constexpr int kSmallFont = 30;
constexpr Color kInk = pal::kOutline;
constexpr Color kSoftInk = Color::Hex(0x7A5A44);
// Rooms of each kind, with ids from 1 to 3. The stars section counts by it too, so both sections
// list six rooms.
constexpr int kHelpRooms = 3;
// Measured from the value column, to leave room for the text in front of the stars.
constexpr float kStarsAt = 300;
constexpr float kStarSize = 54;

Look Soft(Color fill, float outline = 6, float shadow = 10) {
  return {.fill = fill, .shine = 0.25f, .outline = outline, .shadow = shadow};
}

// The name a room's stars, tips and help are recorded under.
std::string RoomName(bool scroll, int id) {
  return ParentRecords::RoomName(scroll, id);
}

// The text key is made from kind and id, such as "room_scroll_2", so a higher kHelpRooms needs new
// texts for both kinds.
std::string RoomTitle(bool scroll, int id) {
  return ParentText((scroll ? "room_scroll_" : "room_static_") + std::to_string(id));
}

// Shows the time in the device's time zone. Zero or less counts as no time and gives "--".
std::string LocalTime(int64_t seconds) {
  if (seconds <= 0) return "--";
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Joins the fields as "name: value; name: value" and shortens the result to fit one row.
std::string Fields(const Kelto::AnalyticsRecord& r) {
  std::string text;
  for (const auto& [name, value] : r.fields) {
    if (!text.empty()) text += "; ";
    text += name + ": " + value;
  }
  // Counted in bytes, not letters: Cyrillic text takes two bytes a letter, so about 45 letters
  // fit.
  constexpr size_t kLongest = 90;
  if (text.size() > kLongest) {
    // text[cut] is the first byte to be dropped. If byte 90 is the second half of a two-byte
    // letter, cut goes back to 89 and the whole letter is left out.
    size_t cut = kLongest;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "...";
  }
  return text;
}

// Rows from the top of the content down.
class Column {
 public:
  // Keeps a plain reference to the content, so a Column must not outlive the Refresh that made it.
  // The button handlers do outlive it and therefore get the page's Ref instead.
  Column(Transform& content, Ref<ParentPageView> page) : content_(content), page_(page) {}

  // Closes the last card.
  float Finish() {
    // Must come before y_ is read, because closing the card adds its bottom padding.
    EndCard();
    return y_ + kMargin;
  }

  RectTransform& Row(const std::string& name, float height) {
    GameObject& o = GameObject::Create(name, &content_);
    RectTransform& rt = RectTransform::Of(o);
    // Anchored along the top edge, so the width follows the content and sizeDelta's negative x is
    // the inset from it.
    rt.SetAnchors({0, 1}, {1, 1});
    rt.pivot({0.5f, 1});
    rt.sizeDelta({-2 * (kMargin + kCardPadding), height});
    // y_ counts downwards while the UI's y axis points up, hence the sign. It moves on after the
    // row is placed, so the next row starts at this one's lower edge.
    rt.anchoredPosition({0, -y_});
    y_ += height;
    return rt;
  }

  // A new card with its title; the card grows under the rows that follow.
  void Section(const std::string& name, const std::string& title) {
    // The previous card has to be closed before the gap is added, or it would grow over the gap.
    EndCard();
    y_ += kSectionGap;
    // The card is a sibling of its rows and not their parent. Being created first, it is drawn
    // behind them.
    GameObject& o = GameObject::Create(name + "Card", &content_);
    card_ = &RectTransform::Of(o);
    card_->SetAnchors({0, 1}, {1, 1});
    card_->pivot({0.5f, 1});
    card_->anchoredPosition({0, -y_});
    Image& face = AddPicture(*card_, Panel(28, Soft(Color::Hex(0xFFFBF0), 5, 8)));
    face.type(Image::Type::Sliced);
    face.raycastTarget(false);
    // The height is not known yet; EndCard works it out from this top once the rows are in.
    cardTop_ = y_;
    y_ += kCardPadding / 2;
    RectTransform& row = Row(name, kSectionHeight);
    Label("Label", row.transform(), {0, 0.5f}, {0, 0}, {1500, kSectionHeight}, title, kSectionFont,
          pal::kWoodDark, true, TextAnchor::MiddleLeft);
  }

  // Returns the row so that a caller can add to it, as the stars section does.
  RectTransform& Line(const std::string& name, const std::string& label, const std::string& value,
                      Color valueColor = kInk) {
    RectTransform& row = Row(name, kLineHeight);
    Label("Label", row.transform(), {0, 0.5f}, {0, 0}, {kLabelWidth, kLineHeight}, label, kLineFont,
          kSoftInk, false, TextAnchor::MiddleLeft);
    Label("Value", row.transform(), {0, 0.5f}, {kLabelWidth, 0}, {1250, kLineHeight}, value,
          kLineFont, valueColor, true, TextAnchor::MiddleLeft);
    return row;
  }

  // An analytics record: when and what on one line, its fields under it.
  void Event(const std::string& name, const std::string& what, const std::string& fields) {
    // The row is split into halves of 48 units, the upper for `what` and the lower for the fields.
    RectTransform& row = Row(name, kEventHeight);
    Label("Label", row.transform(), {0, 1}, {0, 0}, {1800, kEventHeight / 2}, what, kLineFont - 2,
          kInk, true, TextAnchor::MiddleLeft);
    Label("Value", row.transform(), {0, 0}, {40, 4}, {1760, kEventHeight / 2}, fields, kSmallFont,
          kSoftInk, false, TextAnchor::MiddleLeft);
  }

  void Note(const std::string& name, const std::string& text, int font = kSmallFont) {
    RectTransform& row = Row(name, kLineHeight);
    Label("Label", row.transform(), {0, 0.5f}, {0, 0}, {1800, kLineHeight}, text, font, kSoftInk,
          false, TextAnchor::MiddleLeft);
  }

  // `name` ends the button's object name after "Choice", and `pick` need only store the value:
  // saving and rebuilding are added by Choices.
  struct Choice {
    std::string name, caption;
    bool selected;
    std::function<void()> pick;
  };
  void Choices(const std::string& name, const std::string& label,
               const std::vector<Choice>& choices) {
    RectTransform& row = Row(name, kChoiceHeight);
    Label("Label", row.transform(), {0, 0.5f}, {0, 0}, {kLabelWidth, kChoiceHeight}, label,
          kLineFont, kSoftInk, false, TextAnchor::MiddleLeft);
    float x = kLabelWidth;
    for (const Choice& c : choices) {
      Button& b =
          PillButton("Choice" + c.name, row.transform(), {0, 0.5f}, {x, 0},
                     {kChoiceWidth, kChoiceHeight - 20}, c.selected ? pal::kTeal : pal::kCream,
                     c.caption, kSmallFont + 2, c.selected ? Color::White() : kInk);
      RectTransform::Of(b.gameObject()).pivot({0, 0.5f});
      // Copied into the handler, since the caller's list of choices is gone by the time of a tap.
      Ref<ParentPageView> page = page_;
      std::function<void()> pick = c.pick;
      b.onClick += [page, pick] {
        if (!page) return;
        // The order matters: the value is stored first, then the save is asked for, and Refresh
        // comes last so that the rebuilt row marks the new choice.
        pick();
        Kelto::NextFrameCall::SavePrefs();
        page->Refresh();
      };
      x += kChoiceStep;
    }
  }

  // The button does nothing by itself; the caller adds the click handler.
  Button& Action(const std::string& name, const std::string& caption, Color fill) {
    RectTransform& row = Row(name, kChoiceHeight + 10);
    Button& b = PillButton("Button", row.transform(), {0, 0.5f}, {0, 0}, {620, kChoiceHeight - 10},
                           fill, caption, kLineFont, Color::White());
    RectTransform::Of(b.gameObject()).pivot({0, 0.5f});
    return b;
  }

 private:
  // Gives the open card its height. The play card, for example, gets 18 + 84 + 2 * 58 + 18 = 236
  // units for its padding, title and two lines. The first Section of a page finds no open card, so
  // that case returns early.
  void EndCard() {
    if (!card_) return;
    y_ += kCardPadding / 2;
    card_->sizeDelta({-2 * kMargin, y_ - cardTop_});
    card_ = nullptr;
  }

  Transform& content_;
  Ref<ParentPageView> page_;
  RectTransform* card_ = nullptr;
  float cardTop_ = 0;
  // Distance from the content's top to the next free place, growing downwards.
  float y_ = 0;
};

void VolumeRow(Column& c, const std::string& name, const std::string& label,
               Kelto::Audio::StreamGroup group) {
  using Kelto::Audio::AudioController;
  // Read at build time; a volume changed elsewhere shows here after the next Refresh.
  const float now = AudioController::GetGroup(group).Volume();
  std::vector<Column::Choice> choices;
  for (int percent : {0, 25, 50, 75, 100}) {
    const float v = static_cast<float>(percent) / 100;
    // The tolerance is half the step of 25 percent, so a volume between the steps marks the
    // nearest one: 0.3 marks 25 %. Exactly halfway, such as 0.375, marks none.
    choices.push_back({std::to_string(percent), std::to_string(percent) + " %",
                       std::fabs(now - v) < 0.125f,
                       [group, v] { AudioController::GetGroup(group).SetVolume(v, true); }});
  }
  c.Choices(name, label, choices);
}

void PlaySection(Column& c) {
  c.Section("PlaySection", ParentText("play_section"));
  c.Line("PlayToday", ParentText("play_today"),
         Game::Parent::PlayTimeText(ParentRecords::PlaySecondsToday(ParentRecords::Today())));
  c.Line("PlayTotal", ParentText("play_total"),
         Game::Parent::PlayTimeText(ParentRecords::PlaySecondsTotal()));
}

void ProgressSection(Column& c) {
  c.Section("ProgressSection", ParentText("progress_section"));
  const auto levels = Game::GameProgress::GameScenes();
  int done = 0;
  // Counts over the game's own list of scenes, which also gives the total, so the two numbers stay
  // in step.
  for (Game::Scenes s : levels) done += Game::GameProgress::IsCompleted(s) ? 1 : 0;
  c.Line("LevelsFinished", ParentText("levels_finished"),
         std::to_string(done) + " " + ParentText("of") + " " + std::to_string(levels.size()));
  c.Section("StarsSection", ParentText("stars_section"));
  for (bool scroll : {true, false}) {
    for (int id = 1; id <= kHelpRooms; ++id) {
      // Zero stars is shown as a room not finished, in the softer colour and without the star
      // pictures.
      const int stars = ParentRecords::Stars(RoomName(scroll, id));
      RectTransform& row = c.Line("Stars_" + RoomName(scroll, id), RoomTitle(scroll, id),
                                  stars > 0 ? ParentText("stars") + ": " + std::to_string(stars) +
                                                  " " + ParentText("of") + " 3"
                                            : ParentText("not_finished"),
                                  stars > 0 ? kInk : kSoftInk);
      // The result panel's stars, small: gold for those earned.
      for (int i = 0; stars > 0 && i < 3; ++i) {
        // With two stars earned the first two are yellow and the third pale. They stand at x 860,
        // 914 and 968 in the row.
        RectTransform& star =
            AnchoredRect("Star" + std::to_string(i + 1), row.transform(), {0, 0.5f},
                         {kLabelWidth + kStarsAt + static_cast<float>(i) * kStarSize, 0},
                         {kStarSize, kStarSize});
        AddPicture(star, Star(static_cast<int>(kStarSize), 5,
                              Soft(i < stars ? pal::kYellow : Color::Hex(0xE9DCC3), 4, 0)))
            .raycastTarget(false);
      }
    }
  }
}

void HelpSection(Column& c) {
  c.Section("HelpSection", ParentText("help_section"));
  c.Note("HelpNote", ParentText("help_note"));
  // `key` both finds the records and names the row, while `title` is just for show. The line is in
  // full ink once either count is above zero.
  auto line = [&](const std::string& key, const std::string& title) {
    const int helped = ParentRecords::HelperActions(key);
    const int tips = ParentRecords::Tips(key);
    c.Line("Help_" + key, title,
           ParentText("helped") + ": " + std::to_string(helped) + "     " + ParentText("tips") +
               ": " + std::to_string(tips),
           helped + tips > 0 ? kInk : kSoftInk);
  };
  // Levels are numbered by their place in the list, but their records go by scene name, so a new
  // order changes the titles and not the counts.
  int n = 0;
  for (Game::Scenes s : Game::GameProgress::GameScenes())
    line(std::string(Game::ToString(s)), ParentText("level") + " " + std::to_string(++n));
  for (bool scroll : {true, false}) {
    for (int id = 1; id <= kHelpRooms; ++id) line(RoomName(scroll, id), RoomTitle(scroll, id));
  }
}

void AnalyticsSection(Column& c, Ref<ParentPageView> page) {
  c.Section("AnalyticsSection", ParentText("analytics_section"));
  const auto records = Kelto::AnalyticsRecords::Read();
  if (records.empty()) c.Note("NoEvents", ParentText("analytics_none"), kLineFont);
  // Limits the rows built on each Refresh. With 55 records, 40 get a row and the note below tells
  // of the other 15.
  const size_t shown = std::min(records.size(), static_cast<size_t>(ParentPageView::kEventRows));
  for (size_t i = 0; i < shown; ++i) {
    const auto& r = records[i];
    c.Event("Event" + std::to_string(i), LocalTime(r.time) + "   " + r.event, Fields(r));
  }
  if (records.size() > shown)
    c.Note("MoreEvents",
           std::to_string(records.size() - shown) + " " + ParentText("analytics_more"));
  // Present even when there are no records. After a tap the rebuilt section shows the NoEvents
  // note.
  Button& del = c.Action("DeleteRecords", ParentText("delete_records"), pal::kRed);
  del.onClick += [page] {
    if (!page) return;
    Kelto::AnalyticsRecords::Clear();
    page->Refresh();
  };
}

void SettingsSection(Column& c, Ref<ParentPageView> page) {
  using Kelto::Audio::StreamGroup;
  c.Section("SettingsSection", ParentText("settings_section"));
  VolumeRow(c, "Voice", ParentText("voice"), StreamGroup::VOICE);
  VolumeRow(c, "Music", ParentText("music"), StreamGroup::MUSIC);
  VolumeRow(c, "Effects", ParentText("effects"), StreamGroup::FX);

  using Game::Captions::CaptionMode;
  using Game::Captions::Captions;
  // Each setting is read afresh on every build, which is how the marked button follows a change.
  const CaptionMode mode = Captions::Mode();
  std::vector<Column::Choice> captions;
  for (auto [m, name, key] : {std::tuple{CaptionMode::Off, "Off", "captions_off"},
                              std::tuple{CaptionMode::On, "On", "captions_on"},
                              std::tuple{CaptionMode::Automatic, "Automatic", "captions_auto"}}) {
    captions.push_back({name, ParentText(key), mode == m, [m = m] { Captions::SetMode(m); }});
  }
  c.Choices("Captions", ParentText("captions"), captions);

  using Kelto::Localization::Languages;
  std::vector<Column::Choice> languages;
  const Kelto::Language current = Languages::GetLanguage();
  for (Kelto::Language lang : Languages::available_languages()) {
    // Each language by its own name, so a parent finds theirs.
    const std::string own = lang == Kelto::Language::Russian   ? "Русский"
                            : lang == Kelto::Language::English ? "English"
                                                               : std::string(Kelto::ToString(lang));
    // The object's name comes from the language itself and not from the caption, so it stays the
    // same whatever is shown on the button.
    languages.push_back({std::string(Kelto::ToString(lang)), own, lang == current,
                         [lang] { Languages::SetLanguage(lang); }});
  }
  // A pick here changes the texts of the whole page, which the Refresh in Choices then builds in
  // the new language.
  c.Choices("Language", ParentText("language"), languages);

  std::vector<Column::Choice> lengths;
  // A button is marked on an exact match, so a stored length outside kSessionLengths marks none. A
  // length of 0 is the "off" choice.
  const int minutes = ParentRecords::SessionMinutes();
  for (int m : ParentRecords::kSessionLengths) {
    lengths.push_back(
        {std::to_string(m),
         m == 0 ? ParentText("session_off") : std::to_string(m) + " " + ParentText("time_minutes"),
         m == minutes, [m] { ParentRecords::SetSessionMinutes(m); }});
  }
  c.Choices("Session", ParentText("session"), lengths);
  // Tested when the rows are built, so a session that runs out while the page is open shows up at
  // the next Refresh.
  if (Game::Parent::Session::Reached()) {
    c.Note("SessionOver", ParentText("session_over"), kLineFont);
    Button& extend = c.Action("ExtendSession", ParentText("session_extend"), pal::kGrass);
    extend.onClick += [page] {
      if (!page) return;
      Game::Parent::Session::Extend();
      page->Refresh();
    };
  }
}

}  // namespace

void ParentPageView::OnEnable() {
  Kelto::OrderedViewsManager::AddView(this, Kelto::OrderedViewsManager::GetNextOrder());
}

void ParentPageView::OnDisable() {
  Kelto::OrderedViewsManager::RemoveView(this);
}

// Hides the rows and the header but not the paper, which goes on covering the scene.
void ParentPageView::OnVisibilityChanged(bool visible) {
  if (safeArea) safeArea->SetActive(visible);
}

void ParentPageView::Refresh() {
  // OpenParentPage sets the content some time after adding the component; until then there is
  // nowhere to put rows.
  if (!content) return;
  // The header is not rebuilt with the rows, so its text is set here to follow a change of
  // language.
  if (title) title->text(ParentText("page_title"));
  Transform& rows = content->transform();
  // Now, not at the frame's end: the new rows take the same names.
  while (rows.childCount() > 0) DestroyImmediate(&rows.GetChild(0).gameObject());
  const Ref<ParentPageView> self(this);
  Column c(rows, self);
  PlaySection(c);
  ProgressSection(c);
  HelpSection(c);
  SettingsSection(c, self);
  AnalyticsSection(c, self);
  // Comes after the last section, as Finish closes the open card. The height decides how far the
  // page scrolls; the zero keeps the viewport's width.
  content->sizeDelta({0, c.Finish()});
}

void ParentPageView::Close() {
  // Taken off the manager at once, without waiting for the object to be destroyed.
  Kelto::OrderedViewsManager::RemoveView(this);
  Destroy(&gameObject());
}

ParentPageView& OpenParentPage() {
  // An open page is found by its root's name, which must stay the same as the one given to
  // MakeOverlayCanvas below. It is returned as it stands, without a Refresh.
  if (Scene* scene = SceneManager::Get().activeScene()) {
    if (GameObject* open = scene->FindRoot("ParentPage")) {
      if (auto* page = open->GetComponent<ParentPageView>()) return *page;
    }
  }
  GameObject& canvas = MakeOverlayCanvas("ParentPage", kPageCanvasOrder);
  auto& view = canvas.AddComponent<ParentPageView>();
  const Ref<ParentPageView> self(&view);

  // Paper over the whole screen: the scene below takes no taps.
  GameObject& paper = GameObject::Create("Paper", &canvas.transform());
  RectTransform& paperRect = RectTransform::Of(paper);
  paperRect.SetAnchors({0, 0}, {1, 1});
  paperRect.sizeDelta({0, 0});
  paper.AddComponent<Image>().color(kPaper);

  Transform& safe = MakeSafeArea(canvas.transform());
  view.safeArea = &safe.gameObject();

  GameObject& viewportObject = GameObject::Create("Viewport", &safe);
  RectTransform& viewport = RectTransform::Of(viewportObject);
  viewport.SetAnchors({0, 0}, {1, 1});
  viewport.offsetMin({0, 0});
  // Leaves the top 140 units free for the header.
  viewport.offsetMax({0, -kHeader});
  // Invisible, but it gives the viewport a surface to be touched, so a drag can start between the
  // rows as well.
  viewportObject.AddComponent<Image>().color(Color::White().WithAlpha(0));
  GameObject& contentObject = GameObject::Create("Content", &viewport.transform());
  RectTransform& content = RectTransform::Of(contentObject);
  content.SetAnchors({0, 1}, {1, 1});
  // With the pivot at the top, a change of height moves the lower edge and the first row keeps its
  // place.
  content.pivot({0.5f, 1});
  content.anchoredPosition({0, 0});
  auto& scroll = viewportObject.AddComponent<ScrollRect>();
  scroll.viewport(&viewport);
  scroll.content(&content);
  scroll.horizontal(false);
  scroll.vertical(true);
  scroll.movementType(ScrollRect::MovementType::Clamped);
  view.content = &content;

  // The header after the rows: drawn over what scrolls beneath it.
  GameObject& headerObject = GameObject::Create("Header", &safe);
  RectTransform& header = RectTransform::Of(headerObject);
  header.SetAnchors({0, 1}, {1, 1});
  header.pivot({0.5f, 1});
  header.sizeDelta({0, kHeader});
  header.anchoredPosition({0, 0});
  AddPicture(header, Panel(30, Soft(pal::kCream, 6, 8))).type(Image::Type::Sliced);
  view.title = &Label("Title", header.transform(), {0, 0.5f}, {kMargin, 0}, {1200, kHeader},
                      ParentText("page_title"), 60, pal::kWoodDark, true, TextAnchor::MiddleLeft);
  RoundButton close = MakeRoundButton("Close", header.transform(), {1, 0.5f}, {-30, 0}, 120,
                                      pal::kRed, CloseIcon());
  close.button->onClick += [self] {
    if (self) self->Close();
  };

  // Needs view.content and view.title, so it comes after both are set.
  view.Refresh();
  return view;
}

}  // namespace content::kit

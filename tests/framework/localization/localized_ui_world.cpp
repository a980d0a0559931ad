/*
 * Builds a started framework world with in-memory text tables and puts UI objects into its active
 * scene. The constructor registers the tables, starts the world and steps until InitScene is left
 * and no transition runs, so objects made afterwards are not created in the start-up scene. The
 * canvas is created on first request and then reused as the parent of the labels.
 */
#include "tests/framework/localization/localized_ui_world.h"

#include <gtest/gtest.h>

#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas_scaler.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/localization/localization_test_world.h"

namespace testing_support {
namespace {

// The title entry is written even when play is empty, so the table always has one entry. The text
// goes in unescaped and must therefore contain no quotes or backslashes.
std::string Table(const std::string& play) {
  std::string json = "{\"data\": [{\"key\": \"title\", \"text\": \"T\"}";
  if (!play.empty()) json += ", {\"key\": \"play_btn\", \"text\": \"" + play + "\"}";
  return json + "]}";
}

}  // namespace

LocalizedUiWorld::LocalizedUiWorld(LocalizedUiOptions options) {
  LocalizationWorldOptions o;
  o.available = options.available;
  // Has to match the JSON that Table writes.
  o.extra_settings = "\"locale_text_format\": \"JsonSingleRoot\"";
  world_ = MakeLocalizationWorld(o);
  platform::Resources::RegisterText("LanguageText/Textenglish", Table(options.english_play));
  platform::Resources::RegisterText("LanguageText/Textrussian", Table(options.russian_play));
  world_->Start();
  // EXPECT, because the ASSERT macros return from the function and cannot be used in a
  // constructor.
  EXPECT_TRUE(world_->StepUntil([&] {
    return world_->scenes().activeScene()->name() != "InitScene" &&
           !Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel();
  }));
}

void LocalizedUiWorld::SwitchTo(Kelto::Language lang) {
  Kelto::Localization::Languages::SetLanguage(lang);
  EXPECT_TRUE(world_->StepUntil(
      [lang] { return Kelto::Localization::LocalizationManager::loaded_text_lang() == lang; }, 2));
}

platform::GameObject& LocalizedUiWorld::Canvas() {
  // Later calls return the same object, so labels and panels share one canvas.
  if (!canvas_) {
    canvas_ = &platform::GameObject::Create("Canvas");
    platform::RectTransform::Of(*canvas_);
    canvas_->AddComponent<platform::Canvas>();
    canvas_->AddComponent<platform::CanvasScaler>();
  }
  return *canvas_;
}

platform::RectTransform& LocalizedUiWorld::Rect(const std::string& name,
                                                platform::GameObject& parent, platform::Vec2 size) {
  platform::GameObject& go = platform::GameObject::Create(name, &parent.transform());
  platform::RectTransform& rt = platform::RectTransform::Of(go);
  rt.sizeDelta(size);
  return rt;
}

platform::Text& LocalizedUiWorld::DormantText(const std::string& text) {
  platform::GameObject& go = Rect("label", Canvas(), {200, 50}).gameObject();
  go.SetActive(false);
  platform::Text& t = go.AddComponent<platform::Text>();
  t.text(text);
  return t;
}

}  // namespace testing_support

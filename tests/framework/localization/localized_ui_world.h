// A started framework world with English and Russian text tables (format
// JSON, from resources) for the localized UI components, and small builders
// of UI objects in the active scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

struct LocalizedUiOptions {
  std::vector<Kelto::Language> available = {Kelto::Language::English, Kelto::Language::Russian};
  // Table texts of "play_btn" per language; empty: the table lacks the key.
  std::string english_play = "Play";
  std::string russian_play = "Играть";
};

class LocalizedUiWorld {
 public:
  explicit LocalizedUiWorld(LocalizedUiOptions options = {});

  FrameworkWorld& world() { return *world_; }
  // Switches the language and steps until its table is active.
  void SwitchTo(Kelto::Language lang);

  platform::GameObject& Canvas();
  platform::RectTransform& Rect(const std::string& name, platform::GameObject& parent,
                                platform::Vec2 size);
  // An object with a text component holding `text`, inactive until the
  // caller has added its components (activate with SetActive(true)).
  platform::Text& DormantText(const std::string& text);

 private:
  std::unique_ptr<FrameworkWorld> world_;
  platform::GameObject* canvas_ = nullptr;
};

}  // namespace testing_support

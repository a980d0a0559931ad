// A test world for the hidden-object scene's interface: the framework
// started up to its first scene, with short clips for the interface's
// sounds, and a small interface built the way a scene wires it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/hidden_objects/button_pulsation.h"
#include "game/hidden_objects/ui_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

// Sets up a framework world and a complete play interface for the hidden-object tests. The options
// hold back the start, so the HOUIWorld constructor can register its sounds first and then start
// the world itself. BuildInterface works on the running world, so a HOUIWorld must exist before it
// is called, either directly by a test or as the builder of a scene. It makes the object tree,
// links the parts to the manager's fields and hands the manager BuildCell as the template for
// later cells.
inline FrameworkWorldOptions HOUIOptions(std::map<std::string, platform::SceneBuilder> builders) {
  FrameworkWorldOptions o = Settled();
  o.scenes = {"MainMenu", "Map", "HOGame"};
  o.builders = std::move(builders);
  // The constructor of HOUIWorld calls Start once the clips are in place.
  o.start = false;
  return o;
}

class HOUIWorld : public FrameworkWorld {
 public:
  // The not-yet-found look of a cell's icon.
  static constexpr platform::Color kShadow{0.2f, 0.2f, 0.2f, 1.0f};
  // Sets how many stars BuildInterface makes. The tests' expected indices and angles are written
  // for three, so they change with it.
  static constexpr int kStars = 3;

  explicit HOUIWorld(std::map<std::string, platform::SceneBuilder> builders = {})
      : FrameworkWorld(HOUIOptions(std::move(builders))) {
    // Used as both the sample count and the rate, so a clip lasts 1000 / 1000 = 1 second. A sound
    // heard for longer than that must be looping.
    constexpr int kRate = 1000;
    // These names are part of the resource path and must match the ones the interface plays; the
    // tests ask for the first three by the same names.
    for (const char* name : {"clock", "Zvyk zaleta", "fanfar", "moneta"})
      platform::Resources::RegisterAsset<platform::AudioClip>(
          std::string("Sounds/NonLanguage/") + name,
          platform::AudioClip::Create(name, kRate, 1, kRate, {}));
    Start();
  }

  // A cell: an icon in the shadow colour and a counter text.
  static void BuildCell(platform::GameObject& cell) {
    auto& panel = cell.AddComponent<Game::PanelCell>();
    auto& icon = platform::GameObject::Create("Icon", &cell.transform());
    panel._hoImage = &icon.AddComponent<platform::Image>();
    panel._hoImage->color(kShadow);
    panel._textCounter =
        &platform::GameObject::Create("Counter", &cell.transform()).AddComponent<platform::Text>();
  }

  // The whole interface under one root, as the scene wires it; the result
  // panel, its fade and its stars start hidden.
  static Game::UIManager& BuildInterface() {
    // The parts are linked inside the callback, so the interface is fully wired when Instantiate
    // returns.
    platform::GameObject& root =
        platform::GameObject::Instantiate("UI", nullptr, [](platform::GameObject& ui) {
          auto& m = ui.AddComponent<Game::UIManager>();
          auto& t = ui.transform();
          auto& top = platform::GameObject::Create("TopPanel", &t);
          m._topPanel = &top.transform();
          m._topPanelContainer =
              &platform::GameObject::Create("Cells", &top.transform()).transform();
          // The template is a function that fills an empty object, which lets a test put a
          // different one in its place.
          m._topPanelCell = &BuildCell;

          auto& timer = platform::GameObject::Create("Timer", &t);
          m._timer = &timer.AddComponent<Game::UITimer>();
          m._timer->_arrow = &platform::GameObject::Create("Arrow", &timer.transform()).transform();
          auto& fill = platform::GameObject::Create("Fill", &timer.transform())
                           .AddComponent<platform::Image>();
          // The fill amount shows only on an image of the filled type. It begins at 0, an empty
          // face, and the timer brings it up to 1.
          fill.type(platform::Image::Type::Filled);
          fill.fillAmount(0);
          m._timer->_fillArea = &fill;

          auto& hint = platform::GameObject::Create("Hint", &t);
          // The button and its two pictures are made before the ReloadingButton is added. No field
          // links them to it here; only the reload time is set.
          hint.AddComponent<platform::Button>();
          platform::GameObject::Create("Back", &hint.transform()).AddComponent<platform::Image>();
          platform::GameObject::Create("Question", &hint.transform())
              .AddComponent<platform::Image>();
          m._reloadingButton = &hint.AddComponent<Game::ReloadingButton>();
          m._reloadingButton->_reloadTime = 2.0f;

          auto& progress = platform::GameObject::Create("Progress", &t);
          m._progressIndicator = &progress.AddComponent<Game::ProgressIndicator>();
          auto& icon = platform::GameObject::Create("Icon", &progress.transform());
          icon.transform().localPosition({3, 4, 0});
          m._progressIndicator->_image = &icon.AddComponent<platform::Image>();
          m._progressIndicator->_text =
              &platform::GameObject::Create("Score", &progress.transform())
                   .AddComponent<platform::Text>();
          m._progressIndicator->_slider =
              &platform::GameObject::Create("Bar", &progress.transform())
                   .AddComponent<platform::Slider>();

          auto& result = platform::GameObject::Create("Result", &t);
          auto& panel = result.AddComponent<Game::ResultPanelUI>();
          m._resultPanel = &panel;
          // A child of the root and not of the result panel, so the panel's flight and its active
          // state don't carry over to the fade.
          auto& fade = platform::GameObject::Create("Fade", &t);
          fade.SetActive(false);
          panel.fadeObj = &fade;
          auto& stars = platform::GameObject::Create("Stars", &result.transform());
          panel.starsContainer = &stars.transform();
          for (int i = 0; i < kStars; ++i) {
            auto& star =
                platform::GameObject::Create("Star" + std::to_string(i), &stars.transform());
            // Gives -10, 0 and 10 degrees for stars 0, 1 and 2; the result panel test expects
            // these angles again after the stars have turned.
            star.transform().localEulerAngles({0, 0, 10.0f * static_cast<float>(i - 1)});
            star.SetActive(false);
          }
          // Only the top panel and the hint button are listed, so these are the two the result
          // panel test expects to shrink to nothing.
          panel.uiToHide = {&top, &hint};
          result.SetActive(false);
        });
    // The manager belongs to the object in the scene; the reference is good only until that scene
    // is unloaded or the object destroyed.
    return *root.GetComponent<Game::UIManager>();
  }
};

}  // namespace testing_support

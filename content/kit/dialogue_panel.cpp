/*
 * Builds the object trees of three modal panels and registers their builders as resource
 * templates. Each template is the same frame with a different panel component: the component goes
 * on the root first, then BuildDialogueFrame adds the blocker and the body and stores pointers to
 * both in it. A new panel type needs only a template name and one more line in
 * RegisterDialoguePanels.
 */
#include "content/kit/dialogue_panel.h"

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/dialogue_panel.h"
#include "ui/pause_panel.h"
#include "ui/pointer_click_base.h"
#include "ui/settings_panel.h"

namespace content::kit {
namespace {

// Night blue at half strength: the scene stays readable behind the panel.
constexpr platform::Color kDim{0.17f, 0.24f, 0.42f, 0.55f};
constexpr platform::Color kCard = platform::Color::Hex(0xFFF4DC);
// In canvas units of a 1920x1080 reference canvas.
constexpr platform::Vec2 kBodySize{960, 620};

// Anchors on the parent's opposite corners with a zero sizeDelta make the rectangle follow the
// parent's size; any other sizeDelta would be added to it.
void Stretch(platform::RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta({0, 0});
  rect.anchoredPosition({0, 0});
}

// Panel has to derive from Kelto::DialoguePanel, since the new component is passed on as a
// reference to that base.
template <class Panel>
void BuildPanel(platform::GameObject& root) {
  BuildDialogueFrame(root, root.AddComponent<Panel>());
}

}  // namespace

void BuildDialogueFrame(platform::GameObject& root, Kelto::DialoguePanel& panel) {
  Stretch(platform::RectTransform::Of(root));

  platform::GameObject& blocker = platform::GameObject::Create("Blocker", &root.transform());
  Stretch(platform::RectTransform::Of(blocker));
  blocker.AddComponent<platform::Image>().color(kDim);
  blocker.AddComponent<Kelto::Linker::PointerClickHandler>();

  platform::GameObject& body = platform::GameObject::Create("Body", &root.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(body);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.pivot({0.5f, 0.5f});
  rect.sizeDelta(kBodySize);
  rect.anchoredPosition({0, 0});
  body.AddComponent<platform::Image>().color(kCard);

  panel.blocker = &blocker;
  panel.pannel = &rect;
}

void RegisterDialoguePanels() {
  platform::Resources::RegisterTemplate(kDialoguePanelTemplate,
                                        BuildPanel<Kelto::Linker::DialoguePanel>);
  platform::Resources::RegisterTemplate(kPausePanelTemplate, BuildPanel<Kelto::Linker::PausePanel>);
  platform::Resources::RegisterTemplate(kSettingsPanelTemplate, BuildPanel<Kelto::SettingsPanel>);
}

}  // namespace content::kit

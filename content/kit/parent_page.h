// The parent page: what the game did and kept, and the settings, on its own
// overlay canvas over the scene that opened it (the menu or a level's pause).
//
//   ParentPage              ParentPageView, a full-screen background
//     SafeArea
//       Viewport            drags scroll Content (ScrollRect)
//         Content           the rows, rebuilt by Refresh
//       Header              Title, Close (drawn over the scrolled rows)
//
// Rows of Content, each with its texts ("Label", "Value") or its choices:
//   PlayToday, PlayTotal, LevelsFinished, Stars_<Room>, Help_<Level>,
//   Event<n> (analytics, newest first), NoEvents, DeleteRecords,
//   Voice, Music, Effects (Choice0 ... Choice100), Captions (ChoiceOff,
//   ChoiceOn, ChoiceAutomatic), Language (Choice<Language>), Session
//   (Choice0, Choice10 ... Choice30), and while the session's time is up
//   SessionOver and ExtendSession.
// Every change is stored at once and saved with the next-frame save.
#pragma once

#include <string>

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/i_ordered_view.h"

namespace content::kit {

class ParentPageView : public platform::Component, public Kelto::IOrderedView {
 public:
  // The analytics rows shown at most (the newest).
  static constexpr int kEventRows = 40;

  platform::Ref<platform::RectTransform> content;
  platform::Ref<platform::GameObject> safeArea;
  platform::Ref<platform::Text> title;

  void OnEnable() override;
  void OnDisable() override;
  void OnVisibilityChanged(bool visible) override;

  // Builds the rows again from the records, in the current language.
  void Refresh();
  void Close();
};

// Opens the page over the active scene (one page at a time).
ParentPageView& OpenParentPage();

}  // namespace content::kit

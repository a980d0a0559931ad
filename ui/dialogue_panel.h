// The framework's dialogue panel: a body (`pannel`) that scales in and out
// and a full-screen tap catcher (`blocker`) behind it that closes the panel.
//
// Its logical state (`isVisible`) follows the last ShowPannel; the ordered
// views may hide its objects for a while without changing it. It starts
// hidden after its first frame. The scale animation runs on unscaled time as
// a routine of this component, so it ends when the panel's object is
// deactivated or destroyed. Blocker taps within the animation (plus one
// frame) of the last ShowPannel are ignored.
//
// With `contains_external_links` the panel registers with the ordered views
// at `order_of_view` while shown; a higher view then closes it
// (`disable_on_overlap_view`) or only hides its objects until it is the top
// again.
#pragma once

#include <cstdint>

#include "core/action.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "ui/i_ordered_view.h"
#include "ui/pointer_click_base.h"

namespace Kelto {

class DialoguePanel : public platform::Component, public IOrderedView {
 public:
  platform::Event<bool> OnVisibleChanged;

  platform::Ref<platform::RectTransform> pannel;
  platform::Ref<platform::GameObject> blocker;
  float anim_duration = 0.2f;
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  int32_t order_of_view = 0;

  bool pannelVisible = false;
  platform::Ref<PointerClickHandler> blocker_handler;
  float timeAllowBlocker = 0;
  platform::RoutineHandle showRoutine;

  bool isVisible() const { return pannelVisible; }

  void OnVisibilityChanged(bool visible) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnBlockerClick();
  virtual void ShowPannel(bool param, bool use_tween);
  virtual void TweenAnimation(bool show, Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool param);

  // Both toggle with the animation.
  void TogglePannel();
  void OpenSettingsPannel();
  // Show and hide with the animation.
  void ActivateView();
  void DeactivateView();

 protected:
  void BlockerClick(const platform::PointerEventData& data);
  void CreateLink();
  void DestroyLink();
  void StopShowRoutine();
};

}  // namespace Kelto

namespace Kelto::Linker {

class DialoguePanel : public Kelto::DialoguePanel {};

}  // namespace Kelto::Linker

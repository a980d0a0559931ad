// A scene's no-connection overlay: while enabled it shows `plug` exactly when
// the device has no network connection, checking once at once and then every
// second of scaled time on the scene-bound runner (so the checks end with
// the scene, and stand still while the game is paused).
//
// With `forAssetBundlesOnly` it does nothing while the downloadable resource
// storage is off. A press on it while offline makes its object the event
// system's selected object.
//
// Careful: `plug` must not be this component's object or one of its
// ancestors: hiding it would disable the component and end the checks.
#pragma once

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"
#include "platform/ui/event_handlers.h"

namespace Kelto {

class NoInternetPlug : public platform::Component, public platform::IPointerDownHandler {
 public:
  static constexpr float kCheckInterval = 1;

  platform::Ref<platform::GameObject> plug;
  bool forAssetBundlesOnly = false;
  platform::RoutineHandle action;

  // Whether the device is offline now.
  static bool IsOffline();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const platform::PointerEventData& data) override;

 private:
  void Check();
};

}  // namespace Kelto

// MapPoint: one level button of the map.
//
// Its scene button's `target` is the level scene and so the progress key.
// A point keeps no state of its own: `SetState` applies the look and the
// behaviour of a state at once.
//   Inactive  not interactable; the shared effect is stopped and hidden
//   Current   interactable; the controller's effect moves onto the point and
//             plays, the point pulses, and with `_autoLoading` it presses
//             itself after `_autoLoadingTime` seconds (unscaled); OnActivate
//   Active    interactable; cyan with `_colorEffects`; OnActivate
// The pending self-press ends when the point leaves the Current state, is
// disabled or destroyed.
#pragma once

#include "game/go_to_scene_button.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Game {

class MapWay;

enum class MapPointState { Inactive = 0, Current = 1, Active = 2 };

class MapPoint : public platform::Component {
 public:
  static constexpr float pusl_duration = 0.3f;

  platform::Ref<::Game::GoToSceneButton> _goToSceneButton;
  platform::Ref<platform::Button> _button;
  platform::Ref<platform::RectTransform> _transform;
  platform::Vec3 _startScale{1, 1, 1};
  platform::Vec3 _pulsationValue{0.1f, 0.1f, 0.1f};
  bool _colorEffects = false;
  bool _autoLoading = false;
  float _autoLoadingTime = 0;
  platform::Ref<MapWay> _mapWay;
  platform::Sequence _sequence;

  // The point became Active or Current.
  platform::Event<> OnActivate;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetState(MapPointState state);
  bool IsCompleted() const;
  // Stores the level completed and ends the pulsation (completing it, so
  // the point is back at its start scale).
  void SetCompleted();
  void PlayButtonEffect();
  void StopButtonEffect();
  void Pulsation();

  ::Game::GoToSceneButton* GoToSceneButton() const { return _goToSceneButton.get(); }
  void SetMapWay(MapWay* way);
  MapWay* GetMapWay() const { return _mapWay.get(); }
  // The pending self-press of a Current point with auto-loading.
  platform::Tween autoLoadingCall() const { return _autoLoad; }

 private:
  platform::Image* ButtonImage() const;
  void PressSelf();
  void KillAutoLoad();

  platform::Tween _autoLoad;
};

}  // namespace Game

/*
 * Funnels a UI press and a call from code into one event, and keeps a single pulse sequence that
 * is killed on restart and on destruction.
 */
#include "game/progress/ho_panel_button.h"

#include "game/progress/map_pulsation.h"

namespace Game {

void HOPanelButton::Awake() {
  Kelto::ButtonClickHandler::Awake();
  // The resting scale is taken once here, so a pulse restarted mid-breath still starts from the
  // original size.
  if (_transform) _startScale = _transform->transform().localScale();
}

void HOPanelButton::OnDestroy() {
  if (_sequence.IsActive()) _sequence.Kill();
}

void HOPanelButton::OnButtonClick() {
  Click.Invoke();
}

void HOPanelButton::ButtonClick() {
  Click.Invoke();
}

void HOPanelButton::ActivePulsation() {
  if (_sequence.IsActive()) _sequence.Kill();
  // Without `_transform` the own transform pulses, and `_startScale` keeps its default of (1, 1,
  // 1).
  platform::Transform& t = _transform ? _transform->transform() : transform();
  _sequence = MapLook::Pulsation(t, _image.get(), _startScale, _pulsationValue, pusl_duration);
}

}  // namespace Game

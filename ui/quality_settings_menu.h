// A quality-level selector: a name label, a fill bar and two buttons that
// step the level within the device's levels. The chosen level is stored in
// the preferences ("QualitySettingsLevel") at once, but applied with its
// expensive changes only when the menu is disabled (closing the settings),
// so that stepping through levels stays cheap.
#pragma once

#include <string>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/pointer_click_base.h"

namespace Kelto {

class QualitySettingsMenu : public platform::Component {
 public:
  static constexpr const char* kPrefKey = "QualitySettingsLevel";

  platform::Ref<platform::Text> levelName;
  platform::Ref<platform::RectTransform> fillProgress;
  platform::Ref<PointerClickHandler> increaseLevel;
  platform::Ref<PointerClickHandler> decreaseLevel;
  int targetLevel = 0;
  int levelCount = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetLevel(int level);
  // The device's name of the level; empty outside the list.
  std::string GetLevelName(int level) const;
  void IncreaseLevel();
  void DecreseLevel();

 private:
  void OnIncreaseClick(const platform::PointerEventData&) { IncreaseLevel(); }
  void OnDecreaseClick(const platform::PointerEventData&) { DecreseLevel(); }

  bool bound_ = false;
};

}  // namespace Kelto

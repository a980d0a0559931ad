/*
 * Drives the selector on top of the device's quality setting and the saved preference. Awake
 * restores the saved level without the expensive changes and hooks the buttons; OnEnable then
 * shows the current level. A click that stays in range goes through SetLevel, which updates
 * targetLevel, the bar, the label and the preference together, and OnDisable hands targetLevel to
 * the device.
 */
#include "ui/quality_settings_menu.h"

#include "platform/device/device.h"
#include "platform/prefs/prefs.h"

namespace Kelto {

using platform::Device;

namespace {
template <class M>
PointerClickHandler::Listener Listener(QualitySettingsMenu* menu, M method) {
  return PointerClickHandler::Listener::Bind(menu, method);
}
}  // namespace

void QualitySettingsMenu::Awake() {
  const int stored = platform::Prefs::GetInt(kPrefKey, Device::qualityLevel());
  if (stored != Device::qualityLevel()) Device::SetQualityLevel(stored, false);
  // Holds the highest level index, not the number of levels: six names give 5, so level 2 fills 2
  // / 5 = 0.4 of the bar.
  levelCount = static_cast<int>(Device::qualityLevelNames().size()) - 1;
  if (increaseLevel) increaseLevel->click += Listener(this, &QualitySettingsMenu::OnIncreaseClick);
  if (decreaseLevel) decreaseLevel->click += Listener(this, &QualitySettingsMenu::OnDecreaseClick);
  bound_ = true;
}

void QualitySettingsMenu::OnEnable() {
  SetLevel(Device::qualityLevel());
}

void QualitySettingsMenu::OnDisable() {
  Device::SetQualityLevel(targetLevel, true);
}

void QualitySettingsMenu::OnDestroy() {
  // Without Awake no listener was added. The delegates below are rebuilt from the same target and
  // method so that they match the ones Awake added.
  if (!bound_) return;
  if (increaseLevel) increaseLevel->click -= Listener(this, &QualitySettingsMenu::OnIncreaseClick);
  if (decreaseLevel) decreaseLevel->click -= Listener(this, &QualitySettingsMenu::OnDecreaseClick);
}

void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = level;
  if (fillProgress) {
    // A device with a single level has nothing to fill; keep the bar full
    // instead of dividing by zero.
    const float fill = levelCount > 0 ? static_cast<float>(level) / levelCount : 1.0f;
    fillProgress->anchorMax({fill, 1});
  }
  if (levelName) levelName->text(GetLevelName(level));
  platform::Prefs::SetInt(kPrefKey, level);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
  const auto& names = Device::qualityLevelNames();
  if (level < 0 || level >= static_cast<int>(names.size())) return {};
  return names[static_cast<size_t>(level)];
}

void QualitySettingsMenu::IncreaseLevel() {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

}  // namespace Kelto

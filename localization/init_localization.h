// The start-up call of localization, run once after the first scene has
// loaded (gated; see core/startup_calls.h).
#pragma once

namespace Kelto::Localization {

class InitLocalization {
 public:
  // Nothing when the settings enable asset-bundle storage; otherwise creates
  // the resource storage and loads the detected language (or the language
  // given for this run, `Languages::run_language`, without storing it).
  static void Init();
};

}  // namespace Kelto::Localization

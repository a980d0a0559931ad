/*
 * Builds and tears down the state a character test runs in. The static audio, localization and
 * QDOVirtual state is reset both before setup and on destruction, so one test's sounds or pending
 * calls do not reach the next. Clips must be registered before localization is initialized, as it
 * loads them.
 */
#include "tests/game/characters/character_world.h"

#include <memory>

#include "audio/audio_controller_base.h"
#include "game/helpers/qdo_virtual.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"

namespace testing_support {

namespace {

WorldOptions Options() {
  WorldOptions o;
  o.resources_dir = BRUMO_RESOURCES_DIR;
  return o;
}

void ResetStatics() {
  Game::Helpers::QDOVirtual::KillAll();
  Kelto::Audio::AudioControllerBase::Reset();
  Kelto::Localization::LocalizationManager::Reset();
}

}  // namespace

CharacterWorld::Clips CharacterWorld::DefaultClips() {
  return {{"brm-10", 1.0f}, {"brm-1", 2.0f}, {"ji-4", 0.8f}, {"n-1", 1.5f}, {"l13_wood", 0.5f}};
}

CharacterWorld::CharacterWorld(Clips clips) : World(Options()) {
  ResetStatics();
  constexpr int kRate = 1000;
  // Each clip has one sample per millisecond: 0.8 s becomes 800 samples.
  for (const auto& [name, seconds] : clips)
    platform::Resources::RegisterAsset<platform::AudioClip>(
        "Sounds/NonLanguage/" + name,
        platform::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate, {}));
  Kelto::Localization::LocalizationManager::Initialize(
      std::make_unique<Kelto::Localization::LocalizationResources>(), Kelto::Language::English);
  Step();
  // Drops setup messages, so tests count only later errors.
  log().Clear();
}

CharacterWorld::~CharacterWorld() {
  // Runs before the World base is destroyed, while the engine still exists.
  ResetStatics();
}

content::kit::FamilyCharacter CharacterWorld::Make(content::kit::FamilyMember member,
                                                   platform::Vec3 position) {
  return content::kit::MakeFamilyCharacter(member, position);
}

}  // namespace testing_support

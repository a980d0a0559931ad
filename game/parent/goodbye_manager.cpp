/*
 * Lets Brumo say goodbye once after a delay, then checks each frame whether the session was
 * extended and the menu may open.
 */
#include "game/parent/goodbye_manager.h"

#include "game/helpers/qdo_virtual.h"
#include "game/parent/parent_records.h"
#include "game/scene_loader.h"
#include "scenes/scene_loader_base.h"

namespace Game::Parent {

void GoodbyeManager::Start() {
  // Remembered because `Update` leaves only when a session that was over on arrival no longer is.
  reached_on_arrival_ = Session::Reached();
  platform::Ref<GoodbyeManager> self(this);
  speak_ = Helpers::QDOVirtual::DelayedCall(kSpeakDelay, [self] {
    if (self) self->SayGoodbye();
  });
}

void GoodbyeManager::SayGoodbye() {
  said_ = true;
  if (!brumo) return;
  brumo->Wave();
  brumo->Talk(line);
}

void GoodbyeManager::Update() {
  if (leaving_ || !reached_on_arrival_ || !said_ || Session::Reached()) return;
  // Extended: the line is said to its end, then back to the menu.
  if (brumo && brumo->PlayingSoundDuration() > 0) return;
  // While another load runs, the switch is simply tried again next frame; `leaving_` then keeps it
  // from being requested twice.
  if (Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  leaving_ = true;
  SceneLoader::SwitchToScene(Scenes::MainMenu);
}

void GoodbyeManager::OnDestroy() {
  Helpers::QDOVirtual::KillTween(speak_);
}

}  // namespace Game::Parent

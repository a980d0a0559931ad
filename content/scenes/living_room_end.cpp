#include "content/scenes/living_room_end.h"

#include "content/kit/confetti.h"
#include "content/kit/family.h"
#include "content/kit/living_room_set.h"
#include "content/kit/menu_ui.h"
#include "content/kit/pictures.h"
#include "content/kit/props/toy_dancer.h"
#include "content/kit/scene_camera.h"
#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/progress/living_room_end_manager.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace content {
namespace {

using namespace platform;
using namespace Game::Characters;
namespace pal = kit::palette;

constexpr float kFloorY = kit::kRoomFloorY;
// The ear button, top right inside the safe area.
constexpr Vec2 kSayItAgainAt{-24, -8};
constexpr float kSayItAgainDiameter = 150;
constexpr Vec3 kMotherAt = kit::kArmchairAt;
constexpr Vec3 kGrandmotherAt{2.9f, kFloorY, 0};
constexpr Vec3 kBrumoAt{-2.6f, kFloorY, 0};
constexpr Vec3 kDadeduAt{-0.4f, kFloorY, 0};
// Confetti fall from above the middle of the room.
constexpr Vec3 kConfettiAt{0, 5.5f, 0};

// The family's joy once Mother has thanked them, in the moments before the
// scene returns to the map: confetti, Brumo's jump and wave, Dadedu's cheer.
// It follows the script (Mother's line) and drives nothing of it.
class EndCelebration : public Component {
 public:
  Ref<MotherCharacterModel> mother;
  Ref<BrumoCharacterModel> brumo;
  Ref<DadeduCharacterModel> dadedu;
  Ref<ParticleSystem> confetti;

  void Update() override {
    if (celebrated_ || !mother) return;
    if (mother->PlayingSoundDuration() > 0) {
      heard_ = true;
      return;
    }
    if (!heard_) return;
    celebrated_ = true;
    if (confetti) confetti->Play();
    if (brumo) {
      brumo->Jump();
      brumo->Wave();
    }
    if (dadedu) dadedu->Hooray();
  }

 private:
  bool heard_ = false;
  bool celebrated_ = false;
};
// The toy on Mother's knees.
constexpr Vec3 kToyAt = kit::kArmchairAt + Vec3{-0.55f, 0.6f, 0};

void Toy(Transform& parent) {
  // The dancer from the attic's chest, back on Mother's knees.
  Transform& toy = GameObject::Create("Toy", &parent).transform();
  toy.position(kToyAt);
  kit::props::MakeToyDancer(toy, {0, 0, 0}, {.name = "Dancer", .layer = "Foreground", .order = 10});
}

}  // namespace

void BuildLivingRoomEnd(Scene& scene) {
  kit::MakeMainCamera(scene, pal::kCream);

  kit::LivingRoomSet set = kit::BuildLivingRoomSet(scene);
  Toy(*set.root);

  Transform& family = GameObject::Create("Family", scene).transform();
  auto brumo = kit::MakeFamilyCharacter(kit::FamilyMember::Brumo, kBrumoAt, &family, 0);
  auto dadedu = kit::MakeFamilyCharacter(kit::FamilyMember::Dadedu, kDadeduAt, &family, 100);
  auto grandma =
      kit::MakeFamilyCharacter(kit::FamilyMember::Grandmother, kGrandmotherAt, &family, 200);
  auto mother = kit::MakeFamilyCharacter(kit::FamilyMember::Mother, kMotherAt, &family, 300);
  // The children and Grandmother face Mother (on their right).
  brumo.model->SetFaceDirection(false);
  dadedu.model->SetFaceDirection(false);
  grandma.model->SetFaceDirection(false);

  GameObject& canvas = kit::MakeOverlayCanvas("Interface");
  kit::MakeSayItAgainButton(kit::MakeSafeArea(canvas.transform()), {1, 1}, kSayItAgainAt,
                            kSayItAgainDiameter);

  GameObject::Instantiate("Living Room End Manager", nullptr, [&](GameObject& o) {
    auto& characters = o.AddComponent<BrumoCharactersManager>();
    characters.BrumoModel =
        Ref<BrumoCharacterModel>(static_cast<BrumoCharacterModel*>(brumo.model));
    characters.DadeduModel =
        Ref<DadeduCharacterModel>(static_cast<DadeduCharacterModel*>(dadedu.model));
    characters.GrandmotherModel =
        Ref<GrandmotherCharacterModel>(static_cast<GrandmotherCharacterModel*>(grandma.model));
    characters.MotherCharacterModel =
        Ref<MotherCharacterModel>(static_cast<MotherCharacterModel*>(mother.model));
    o.AddComponent<Game::LivingRoomEndManager>();
    o.AddComponent<Game::SceneBackgroundMusic>("music_end");
    auto& joy = o.AddComponent<EndCelebration>();
    joy.mother = characters.MotherCharacterModel;
    joy.brumo = characters.BrumoModel;
    joy.dadedu = characters.DadeduModel;
    joy.confetti = &kit::MakeConfetti(*set.root, kConfettiAt);
  });
  (void)scene;
}

}  // namespace content

// The caption bubbles: one persistent overlay canvas ("Captions", above the
// scenes' canvases, below the service canvas) whose layer shows the words of
// each voice line playing, for as long as it plays, near whoever says it.
//
//   Captions            Canvas, CanvasScaler, CaptionsLayer (no raycaster)
//     Bubble0..2        a cream panel (sliced), its Text, a Tail under it, and
//                       the Picture of what a cloud hint shows (when one does)
//
// Each frame, while Game::Captions::Captions::Shown() and the game is not
// paused, every live voice line whose clip has words in the current
// language gets a bubble (the newest kMaxBubbles): placed by PlaceCaption
// near the speaker's head (none for the narrator), inside the safe area,
// clear of the enabled colliders of the scene (the props to tap), of the
// bubbles placed before it, and of the family's faces. Its tail points at
// the speaker, down or sideways. Nothing here takes a tap: no raycaster, no
// raycast targets. The words are wrapped into lines here, so the bubble's
// size is known before it is drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "game/characters/brumo_family_character_model.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content::kit {

class CaptionsLayer : public platform::Component {
 public:
  static constexpr int kMaxBubbles = 3;
  static constexpr int kFontSize = 44;         // canvas units
  static constexpr float kMaxTextWidth = 760;  // canvas units
  static constexpr float kPadding = 30;        // canvas units, around the words
  static constexpr float kGap = 30;            // canvas units, from head and edges
  static constexpr float kPicture = 120;       // canvas units, the cloud's picture

  struct Caption {
    std::string clip;
    std::string text;       // as wrapped into the bubble
    platform::Rect screen;  // the bubble, in screen pixels
    bool picture = false;   // with the picture of a cloud hint
  };

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // What the last frame showed, oldest line first.
  const std::vector<Caption>& shown() const { return _shown; }

  // The layer of this run (made on first call); null without an engine.
  static CaptionsLayer* Install();

  // Word wrap at a width of `max_em` font sizes, breaking only at spaces (a
  // longer word stands on its own line).
  static std::vector<std::string> Wrap(const std::string& text, float max_em);
  // The width of UTF-8 `text` in font sizes, as the renderer's font draws it
  // (a slight overestimate).
  static float Em(std::string_view text);

 private:
  struct Line {
    Kelto::Audio::PlayingSound sound;
    platform::Ref<Game::Characters::BrumoFamilyCharacterModel> speaker;
  };
  struct Bubble {
    platform::RectTransform* rect = nullptr;
    platform::Text* text = nullptr;
    platform::RectTransform* tail = nullptr;
    platform::Image* picture = nullptr;
    platform::Image* tailImage = nullptr;
  };

  void Heard(int group, Kelto::Audio::PlayingSound sound);
  void HideFrom(size_t first);
  // `faceHalf`: half a face's width on screen, pixels.
  void PointTail(Bubble& b, const platform::Rect& at, std::optional<platform::Vec2> head,
                 float scale, float faceHalf);

  std::vector<Line> _lines;
  std::vector<Bubble> _bubbles;
  std::vector<Caption> _shown;
};

}  // namespace content::kit

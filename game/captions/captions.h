// Captions: the words of every voice line in a bubble near whoever speaks
// it, for a child who cannot hear the game (a muted tablet, a child hard of
// hearing, a parent reading along).
//
// Folder face (game/captions/):
//   captions.h        this file: the setting, when captions show, who speaks,
//                     what the child must tap
//   caption_texts.h   the words of the lines per language
//   caption_layout.h  where a bubble goes
//   say_it_again.h    the ear button's replay of the last instruction
// The bubbles themselves are drawn by the content kit (captions_layer.h).
// Depends on the framework's audio and localization, the characters and
// platform/audio (whether a device plays). Main thread only.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/characters/brumo_family_character_model.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace Game::Captions {

enum class CaptionMode { Off = 0, On = 1, Automatic = 2 };

class Captions {
 public:
  // Preferences key of the setting (an int of CaptionMode); absent: Automatic.
  static constexpr std::string_view mode_pref = "captionsMode";

  static CaptionMode Mode();
  // Stores the choice; saved with the next preferences save.
  static void SetMode(CaptionMode mode);
  // Whether captions show now: always when On, never when Off; when
  // Automatic, while the voice group or the main output is muted or at
  // volume 0, or no audio device plays.
  static bool Shown();
  static bool Shown(CaptionMode mode);

  // The family member in the active scene who is speaking `clip` now (the
  // line is its current speech); null for a line nobody in sight speaks
  // (the narrator).
  static Characters::BrumoFamilyCharacterModel* SpeakerOf(std::string_view clip);
  // Where a speaker's head is, in world units (the top of its face).
  static platform::Vec3 HeadOf(const Characters::BrumoFamilyCharacterModel& speaker);
  // The props the child may tap or drag now, as screen rectangles in pixels:
  // every enabled 2D collider of the active scene outside the family, and
  // the pictures marked CaptionKeepClear (the pointing hands).
  static std::vector<platform::Rect> TargetRects();
  // Screen rectangles of the scene's interface controls: every active child
  // of a safe-area container (buttons, the hidden-object task panel, the
  // clock), which a caption must not hide either.
  static std::vector<platform::Rect> InterfaceRects();
  // The thing a cloud hint of the active scene shows now (a cloud grown past
  // half its size): its picture and the cloud's screen rectangle (pixels).
  // A line spoken while the cloud shows is about that thing; its caption
  // shows the picture beside the words, and keeps off the cloud.
  struct ShownCloud {
    platform::SpritePtr picture;
    platform::Rect screen;
  };
  static std::optional<ShownCloud> CloudShown();
};

}  // namespace Game::Captions

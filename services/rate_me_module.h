// The rate-me dialogue: a parent is asked to rate the game with stars; a
// positive rating leads to the platform's in-app review.
//
// Limits, stored in the preferences and only ever growing: once rated
// positively, after two negative ratings or after three dismissals the
// dialogue never shows again. Within a run, after a dialogue has been
// visible the next waits `dialogInterval` seconds of game time.
//
// The dialogue is either part of a scene ("RateMeScene", state
// ShowWithScene, offered between levels by RataMeBaseOffer) or the template
// "RateMeModuleRes/RateMeCanvas" shown over the current scene
// (ShowPrefabOnly). Its components (rate_me_components.h) raise static
// events the module handles; `OnCloseDialogue(positive)` tells the end.
// Only phones show it. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "audio/playing_sound.h"
#include "core/safe_event.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"

namespace Kelto {

enum class DialogState { Hide = 0, ShowWithScene = 1, ShowPrefabOnly = 2 };

class RateMeModule {
 public:
  static constexpr std::string_view audioFileKeltoName = "kelto_rateme_dialogue";
  static constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
  static constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
  static constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
  static constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
  static constexpr int blockDialogAfterNegativeReviewLimit = 2;
  static constexpr int blockDialogAfterCloseLimit = 3;
  // Real seconds from a positive star to the review, without the button.
  static constexpr float kAutoReviewDelay = 1.0f;

  static inline int countOfCloseDialog = 0;
  static inline int countOfNegativeReview = 0;
  static inline int countOfPositiveReview = 0;
  static inline float dialogInterval = 60.0f;
  static inline float lastDialogTime = 0.0f;
  static inline DialogState dialogState = DialogState::Hide;
  static inline Audio::PlayingSound activeSound = Audio::PlayingSound::Empty();
  static inline platform::RoutineHandle delayToAutoReciew;
  static inline bool positive = false;
  static inline platform::Ref<platform::GameObject> rate_me_panel;
  static inline SafeEvent<void(bool)> OnCloseDialogue;

  static bool IsValidEvaluation();
  // `show` false hides. Otherwise shows when `ignoreInternalDelay` or
  // CanShow(now): with its scene (`load_scene`) or as the template.
  static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
  static bool SetDialogueState(DialogState state);
  static bool IsVisible() { return dialogState != DialogState::Hide; }
  // A connection, `t` past `lastDialogTime`, and within the limits.
  static bool CanShow(float t);
  static void PlaySound(bool play);
  static std::string GetLocalisedText(std::string_view key);
  static std::string GetLocalisedText();
  static std::shared_ptr<const platform::AudioClip> GetLocalisedAudio();
  static void SetInterval(float delay) { dialogInterval = delay; }
  static void SetIntervalNotScene(float delay) { dialogInterval = delay; }
  static void RateApplication();

  // The dialogue's steps, reached through the components' events.
  static void OnRateStarClicked(bool positive_star, float xOffset);
  static void OnRateButtonClicked();
  static void OnCloseClicked();
  static void OnReviewCompleted();

  // Counters unread, state hidden, listeners dropped (a new run; tests).
  static void Reset();

 private:
  static void EnsureInitialized();
  static void Increment(int& counter, std::string_view key);
  static void CancelAutoReview();

  static inline bool initialized_ = false;
  // The open dialogue has been answered (rated or dismissed).
  static inline bool rated_ = false;
};

}  // namespace Kelto

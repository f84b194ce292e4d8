#pragma once
// The rate-me dialog's service: it counts the player's answers in saved preferences (one positive
// rating, two negative ones or three closings end the dialog for good), starts the store's review
// after a positive rating, speaks the dialog's line and tells the offer when the dialog is done.
// The dialog's components raise class-wide events that the service hears; each showing counts one
// answer only, so a second tap on rate or close counts nothing.

#include <memory>
#include <string>
#include <string_view>

#include "Framework/Events/SafeEvent.h"

namespace Engine {
class AudioClip;
}

namespace Qel::RateMePlugin {

class RateMeModule {
public:
    enum class DialogState { Hide = 0, ShowWithScene = 1, ShowTemplateOnly = 2 };

    static constexpr const char* audioFileQelName = "qel_rateme_dialogue";
    static constexpr const char* prefCloseCountKey = "RateMeModule:closed";
    static constexpr const char* prefNegativeCountKey = "RateMeModule:negative";
    static constexpr const char* prefPositiveCountKey = "RateMeModule:positive";
    static constexpr const char* resourcesFolderName = "RateMeModuleRes/";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;
    static constexpr float autoReviewDelay = 1;

    // Only on a phone; the desktop never shows the dialog.
    static bool SetDialogueState(DialogState state);
    static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool loadScene);
    static bool CanShow(float time);
    static bool IsVisible();
    static bool IsValidEvaluation();
    static DialogState State();
    static void SetIntervalNotScene(float seconds);
    static void RateApplication();
    static void PlaySound(bool play);
    static std::string GetLocalisedText(std::string_view key);
    static std::shared_ptr<Engine::AudioClip> GetLocalisedAudio();
    // Raised with the last star's flag when the dialog is done.
    static SafeEvent<void(bool)>& OnCloseDialogue();

    static int CountOfCloseDialog();
    static int CountOfNegativeReview();
    static int CountOfPositiveReview();
    // The last star tapped was a positive one; a rate button that ignores stars sets it.
    static bool Positive();
    static void SetPositive(bool positive);
    // Loads the counters and starts listening to the dialog's components; the first use does it.
    static void EnsureSetUp();

private:
    static void OnRateStarClicked(bool positive, float x);
    static void OnRateButtonClicked();
    static void OnDialogClosed();
    static void OnReviewCompleted();
    static bool TakeAnswer();
    static void SaveCountForKey(const char* key, int value);
};

}  // namespace Qel::RateMePlugin

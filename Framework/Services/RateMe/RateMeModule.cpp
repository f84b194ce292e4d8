/*
 * Runs the rate-me dialog as one static service around a shared state record. SetDialogueState
 * opens and hides the dialog, and each opening clears the previous answer. Star, rate and close
 * events arrive through listeners added by EnsureSetUp; the first rate or close answer of a
 * showing is counted and saved, and OnReviewCompleted then hides the dialog and raises the close
 * event. Text and voice are looked up in the localization system first and then in the dialog's
 * own resource folder.
 */
#include "Framework/Services/RateMe/RateMeModule.h"

#include <sstream>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Resources.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Template.h"
#include "Engine/World/Time.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioHandler.h"
#include "Framework/Audio/PlayingSound.h"
#include "Framework/Languages/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationStorage.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Services/RateMe/CloseButton.h"
#include "Framework/Services/RateMe/RateButtonScript.h"
#include "Framework/Services/RateMe/StarScript.h"
#include "Framework/Services/Review/InAppReview.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::RateMePlugin {

namespace {

struct ModuleState {
    bool setUp = false;
    int countOfCloseDialog = 0;
    int countOfNegativeReview = 0;
    int countOfPositiveReview = 0;
    float dialogInterval = 60;
    // Despite its name this is the earliest time for the next dialog: SetDialogueState stores the
    // hiding time plus the interval.
    float lastDialogTime = 0;
    RateMeModule::DialogState dialogState = RateMeModule::DialogState::Hide;
    Audio::PlayingSound activeSound;
    // The pending automatic rating; an empty handle means none is waiting.
    Engine::RoutineHandle delayToAutoReciew;
    bool positive = false;
    // This showing has had its answer: rate and close count once.
    bool answered = false;
    // The panel is made on the first template showing and then reused, hidden between showings.
    Engine::Ref<Engine::GameObject> rate_me_panel;
};

Engine::RunStatic<ModuleState> state;
Engine::RunStatic<std::shared_ptr<SafeEvent<void(bool)>>> closeDialogue;

bool Allowed()
{
    return Engine::Device::IsMobile();
}

void StopAutoReview()
{
    if (state->delayToAutoReciew) DelayedCallHandler::StopDelayedCall(state->delayToAutoReciew);
    state->delayToAutoReciew = {};
}

// Finds the line that starts with the language name and returns what follows one separator
// character. For "English", the line "English=Rate us" gives "Rate us". Empty when no line
// matches.
std::string LineFor(const std::string& text, std::string_view language)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only, so a table with Windows line ends would leave a
        // carriage return at the end of the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The line must be longer than the name, which keeps the substr start within the string; a
        // line with only the separator after the name gives an empty text.
        if (line.size() > language.size() && line.compare(0, language.size(), language) == 0)
            return line.substr(language.size() + 1);
    }
    return {};
}

}  // namespace

void RateMeModule::EnsureSetUp()
{
    if (state->setUp) return;
    // The flag makes the rest run once; repeating it would add the three listeners again.
    state->setUp = true;
    state->dialogInterval = 60;
    state->countOfCloseDialog = Engine::Preferences::GetInt(prefCloseCountKey, 0);
    state->countOfNegativeReview = Engine::Preferences::GetInt(prefNegativeCountKey, 0);
    state->countOfPositiveReview = Engine::Preferences::GetInt(prefPositiveCountKey, 0);
    RateButtonScript::OnRateClicked.Add(&RateMeModule::OnRateButtonClicked);
    CloseButton::OnClose.Add(&RateMeModule::OnDialogClosed);
    StarScript::OnStarClicked.Add(&RateMeModule::OnRateStarClicked);
}

// True means that the dialog was put into a shown state. Hiding returns false too, so false alone
// does not tell a failure.
bool RateMeModule::SetDialogueState(DialogState next)
{
    EnsureSetUp();
    if (!Allowed()) return false;
    if (next != DialogState::Hide) {
        state->positive = false;
        state->answered = false;
        if (next == DialogState::ShowTemplateOnly && !state->rate_me_panel) {
            auto source =
                Engine::Resources::TryLoad<Engine::Template>(std::string(resourcesFolderName) + "RateMeCanvas");
            if (!source) {
                Engine::Log::Error("RateMeModule: the dialog template RateMeCanvas is not in the folder {}",
                                   resourcesFolderName);
                return false;
            }
            Engine::GameObject& panel = Engine::Instantiate(*source);
            panel.SetActive(false);
            // The panel has to outlive scene changes, since later showings use the same object.
            Engine::SceneManager::DontDestroyOnLoad(panel);
            state->rate_me_panel = panel;
        }
        if (next == DialogState::ShowTemplateOnly) state->rate_me_panel->SetActive(true);
        // For ShowWithScene this only records the state; loading the dialog's scene is left to the
        // caller.
        state->dialogState = next;
        return true;
    }
    // Must come before the state is reset, or IsVisible would be false and the pause would not
    // start. Hidden at 200 s with an interval of 60, CanShow stays false up to and including 260
    // s. Hiding an already hidden dialog leaves the time alone.
    if (IsVisible()) state->lastDialogTime = Engine::Time::TimeSinceStart() + state->dialogInterval;
    PlaySound(false);
    if (state->dialogState == DialogState::ShowTemplateOnly && state->rate_me_panel)
        state->rate_me_panel->SetActive(false);
    state->dialogState = DialogState::Hide;
    return false;
}

bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool loadScene)
{
    if (!show) return SetDialogueState(DialogState::Hide);
    // ignoreInternalDelay skips the whole of CanShow: the network test and the saved limits as
    // well as the pause.
    if (!ignoreInternalDelay && !CanShow(Engine::Time::TimeSinceStart())) return false;
    return SetDialogueState(loadScene ? DialogState::ShowWithScene : DialogState::ShowTemplateOnly);
}

bool RateMeModule::CanShow(float time)
{
    EnsureSetUp();
    return Engine::Device::InternetReachability() != Engine::NetworkReachability::NotReachable &&
           time > state->lastDialogTime && IsValidEvaluation();
}

bool RateMeModule::IsVisible()
{
    return state->dialogState != DialogState::Hide;
}

RateMeModule::DialogState RateMeModule::State()
{
    return state->dialogState;
}

bool RateMeModule::IsValidEvaluation()
{
    // The counters must be loaded first; before setup they are all zero and would allow the
    // dialog. The limits are separate: one negative rating and two closings still pass, and one
    // more of either ends it.
    EnsureSetUp();
    return state->countOfPositiveReview <= 0 && state->countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
           state->countOfCloseDialog < blockDialogAfterCloseLimit;
}

void RateMeModule::SetIntervalNotScene(float seconds)
{
    // Read when the dialog is next hidden; a pause already running keeps its end time.
    state->dialogInterval = seconds;
}

void RateMeModule::RateApplication()
{
    Services::InAppReview::Launch({});
}

void RateMeModule::PlaySound(bool play)
{
    // The old line stops even when a new one is asked for, so two never overlap. With no clip
    // found, the dialog stays silent.
    state->activeSound.Stop();
    state->activeSound = Audio::PlayingSound::Empty;
    if (!play) return;
    if (auto clip = GetLocalisedAudio())
        state->activeSound = Audio::AudioControllerBase::Play(Audio::ClipList{clip}).Group(1).Start();
}

std::string RateMeModule::GetLocalisedText(std::string_view key)
{
    // An empty key, or a localization manager without its text table, leads to the dialog's own
    // RateMeText table.
    if (!key.empty() && LocalizationManager::Text()) return LocalizationManager::GetString(key);
    auto table = Engine::Resources::TryLoad<Engine::TextAsset>(std::string(resourcesFolderName) + "RateMeText");
    if (!table) {
        Engine::Log::Error("RateMeText not found in Resources/{} directory.", resourcesFolderName);
        return {};
    }
    std::string language = Languages::GetLanguageName();
    std::string text = LineFor(table->text, language);
    // The argument also assigns `language`, so the error below names English once the fallback has
    // been tried.
    if (text.empty() && language != "English") text = LineFor(table->text, language = "English");
    if (text.empty()) Engine::Log::Error("RateMeText have no text for {} language.", language);
    return text;
}

std::shared_ptr<Engine::AudioClip> RateMeModule::GetLocalisedAudio()
{
    if (auto* storage = LocalizationManager::Storage()) {
        Localization::LocalizationStorage::Clip clip;
        // A clip for the current language is preferred to one shared by all languages.
        if (storage->TryGetSoundLang(audioFileQelName, clip) || storage->TryGetSoundNonLang(audioFileQelName, clip))
            return clip;
    }
    // Without the line in the voice storage the dialog speaks from its own folder, in English when
    // the current language has no clip there.
    const std::string folder = resourcesFolderName;
    const std::string language = Languages::GetLanguageName();
    if (auto clip = Engine::Resources::TryLoad<Engine::AudioClip>(folder + "rateme_" + language)) return clip;
    Engine::Log::Error("Sound rateme_{} not found in Resources/{} directory.", language, folder);
    // May still be null; PlaySound tests for that.
    return Engine::Resources::TryLoad<Engine::AudioClip>(folder + "rateme_English");
}

SafeEvent<void(bool)>& RateMeModule::OnCloseDialogue()
{
    // Created on first use, so listeners can subscribe before any dialog was shown.
    if (!*closeDialogue) *closeDialogue = std::make_shared<SafeEvent<void(bool)>>();
    return **closeDialogue;
}

int RateMeModule::CountOfCloseDialog()
{
    EnsureSetUp();
    return state->countOfCloseDialog;
}
int RateMeModule::CountOfNegativeReview()
{
    EnsureSetUp();
    return state->countOfNegativeReview;
}
int RateMeModule::CountOfPositiveReview()
{
    EnsureSetUp();
    return state->countOfPositiveReview;
}
bool RateMeModule::Positive()
{
    return state->positive;
}
void RateMeModule::SetPositive(bool positive)
{
    state->positive = positive;
}

void RateMeModule::OnRateStarClicked(bool positive, float)
{
    state->positive = positive;
    // Each tap cancels the rating queued by an earlier one. A positive star followed within the
    // second by a negative one therefore sends nothing until rate or close is pressed.
    StopAutoReview();
    if (!positive) return;
    // A positive star rates by itself a second later, unless the player does something first.
    state->delayToAutoReciew =
        DelayedCallHandler::Invoke(nullptr, &RateMeModule::OnRateButtonClicked, autoReviewDelay, true);
}

// Gives true to the first caller of a showing and false to later ones, until SetDialogueState
// opens the dialog again.
bool RateMeModule::TakeAnswer()
{
    if (state->answered) return false;
    state->answered = true;
    return true;
}

void RateMeModule::OnRateButtonClicked()
{
    // Reached from the button, from the delayed call and from closing after a positive star.
    // Stopping the timer first keeps it from firing after the answer is in.
    StopAutoReview();
    if (!TakeAnswer()) return;
    if (state->positive) {
        // Counted before the review starts, so the rating is kept whatever becomes of the review.
        // The dialog stays up until the review calls back.
        SaveCountForKey(prefPositiveCountKey, ++state->countOfPositiveReview);
        Services::InAppReview::Launch(&RateMeModule::OnReviewCompleted);
        return;
    }
    SaveCountForKey(prefNegativeCountKey, ++state->countOfNegativeReview);
    OnReviewCompleted();
}

void RateMeModule::OnDialogClosed()
{
    // Closing after a positive star counts as a positive rating and not as a closing, even if the
    // automatic rating had not fired yet.
    if (state->positive) {
        OnRateButtonClicked();
        return;
    }
    StopAutoReview();
    if (!TakeAnswer()) return;
    SaveCountForKey(prefCloseCountKey, ++state->countOfCloseDialog);
    OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted()
{
    // Hidden before the event, so listeners already see the dialog as gone. Hiding keeps
    // `positive`, which is cleared only by the next opening.
    SetDialogueState(DialogState::Hide);
    OnCloseDialogue().Invoke(state->positive);
}

void RateMeModule::SaveCountForKey(const char* key, int value)
{
    Engine::Preferences::SetInt(key, value);
    NextFrameCall::SavePrefs();
}

}  // namespace Qel::RateMePlugin

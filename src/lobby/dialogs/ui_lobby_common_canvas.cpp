/*
 * Drives the lobby's shared overlays: a yes/no question, a resource description and an achievement
 * toast. The question and the description both hide the header and the bottom bar; the question
 * restores them as far as restoresBottomBar allows, while the description leaves that to its
 * opener. An answer reaches the caller through Hide, once the question has faded. The toast is a
 * single tween sequence, independent of the other two.
 */
#include "lobby/dialogs/ui_lobby_common_canvas.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_shine.h"
#include "lobby/home/difficulty_prompt_menu.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

// Shared by the question, the description and the toast's entry. The toast leaves more slowly,
// over times of its own.
constexpr float fadeInSeconds = 0.15f;
constexpr float fadeOutSeconds = 0.1f;
/// Where the toast waits, in canvas units to the right of its place.
constexpr float toastOffScreenX = 700;

}  // namespace

REGISTER_COMPONENT(UiLobbyCommonCanvas);

void UiLobbyCommonCanvas::Describe(Fields& fields) {
    fields.Required("difficultyPromptMenu", difficultyPromptMenu);
    fields.Required("contentHolderCanvasGroup", contentHolderCanvasGroup);
    fields.Required("titleText", titleText);
    fields.Required("yesButton", yesButton);
    fields.Required("noButton", noButton);
    fields.Required("resourceInfoContentHolderCanvasGroup", resourceInfoContentHolderCanvasGroup);
    fields.Required("okButton", okButton);
    fields.Required("resourceIcon", resourceIcon);
    fields.Required("resourceUseInfoText", resourceUseInfoText);
    fields.Required("resourceNameText", resourceNameText);
    fields.Required("achievementUnlockCanvasGroup", achievementUnlockCanvasGroup);
    fields.Required("achievementUnlockHolder", achievementUnlockHolder);
    fields.Required("achievementUnlockIcon", achievementUnlockIcon);
    fields.Required("achievementUnlockShine", achievementUnlockShine);
}

void UiLobbyCommonCanvas::Show(const std::string& title, Callback<> onYes, Callback<> onNo, bool isOverPanel) {
    // Kept for Hide, which runs later from a button and cannot see this argument.
    restoresBottomBar = !isOverPanel;
    titleText->SetText(title);
    // The handlers copy the callbacks, because the taps come after Show has returned and its
    // parameters are gone.
    yesButton->SetOnClick(this, [=, this] { Hide(onYes); });
    noButton->SetOnClick(this, [=, this] { Hide(onNo); });
    ToggleCanvasGroup(contentHolderCanvasGroup, true, fadeInSeconds, true);
    UILobbyManager::Instance->ToggleTopAndBottomPanels(false);
}

// It goes on blocking while it fades, so that a second tap reaches nothing behind it.
void UiLobbyCommonCanvas::Hide(Callback<> onComplete) {
    // Finishes a fade-in still under way, so that it does not work against the fade-out.
    CompleteTweens(contentHolderCanvasGroup);
    contentHolderCanvasGroup->SetInteractable(false);
    Tweens().Fade(contentHolderCanvasGroup, 0, fadeOutSeconds).OnComplete([=, this] {
        // Must come before the callback: if an answer opens another question on this same group,
        // switching the group off afterwards would hide the new question.
        contentHolderCanvasGroup->SetActive(false);
        onComplete();
    });
    UILobbyManager::Instance->ShowHeader();
    if (restoresBottomBar) {
        UILobbyManager::Instance->ToggleBottomTab(true);
    } else {
        // The panel below still hides the bar and the header's plus buttons.
        UILobbyManager::Instance->ToggleNavigation(false);
    }
}

void UiLobbyCommonCanvas::ShowResourceInfo(ResourceType resourceType) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    const ResourceInfoPtr entry = store->GetResourceInfoOfType(resourceType);
    resourceNameText->SetText(store->GetResourceName(*entry));
    resourceIcon->SetSprite(entry->resourceVariant.Icon);
    resourceUseInfoText->SetText(store->GetResourceData(resourceType).ResourceUseInfoName);
    okButton->SetOnClick(this, &UiLobbyCommonCanvas::HideResourceInfoHolder);
    ToggleCanvasGroup(resourceInfoContentHolderCanvasGroup, true, fadeInSeconds, true);
    UILobbyManager::Instance->ToggleTopAndBottomPanels(false);
}

void UiLobbyCommonCanvas::HideResourceInfoHolder() {
    ToggleCanvasGroup(resourceInfoContentHolderCanvasGroup, false, fadeOutSeconds, true);
}

void UiLobbyCommonCanvas::ShowAchievementUnlockPrompt() {
    // Without this, resetting the alpha and the position below would make a running toast jump.
    if (achievementUnlockSequence.IsPlaying()) return;
    const TweenMaker tweens = Tweens();
    // The sequence opens with a wait of 0.5 seconds, so the toast has to be invisible and off to
    // the side before it starts.
    achievementUnlockCanvasGroup->SetAlpha(0);
    achievementUnlockHolder->SetAnchoredPosition({toastOffScreenX, achievementUnlockHolder->AnchoredPosition().y});
    // A joined step runs alongside the one appended before it, so the 0.15 second fade ends
    // halfway through the 0.3 second slide. With the longer step of each pair counted, the toast
    // lasts 0.5 + 0.3 + 0.2 + 0.3 + 0.6 + 0.6 = 2.5 seconds.
    achievementUnlockSequence =
        tweens.Sequence()
            .Wait(0.5f)
            .Call([this] {
                // Placed after the wait, so that the shine and the sound start together with the
                // slide.
                achievementUnlockShine->Play();
                PlaySound(AudioID::AchievementUnlock);
            })
            .Append(tweens.Fade(achievementUnlockCanvasGroup, 1, fadeInSeconds))
            .Join(tweens.SlideAxis(achievementUnlockHolder, 0, 0, 0.3f).WithEase(Ease::OutBack, 0.5f))
            .Wait(0.2f)
            .Append(tweens.PunchScale(achievementUnlockIcon, 0.15f, 0.3f, {.vibrato = 1}))
            .Wait(0.6f)
            .Append(tweens.Fade(achievementUnlockCanvasGroup, 0, 0.5f))
            .Join(tweens.SlideAxis(achievementUnlockHolder, 0, toastOffScreenX, 0.6f).WithEase(Ease::InBack, 0.5f));
}

}  // namespace duskline

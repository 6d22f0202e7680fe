#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class DifficultyPromptMenu;
class UiButton;
class UiGroup;
class UiImage;
class UiRect;
class UiShine;
class UiText;

/// The dialogs that any screen of the lobby can open.
class UiLobbyCommonCanvas final : public Component {
public:
    Ref<DifficultyPromptMenu> difficultyPromptMenu;

    /// Asks a question, and takes only the first answer. The header and the bottom bar hide meanwhile.
    /// Asked over a panel, it leaves the bottom bar for that panel to bring back.
    void Show(const std::string& title, Callback<> onYes, Callback<> onNo = {}, bool isOverPanel = false);
    /// Brings the header and the bottom bar back at once, and calls back when the question has faded.
    void Hide(Callback<> onComplete = {});

    /// Tells what a kind of resource is for. Whoever opened it brings the header and the bottom bar back.
    void ShowResourceInfo(ResourceType resourceType);
    void HideResourceInfoHolder();

    /// Does nothing while the toast is playing.
    void ShowAchievementUnlockPrompt();

private:
    void Describe(Fields& fields) override;

    Ref<UiGroup> contentHolderCanvasGroup;
    Ref<UiText> titleText;
    Ref<UiButton> yesButton;
    Ref<UiButton> noButton;

    Ref<UiGroup> resourceInfoContentHolderCanvasGroup;
    Ref<UiButton> okButton;
    Ref<UiImage> resourceIcon;
    Ref<UiText> resourceUseInfoText;
    Ref<UiText> resourceNameText;

    Ref<UiGroup> achievementUnlockCanvasGroup;
    Ref<UiRect> achievementUnlockHolder;
    Ref<UiRect> achievementUnlockIcon;
    Ref<UiShine> achievementUnlockShine;
    Tween achievementUnlockSequence;
    bool restoresBottomBar = true;
};

}  // namespace duskline

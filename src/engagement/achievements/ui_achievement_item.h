#pragma once

#include "engagement/achievements/achievement_task_info.h"

namespace duskline {

class ParticleEmitter;
class Sprite;
class UIResourceViewBase;
class UiGroup;
class UiImage;
class UiText;

/// One row of the achievements window.
class UIAchievementItem final : public Component {
public:
    /// The collected cards have arrived.
    Event<Ref<UIAchievementItem>, AchievementTaskPtr> OnClickClaimRewardEvent;

    void Init(AchievementTaskPtr task);
    void Refresh();
    AchievementTaskInfo& Task() const { return *taskInfo; }

private:
    void Describe(Fields& fields) override;
    void ToggleButton(bool isComplete);
    void OnClickCollect();
    void Collapse();

    Ref<UiGroup> canvasGroup;
    Ref<UiText> messageText;
    Ref<UiText> progressText;
    Ref<UiImage> progressImage;
    Ref<UiImage> icon;
    /// What shows until the task is complete, and what shows from then on.
    std::vector<Ref<SceneObject>> buttonHolders;
    Asset<Template> cardTemplate;
    Ref<Transform> resourceHolder;
    Ref<ParticleEmitter> collectParticle;

    struct TaskIcon {
        std::vector<AchievementTask> tasks;
        Asset<Sprite> sprite;

        void Describe(Fields& fields);
    };
    /// A kind that is not listed keeps the row's own icon.
    std::vector<TaskIcon> icons;

    std::vector<Ref<UIResourceViewBase>> rewardViewList;
    AchievementTaskPtr taskInfo;
    bool isClaimed = false;
};

}  // namespace duskline

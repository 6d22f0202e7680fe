#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class ViewportDrag;

/// The lit stage on which the characters tab shows a figure, which turns under the finger and then turns back.
class CharacterShowcase final : public Component {
public:
    Ref<ParticleEmitter> upgradeParticle;

    void Toggle(bool state);
    /// Of overlapping loads only the latest is shown.
    void SetupCharacter(ResourceType characterType);
    /// Moves the figure to the left, to make room for its stats, or back; the tween is the camera's.
    Tween StepAside(bool aside);
    void CelebrateEquip();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Place(const Asset<Template>& avatar);
    Tween TurnBack();

    /// Active only while the tab is shown.
    Ref<SceneObject> stage;
    Ref<Transform> characterHolder;
    Ref<SceneObject> characterLoadingUI;
    Ref<Transform> virtualCameraTarget;
    Ref<ViewportDrag> viewportDrag;
    Ref<ParticleEmitter> selectParticle;
    Vec3 targetCharacterHolderRotation{0, 180, 0};
    Ref<SceneObject> figure;
    int loadRequests = 0;
};

}  // namespace duskline

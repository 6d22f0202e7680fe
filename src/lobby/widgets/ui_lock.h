#pragma once

#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class UiButton;
class UiText;

/// A padlock over a button that opens at a level number.
class UILock final : public Component {
public:
    /// Locked before that level number, opening with a flourish on it, and gone after it.
    void ShowForLevel(int unlockLevel);
    void Init(bool shouldLock, int unlockLevel);
    /// Calls back when the padlock has sprung and the button works.
    void Unlock(Callback<> onComplete = {});

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnClickLock();
    void SpringPadlock();
    void SetLocked(bool locked);

    Ref<Transform> padlock;
    /// Catches the taps meant for the target while that is locked.
    Ref<UiButton> lockButton;
    /// The parent's button unless stated.
    Ref<UiButton> targetButton;
    Ref<UiText> unlockText;
    Ref<ParticleEmitter> unlockParticle;
    Vec3 unlockPromptTextOffset;
    /// Hidden while locked.
    std::vector<Ref<SceneObject>> toggleObjects;
};

}  // namespace duskline

#pragma once

#include "engine/engine.h"

namespace duskline {

/// Sits beside the humanoid animator and turns the events of its clips into events for code.
class AvatarAnimationEventHandler final : public Component {
public:
    /// With the layer's index.
    Event<int> OnEnterDefaultStateEvent;
    Event<int> OnExitDefaultStateEvent;
    Event<> OnFootstepEvent;
    Event<> OnReloadCompleteEvent;
    Event<> OnSlashHitEvent;
    Event<> OnSlashCompleteEvent;
    Event<> OnThrowEvent;
    Event<> OnThrowCompleteEvent;

private:
    void Describe(Fields& fields) override;

    void OnEnterDefaultState(int layer) { OnEnterDefaultStateEvent.Raise(layer); }
    void OnExitDefaultState(int layer) { OnExitDefaultStateEvent.Raise(layer); }
    void OnFootstep() { OnFootstepEvent.Raise(); }
    void OnReloadComplete() { OnReloadCompleteEvent.Raise(); }
    void OnSlashHit() { OnSlashHitEvent.Raise(); }
    void OnSlashComplete() { OnSlashCompleteEvent.Raise(); }
    void OnThrow() { OnThrowEvent.Raise(); }
    void OnThrowComplete() { OnThrowCompleteEvent.Raise(); }
};

}  // namespace duskline

#pragma once

#include "toolkit/replay/replay_system.h"

namespace duskline {

/// Records an object at every physics step, for at most a minute, and replays its best run on a ghost.
class NewGhost final : public Component {
public:
    void StartRun();
    /// Saves the run, and stops any replay.
    void FinishRun();
    void PlayRecord() { ReplaySystem.PlayRecording(RecordingType::Best, ghost); }

    Replay_System ReplaySystem;

private:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override { ReplaySystem.Record(Time::PhysicsStep()); }
    void OnUpdate() override { ReplaySystem.Replay(Time::Delta()); }

    Ref<Transform> RecordedObj;
    Ref<SceneObject> ghost;
};

}  // namespace duskline

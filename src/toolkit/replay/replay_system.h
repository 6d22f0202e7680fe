#pragma once

#include "toolkit/replay/recording.h"

namespace duskline {

enum class RecordingType { Last, Best, Saved };

/// What an animated object offers so that its animation is recorded and replayed too.
class IRecordDependency {
public:
    virtual ~IRecordDependency() = default;

    virtual int GetCurrentAnimation() const { return GetCurrentAnimIndex(); }
    virtual bool PauseRecorder() const { return GetPauseValue(); }
    virtual int GetCurrentAnimIndex() const = 0;
    virtual void PlayAnimation(int index) = 0;
    virtual bool GetPauseValue() const = 0;
};

/// Records runs, keeps the last and the shortest in memory, and replays one on a ghost.
/// Its host calls Record at every physics step and Replay in every frame.
class Replay_System {
public:
    explicit Replay_System(Ref<IRecordDependency> anim = {}) : AnimController(anim) {}

    /// The run finishes by itself, saved, once it has lasted the limit in seconds.
    void StartRun(Ref<Transform> target, int snapshotEveryNFrames, float maxRecordingTimeLimit);
    /// True when the run became the best one.
    bool FinishRun(bool save);
    /// Changes nothing when there is no run of that type.
    void PlayRecording(RecordingType type, Ref<SceneObject> ghostObj);
    void StopReplay() { _currentReplay.reset(); }

    /// Null when there is none.
    std::shared_ptr<const Recording> GetRun(RecordingType type) const;
    void SetSavedRun(Recording run);

    void Record(float stepSeconds);
    void Replay(float frameSeconds);

private:
    Ref<IRecordDependency> AnimController;
    std::map<RecordingType, std::shared_ptr<const Recording>> _runs;

    std::shared_ptr<Recording> _currentRun;
    float _elapsedRecordingTime = 0;
    int _snapshotEveryNFrames = 1;
    int _frameCount = 0;
    float _maxRecordingTimeLimit = 0;

    std::shared_ptr<const Recording> _currentReplay;
    Ref<SceneObject> _ghostObj;
    float _replaySmoothedTime = 0;
};

}  // namespace duskline

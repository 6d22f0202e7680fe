#include "toolkit/replay/replay_system.h"

namespace duskline {

void Replay_System::StartRun(Ref<Transform> target, int snapshotEveryNFrames, float maxRecordingTimeLimit) {
    _currentRun = std::make_shared<Recording>(target);
    _elapsedRecordingTime = 0;
    _snapshotEveryNFrames = std::max(1, snapshotEveryNFrames);
    _frameCount = 0;
    _maxRecordingTimeLimit = maxRecordingTimeLimit;
}

void Replay_System::Record(float stepSeconds) {
    if (!_currentRun || (AnimController && AnimController->PauseRecorder())) return;
    if (_frameCount++ % _snapshotEveryNFrames == 0) {
        const auto animation = AnimController ? std::optional(AnimController->GetCurrentAnimation()) : std::nullopt;
        _currentRun->AddSnapshot(_elapsedRecordingTime, animation);
    }
    _elapsedRecordingTime += stepSeconds;
    if (_currentRun->Duration() >= _maxRecordingTimeLimit) FinishRun(true);
}

bool Replay_System::FinishRun(bool save) {
    const std::shared_ptr<const Recording> run = std::exchange(_currentRun, nullptr);
    if (!run || !save) return false;
    _runs[RecordingType::Last] = run;
    const auto best = GetRun(RecordingType::Best);
    if (best && run->Duration() > best->Duration()) return false;
    _runs[RecordingType::Best] = run;
    return true;
}

void Replay_System::PlayRecording(RecordingType type, Ref<SceneObject> ghostObj) {
    if (!GetRun(type)) return;
    _currentReplay = GetRun(type);
    _replaySmoothedTime = 0;
    _ghostObj = ghostObj;
}

void Replay_System::Replay(float frameSeconds) {
    if (!_currentReplay || !_ghostObj) return StopReplay();
    const float time = _replaySmoothedTime += frameSeconds;
    const auto replay = time > _currentReplay->Duration() ? std::exchange(_currentReplay, nullptr) : _currentReplay;
    const Recording::Pose pose = replay->EvaluatePoint(time);
    _ghostObj->GetTransform()->SetPose(pose.position, pose.rotation);
    if (AnimController) AnimController->PlayAnimation(replay->EvaluateAnim(time));
}

std::shared_ptr<const Recording> Replay_System::GetRun(RecordingType type) const {
    return _runs.contains(type) ? _runs.at(type) : nullptr;
}

void Replay_System::SetSavedRun(Recording run) {
    _runs[RecordingType::Saved] = std::make_shared<Recording>(std::move(run));
}

}  // namespace duskline

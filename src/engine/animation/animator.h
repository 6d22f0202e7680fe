#pragma once

#include <memory>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace duskline {

struct AnimationGraph;
struct ClipEvent;

/// Plays an animation graph on its object and that object's descendants; see docs/animation.md. It keeps its state
/// while disabled. An unknown parameter, layer or state throws. Fields: `graph`, `realTime`, `rootMotion`.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    /// Raised every frame while `rootMotion` is on, with the world position that the clips' travel leads to.
    /// The animator never moves its object there itself.
    Event<Vec3> OnRootMotion;
    bool rootMotion = false;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// It stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    /// Starts the state from its beginning, without a fade.
    void Play(std::string_view state, int layer = 0);
    const std::string& StateName(int layer = 0) const;

    /// Moves the clips on, poses the objects and calls the events. The engine does this once a frame.
    void Advance(float seconds);
    bool UsesRealTime() const { return realTime; }

private:
    struct Playback;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void BindEvents();
    void Call(const ClipEvent& event);
    float MeasureGroundSpeed(float seconds);
    Playback& Playing() const;

    Asset<AnimationGraph> graph;
    bool realTime = false;
    std::unique_ptr<Playback> playback;
    Vec3 lastPosition;
};

}  // namespace duskline

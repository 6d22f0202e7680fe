#pragma once

#include "core/zones/cover_type.h"
#include "engine/engine.h"

namespace duskline {

class Collider;

/// A spot from which a cover's holder can be attacked.
struct PlayerAttackPos {
    Ref<Transform> position;
    bool inUse = false;

    void Describe(Fields& fields) { fields.Required("position", position); }
};

/// Where a body takes cover. It faces whoever that body fights.
class CoverEntity final : public Component {
public:
    /// Places the two points, and shows the scenery and the colliders that suit its settings.
    void OnValueChange();
    void ToggleCollider(bool enabled);
    void ChangeCoverState(CoverState state) { coverState = state; }
    bool IsFree() const { return coverState == CoverState::Free && IsActive(); }

    /// Takes the first attack spot that is not in use; empty when all are.
    Ref<Transform> GetPlayerAttackPos();
    /// The looks of which a low cover that is seen shows one, picked at random as it is made; none otherwise.
    std::vector<Ref<Transform>> LowLooks() const;
    void ResetInUsePlayerAttackPos(Ref<Transform> position);

    CoverState coverState = CoverState::Free;
    CoverType coverType = CoverType::Low;
    ShoulderType shoulderType = ShoulderType::Right;
    /// Whether the body hides here, or only stands.
    bool ShouldTakeCover = true;
    /// Whether it can be seen, stops bullets and blocks the way.
    bool ShowVisual = true;
    /// Whether the player leaves over it.
    bool ShouldVaultOver = true;
    /// Where the body is when hidden, and when it shoots.
    Ref<Transform> CoverPoint;
    Ref<Transform> UncoverPoint;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { OnValueChange(); }
    void SetupRandomLowVisual();

    Ref<SceneObject> visualHolder;
    /// Its children are alternative looks, of which one is shown.
    Ref<SceneObject> lowCoverVizHolder;
    Ref<SceneObject> highCoverVizHolder;
    /// Metres sideways from the cover point to the uncover point of a high cover.
    float HighUncoverPointXOffset = 1;
    std::vector<PlayerAttackPos> playerAttackPos;
};

}  // namespace duskline

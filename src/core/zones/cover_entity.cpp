/*
 * Arranges a cover from its settings and lends out the spots from which its holder can be
 * attacked. OnValueChange derives the uncover point from the cover point, then picks the scenery
 * and sets the colliders; it runs on creation and can be run again after a setting changes. Attack
 * spots are reserved by GetPlayerAttackPos and stay so until ResetInUsePlayerAttackPos gets the
 * same transform.
 */
#include "core/zones/cover_entity.h"

#include "engine/physics/collider.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(CoverEntity);

namespace {

/// Metres that a body steps back as it leans out of a high cover.
constexpr float leanBack = 0.25f;

}  // namespace

void CoverEntity::Describe(Fields& fields) {
    fields.Optional("coverState", coverState);
    fields.Optional("CoverType", coverType);
    fields.Optional("ShoulderType", shoulderType);
    fields.Optional("ShouldTakeCover", ShouldTakeCover);
    fields.Optional("ShowVisual", ShowVisual);
    fields.Optional("ShouldVaultOver", ShouldVaultOver);
    fields.Required("CoverPoint", CoverPoint);
    fields.Required("UncoverPoint", UncoverPoint);
    fields.Required("visualHolder", visualHolder);
    fields.Required("lowCoverVizHolder", lowCoverVizHolder);
    fields.Required("highCoverVizHolder", highCoverVizHolder);
    fields.Optional("HighUncoverPointXOffset", HighUncoverPointXOffset);
    fields.Optional("playerAttackPos", playerAttackPos);
}

void CoverEntity::OnValueChange() {
    const bool isHigh = coverType == CoverType::High;
    const float side = shoulderType == ShoulderType::Right ? 1 : -1;
    // Drops the sideways part and keeps height and depth, so the hiding place lies on the cover's
    // middle line. Running this again leaves it where it is.
    const Vec3 hidden = CoverPoint->LocalPosition() * Vec3(0, 1, 1);
    CoverPoint->SetLocalPosition(hidden);
    // With the cover point at (0, 0, 0.5) and an offset of 1, a high right-hand cover gives (1, 0,
    // 0.25) and a left-hand one (-1, 0, 0.25). For a low cover both points are the same.
    UncoverPoint->SetLocalPosition(isHigh ? hidden + Vec3(side * HighUncoverPointXOffset, 0, -leanBack) : hidden);

    visualHolder->SetActive(ShowVisual);
    lowCoverVizHolder->SetActive(!isHigh);
    highCoverVizHolder->SetActive(isHigh);
    if (ShowVisual && !isHigh) SetupRandomLowVisual();
    ToggleCollider(ShowVisual);
}

// Leaves one look active and switches the others off. Each call draws anew, so the look can change
// when the settings are applied again.
void CoverEntity::SetupRandomLowVisual() {
    const auto lowCoverVisuals = lowCoverVizHolder->GetTransform()->Children();
    const Ref<Transform> chosen = GetRandom(lowCoverVisuals);
    for (const Ref<Transform>& visual : lowCoverVisuals) visual->SetActive(visual == chosen);
}

std::vector<Ref<Transform>> CoverEntity::LowLooks() const {
    if (!ShowVisual || coverType == CoverType::High) return {};
    return lowCoverVizHolder->GetTransform()->Children();
}

void CoverEntity::ToggleCollider(bool enabled) {
    // Inactive objects are included, so the colliders of looks that are switched off follow the
    // setting as well.
    for (const Ref<Collider>& collider : GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(enabled);
}

Ref<Transform> CoverEntity::GetPlayerAttackPos() {
    // A pointer into the list, not a copy, so marking the spot below lasts. The order of the list
    // decides which free spot goes first.
    PlayerAttackPos* spot = FindFirst(playerAttackPos, [](const PlayerAttackPos& entry) { return !entry.inUse; });
    if (!spot) return nullptr;
    spot->inUse = true;
    return spot->position;
}

// Frees each entry with that transform; a position that is not in the list changes nothing.
void CoverEntity::ResetInUsePlayerAttackPos(Ref<Transform> position) {
    for (PlayerAttackPos& spot : playerAttackPos) {
        if (spot.position == position) spot.inUse = false;
    }
}

}  // namespace duskline

/*
 * Runs constraints over animated objects once a frame, through a queue that holds the enabled
 * rigs. Layers collect their constraints in OnLoaded, and Rig::OnCreate relies on those lists to
 * record each driven object once. Apply rewinds these objects, runs the layers in order and
 * remembers the result for the next rewind.
 */
#include "engine/rig/rig.h"

#include "engine/rig/constraints.h"
#include "engine/rig/posing_queue.h"

namespace duskline {

REGISTER_COMPONENT(Rig);
REGISTER_COMPONENT(RigLayer);

namespace {

struct Rigs final : PosingQueue<Rig, Phase::Rig> {
    void Pose(Rig& rig) override { rig.Apply(); }
};

}  // namespace

void RigLayer::Describe(Fields& fields) {
    fields.Optional("weight", weight);
}

void RigLayer::OnLoaded() {
    // Inactive constraints are collected too, since Apply checks IsLive each frame and they may be
    // switched on later.
    constraints = GetAllInChildren<Constraint>(Search::IncludeInactive);
}

void Rig::Describe(Fields& fields) {
    fields.Required("layers", layers);
}

void Rig::OnCreate() {
    for (const Ref<RigLayer>& layer : layers) {
        for (const Ref<Constraint>& constraint : layer->constraints) {
            for (const Ref<Transform>& transform : constraint->DrivenObjects()) {
                if (std::ranges::count(driven, transform, &Driven::transform) == 0) driven.push_back({transform});
            }
        }
    }
}

void Rig::OnEnable() {
    Use<Rigs>().Add(this);
}
void Rig::OnDisable() {
    Use<Rigs>().Remove(this);
}

void Rig::Apply() {
    // Everything is rewound before any constraint runs, even for layers at weight 0, whose objects
    // thus return to their animated pose.
    for (Driven& object : driven) object.Rewind();
    for (const Ref<RigLayer>& layer : layers) {
        if (layer->weight <= 0) continue;
        for (const Ref<Constraint>& constraint : layer->constraints) {
            if (constraint->IsLive()) constraint->Apply(Clamp01(layer->weight * constraint->weight));
        }
    }
    // Recorded after all layers, as several constraints may move the same object.
    for (Driven& object : driven) {
        object.positionAfter = object.transform->LocalPosition();
        object.rotationAfter = object.transform->LocalRotation();
    }
}

// A value still equal to last frame's result was not posed again. If a constraint turned 10
// degrees into 15 and 15 is still there, it goes back to 10; a fresh 12 is kept as the new start.
void Rig::Driven::Rewind() {
    if (transform->LocalPosition() == positionAfter) transform->SetLocalPosition(positionBefore);
    if (transform->LocalRotation() == rotationAfter) transform->SetLocalRotation(rotationBefore);
    positionBefore = transform->LocalPosition();
    rotationBefore = transform->LocalRotation();
}

}  // namespace duskline

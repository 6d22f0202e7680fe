#include "engine/camera/camera_director.h"

#include "engine/camera/camera.h"
#include "engine/core/game_time.h"
#include "engine/physics/physics.h"
#include "engine/render/live_list.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

class Directors final : public Service {
    void Step(Phase phase) override {
        if (phase != Phase::Cameras) return;
        for (CameraDirector* director : LiveList<CameraDirector>::All())
            Guarded(director, [director] { director->Advance(); });
    }
};

/// Keeps the horizon as level as it is in the two rotations, which the shortest arc would not.
Quat BlendLevel(Quat from, Quat to, float t) {
    const Vec3 a = ToEuler(from), b = ToEuler(to);
    return FromEuler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * t);
}

}  // namespace

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::Describe(Fields& fields) {
    fields.Optional("blendSeconds", blendSeconds);
    fields.Optional("realTime", realTime);
    fields.Optional("keepOutOf", keepOutOf);
    fields.Optional("clearance", clearance);
}

void CameraDirector::OnLoaded() {
    camera = Get<Camera>();
    if (!camera) ReportFault("a CameraDirector needs a Camera on its object");
}

void CameraDirector::OnEnable() {
    Use<Directors>();
    LiveList<CameraDirector>::Add(this);
}

void CameraDirector::OnDisable() {
    LiveList<CameraDirector>::Remove(this);
}

Ref<VirtualCamera> CameraDirector::ActiveCamera() const {
    VirtualCamera* leader = nullptr;
    for (VirtualCamera* candidate : LiveList<VirtualCamera>::All()) {
        if (!leader || candidate->priority >= leader->priority) leader = candidate;
    }
    return leader;
}

void CameraDirector::Advance() {
    const Ref<VirtualCamera> leader = ActiveCamera();
    if (leader != current) SwitchTo(leader);
    if (!current) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    current->Advance(seconds);
    shown = Blend(current->Shot(), seconds);
    GetTransform()->SetPose(KeptClear(shown->position), shown->rotation);
    camera->fieldOfView = shown->fieldOfView;
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> next) {
    fromCamera = IsBlending() ? nullptr : current;
    from = next && blendSeconds > 0 ? shown : std::nullopt;
    if (!next) shown.reset();
    current = next;
    elapsed = 0;
    duration = blendSeconds;
}

Vec3 CameraDirector::KeptClear(Vec3 wanted) const {
    if (keepOutOf.bits == 0 || !current->follow) return wanted;
    const Vec3 target = current->follow->Position();
    const float length = Length(wanted - target);
    if (length <= clearance) return wanted;
    const Ray sight{target, (wanted - target) / length};
    const std::vector<CastHit> hits = Physics::CastSphere(sight, clearance, length, keepOutOf);
    return hits.empty() ? wanted : sight.At(std::max(hits.front().distance, 0.0f));
}

CameraShot CameraDirector::Blend(const CameraShot& target, float seconds) {
    elapsed += seconds;
    if (elapsed >= duration) from.reset();
    if (!from) return target;
    if (fromCamera) {
        fromCamera->Advance(seconds);
        from = fromCamera->Shot();
    }
    const float t = glm::smoothstep(0.0f, duration, elapsed);
    return {Lerp(from->position, target.position, t), BlendLevel(from->rotation, target.rotation, t),
            Lerp(from->fieldOfView, target.fieldOfView, t)};
}

}  // namespace duskline

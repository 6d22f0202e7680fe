/*
 * Once per frame, in the camera phase, moves each enabled director's camera. Advance picks the
 * leading virtual camera, starts a cut or a blend if the lead has changed, and blends the shots
 * into `shown`. It then draws the result in towards the target where scenery is in the way, and
 * writes it to the transform and the Camera. `shown` keeps the view as it was before drawing in,
 * so that the correction does not feed into the next blend.
 */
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
    // Each angle goes the short way round by itself: a yaw from 350 to 10 degrees passes 360
    // halfway, not 180.
    return FromEuler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * t);
}

}  // namespace

REGISTER_COMPONENT(CameraDirector);

void CameraDirector::Describe(Fields& fields) {
    fields.Optional("blendSeconds", blendSeconds);
    fields.Optional("realTime", realTime);
    fields.Optional("keepOutOf", keepOutOf);
    fields.Optional("clearance", clearance);
    fields.Optional("viewClearance", viewClearance);
    fields.Optional("letOutSeconds", letOutSeconds);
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
        // Accepting equals lets the later one in the list win a tie.
        if (!leader || candidate->priority >= leader->priority) leader = candidate;
    }
    return leader;
}

void CameraDirector::Advance() {
    const Ref<VirtualCamera> leader = ActiveCamera();
    if (leader != current) SwitchTo(leader);
    // With no leader, the camera stays where it was last put.
    if (!current) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    current->Advance(seconds);
    shown = Blend(current->Shot(), seconds);
    // Drawn in at once, the camera lets out again gradually, so that it does not spring back as scenery leaves.
    const float needed = Distance(KeptClear(*shown), shown->position);
    // Going from 0.5 to 2 m happens at once. Back from 2 m to none, with `letOutSeconds` at 0.5,
    // 0.02 m are left after half a second.
    drawnIn = needed >= drawnIn ? needed : drawnIn + (needed - drawnIn) * CatchUp(letOutSeconds, seconds);
    Vec3 position = shown->position;
    if (drawnIn > 0 && current->follow) {
        const Vec3 toTarget = current->follow->Position() - position;
        const float length = Length(toTarget);
        // Capped at the distance to the target, so that a remainder from an earlier frame cannot
        // carry the camera past it.
        if (length > 0) position += toTarget / length * std::min(drawnIn, length);
    }
    GetTransform()->SetPose(position, shown->rotation);
    camera->fieldOfView = shown->fieldOfView;
}

void CameraDirector::SwitchTo(Ref<VirtualCamera> next) {
    // Must come before `from` is changed, as IsBlending reads it. An interrupted blend has no
    // single camera to follow, so it is left from the frozen picture in `shown`.
    fromCamera = IsBlending() ? nullptr : current;
    // `shown` is still empty for the first camera, which therefore cuts.
    from = next && blendSeconds > 0 ? shown : std::nullopt;
    // Forgetting the picture makes the next camera to lead a cut as well, rather than a blend from
    // an old view.
    if (!next) shown.reset();
    // A cut starts afresh; a blend carries on from where the picture is.
    if (!from) drawnIn = 0;
    current = next;
    elapsed = 0;
    // Copied, so that changing `blendSeconds` during a blend affects only later ones.
    duration = blendSeconds;
}

Vec3 CameraDirector::KeptClear(const CameraShot& shot) const {
    const Vec3 wanted = shot.position;
    if (keepOutOf.bits == 0 || !current->follow) return wanted;
    const Vec3 target = current->follow->Position();
    const float length = Length(wanted - target);
    // So close to the target there is no room to pull in, and the direction could not be divided
    // by a length of 0.
    if (length <= clearance) return wanted;
    const Ray sight{target, (wanted - target) / length};
    const std::vector<CastHit> hits = Physics::CastSphere(sight, clearance, length, keepOutOf);
    // The sphere sweeps from the target outwards, so the distance to its first hit is where its
    // centre stops, with the clearance kept. This takes the hits to be in order, nearest first.
    const float reach = hits.empty() ? length : std::max(hits.front().distance, 0.0f);
    if (viewClearance <= 0 || SeesItsView(shot, sight.At(reach))) return sight.At(reach);
    // Drawn in towards the target, the lens passes what stood in its view; a few halvings find, to within a few
    // centimetres, the nearest place where nothing is left in it.
    float seen = 0, blocked = reach;
    // Seven halvings narrow the range to 1/128 of the reach, about 3 cm of 4 m. `seen` starts at
    // the target untested, so if no place tried is clear the camera ends there.
    for (int step = 0; step < 7; ++step) {
        const float middle = (seen + blocked) / 2;
        (SeesItsView(shot, sight.At(middle)) ? seen : blocked) = middle;
    }
    return sight.At(seen);
}

bool CameraDirector::SeesItsView(const CameraShot& shot, Vec3 lens) const {
    constexpr int across = 5, down = 9;
    const float spread = std::tan(glm::radians(shot.fieldOfView) / 2);
    const Vec2 edge(spread * camera->Aspect(), spread);
    for (int column = 0; column < across; ++column) {
        for (int row = 0; row < down; ++row) {
            // Spreads the rays evenly from edge to edge: the five columns fall at -1, -0.5, 0, 0.5
            // and 1.
            const Vec2 place(2.0f * column / (across - 1) - 1, 2.0f * row / (down - 1) - 1);
            const Vec3 way(place * edge, 1);
            // `way` reaches a depth of 1, so scaling its length ends all rays on one flat plane
            // `viewClearance` ahead, the slanting ones being longer.
            const float length = Length(way) * viewClearance;
            if (Physics::CastRay({lens, shot.rotation * (way / Length(way))}, length, keepOutOf)) return false;
        }
    }
    return true;
}

CameraShot CameraDirector::Blend(const CameraShot& target, float seconds) {
    elapsed += seconds;
    // Clearing `from` is what ends a blend, and IsBlending turns false with it. Past this point
    // the duration is greater than zero.
    if (elapsed >= duration) from.reset();
    if (!from) return target;
    if (fromCamera) {
        // Advance moves only the current camera, so the one being left has to be moved here to
        // keep following its target.
        fromCamera->Advance(seconds);
        from = fromCamera->Shot();
    }
    // Eases in and out: a quarter of the way through the time, about 0.16 of the way is covered.
    const float t = glm::smoothstep(0.0f, duration, elapsed);
    return {Lerp(from->position, target.position, t), BlendLevel(from->rotation, target.rotation, t),
            Lerp(from->fieldOfView, target.fieldOfView, t)};
}

}  // namespace duskline

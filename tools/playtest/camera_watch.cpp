/*
 * Measures how close the main camera's lens is to scenery, by colliders and, on request, by drawn
 * pixels. LookNow examines a single frame and keeps nothing; Measure calls it once a frame, adds
 * to the counters, remembers the worst moments and may save a picture. TakeReport turns those
 * figures into JSON and starts them afresh. The frame drawing changes the live camera's settings
 * for a moment and puts them back.
 */
#include "playtest/camera_watch.h"

#include "enemies/props/barrel.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/json.h"
#include "engine/physics/physics.h"
#include "engine/render/frame_renderer.h"

namespace duskline {
namespace {

/// Rays across the picture, and down it.
constexpr int columns = 18, rows = 32;
/// Within this, the lens touches the scenery.
constexpr float touching = 0.05f;
/// A frame worth a picture.
constexpr float coveredShare = 0.1f;
// A share from this on or a clearance below closeClearance earns a picture, either one alone.
// coveredShare has no part in that and feeds the counts of covered frames.
constexpr float pictureShare = 0.03f;
constexpr float closeClearance = 0.1f;
constexpr double picturesApart = 0.1;

LayerMask SceneryColliders() {
    return LayerMask::Named({"StaticObstacle", "Shootable"});
}

// Ground is added here but absent from the colliders, so a floor close to the lens raises the
// drawn share and leaves clearance and nearShare as they are.
LayerMask SceneryDrawn() {
    return LayerMask::Named({"Ground", "StaticObstacle", "Shootable"});
}

/// Of what is Shootable, only barrels stand still: hit boxes, machines and missiles are no scenery.
bool IsScenery(const Collider& collider) {
    return collider.GetObject()->GetLayer() != Layer::Named("Shootable") || collider.Get<Barrel>();
}

/// The cameras that lead while the player fights from a cover; the others move it between covers, or end the level.
bool IsFighting(const std::string& camera) {
    return camera == "CoverCamera" || camera == "ShootingCamera";
}

/// Draws the frame twice, once with nothing and once with the scenery within `near` of the lens alone: what differs
/// is that scenery. All else, the picture's grading and overlays included, is alike in both.
float DrawnNearShare(Camera& camera) {
    const LayerMask layers = camera.layers;
    const float farDistance = camera.farDistance;
    camera.layers = {};
    const Picture without = Use<FrameRenderer>().Capture();
    camera.layers = SceneryDrawn();
    camera.farDistance = CameraWatch::near;
    const Picture with = Use<FrameRenderer>().Capture();
    // Put back before anything else is drawn, or the game would go on showing just the scenery
    // close to the lens.
    camera.layers = layers;
    camera.farDistance = farDistance;
    std::size_t differing = 0;
    for (std::size_t pixel = 0; pixel < with.pixels.size(); pixel += 4) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(int(with.pixels[pixel + channel]) - int(without.pixels[pixel + channel]));
        // The three colour differences are summed, the fourth byte is left out. Differences of 4,
        // 4 and 4 make 12 and do not count; 5, 4 and 4 do.
        if (difference > 12) ++differing;
    }
    return static_cast<float>(differing) / static_cast<float>(std::max<std::size_t>(with.pixels.size() / 4, 1));
}

std::string Place(Vec3 point) {
    return Format("[{:.2f}, {:.2f}, {:.2f}]", point.x, point.y, point.z);
}

}  // namespace

std::optional<CameraWatch::Look> CameraWatch::LookNow(bool draw) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraDirector> director = camera ? camera->Get<CameraDirector>() : nullptr;
    const Ref<VirtualCamera> leader = director ? director->ActiveCamera() : nullptr;
    if (!leader) return std::nullopt;
    Look look;
    look.camera = leader->Name() + (director->IsBlending() ? " (blending)" : "");
    const Vec3 lens = camera->GetTransform()->Position();
    look.lens = lens;
    if (leader->follow) look.target = leader->follow->Position();

    // The least radius that reaches scenery, halved down to a few millimetres.
    const auto reached = [&](float radius) -> std::string {
        for (const Ref<Collider>& collider : Physics::OverlapSphere(lens, radius, SceneryColliders()))
            if (IsScenery(*collider)) return collider->GetObject()->ObjectPath();
        return {};
    };
    // Scenery within 2 mm counts as touching the lens from inside, and gives a clearance of
    // exactly 0, which later tests compare with.
    if (std::string inside = reached(0.002f); !inside.empty()) {
        look.nearest = inside;
        look.clearance = 0;
    } else if (std::string within = reached(near); !within.empty()) {
        look.nearest = within;
        float low = 0;
        // Nothing is reached at `low`, something is at `clearance`, and each step halves the gap.
        // With `near` at 2 and a wall at 0.7 m, the radii tried are 1 (hit), 0.5 (miss), 0.75
        // (hit) and so on. Nine steps leave 2 / 512, about 4 mm, and the result errs on the far
        // side.
        for (int step = 0; step < 9; ++step) {
            const float middle = (low + look.clearance) / 2;
            if (std::string name = reached(middle); !name.empty()) {
                look.clearance = middle;
                look.nearest = name;
            } else {
                low = middle;
            }
        }
    }

    int covered = 0;
    for (int column = 0; column < columns && look.clearance > 0; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Rays pass through the middle of their cells, so none runs along the picture's edge.
            const Vec2 point((column + 0.5f) / columns, (row + 0.5f) / rows);
            const Ray ray{lens, Normalized(camera->ViewportToWorld({point, 1}) - lens)};
            const std::vector<CastHit> hits = Physics::CastSphere(ray, 0, near, SceneryColliders());
            // All hits along the ray are looked at, because a hit box that is no scenery may stand
            // in front of a wall that is.
            if (std::ranges::any_of(hits, [](const CastHit& hit) { return IsScenery(*hit.collider); })) ++covered;
        }
    }
    // With 18 by 32 rays, 58 of 576 give 0.101 and count as covered, 57 give 0.099 and do not.
    // Inside a collider no rays are cast and the share is 1.
    look.nearShare = look.clearance > 0 ? static_cast<float>(covered) / (columns * rows) : 1;
    if (draw) look.drawnShare = DrawnNearShare(*camera);
    return look;
}

void CameraWatch::Start(std::filesystem::path folder) {
    watching = true;
    pictures = std::move(folder);
    if (!pictures.empty()) std::filesystem::create_directories(pictures);
}

void CameraWatch::Measure(double seconds) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraDirector> director = camera ? camera->Get<CameraDirector>() : nullptr;
    const Ref<VirtualCamera> leader = director ? director->ActiveCamera() : nullptr;
    if (!leader) return;
    const bool draw = director->IsBlending() || !IsFighting(leader->Name());
    // LookNow makes the same tests for camera, director and leader, so after the return above it
    // has a value to dereference.
    const Look look = *LookNow(draw);
    ++frames;
    if (look.clearance == 0) ++framesInside;
    if (look.clearance < touching) ++framesTouching;
    if (look.nearShare >= coveredShare) ++framesCovered;
    // Strictly less, so the first of several equal frames is kept. If nothing comes within `near`,
    // the entry keeps its defaults, with a time of 0.
    if (look.clearance < leastClear.look.clearance) leastClear = {look, seconds};
    if (look.nearShare > mostCovered.look.nearShare) mostCovered = {look, seconds};
    if (look.drawnShare) {
        ++framesDrawn;
        if (*look.drawnShare >= coveredShare) ++framesDrawnCovered;
        if (*look.drawnShare > mostDrawn.look.drawnShare.value_or(0)) mostDrawn = {look, seconds};
    }
    const float share = std::max(look.nearShare, look.drawnShare.value_or(0));
    if (pictures.empty() || (share < pictureShare && look.clearance >= closeClearance)) return;
    // lastPicture begins at -1, so a picture at 0 s is not held back.
    if (seconds - lastPicture < picturesApart) return;
    lastPicture = seconds;
    // Zero-padded, so names sort by time: 12.5 s, a share of 0.25 and a clearance of 0.4 m give
    // "0012.50s_025pc_040cm.png".
    Use<FrameRenderer>().Capture().SavePng(
        pictures / Format("{:07.2f}s_{:03.0f}pc_{:03.0f}cm.png", seconds, share * 100, look.clearance * 100));
}

std::string CameraWatch::TakeReport() {
    const auto moment = [](const Worst& worst) {
        return JsonObject({{"at_s", Format("{:.2f}", worst.at)},
                           {"clearance_m", Format("{:.3f}", worst.look.clearance)},
                           {"near_share", Format("{:.3f}", worst.look.nearShare)},
                           {"drawn_share", Format("{:.3f}", worst.look.drawnShare.value_or(0))},
                           {"camera", JsonString(worst.look.camera)},
                           {"lens", Place(worst.look.lens)},
                           {"target", Place(worst.look.target)},
                           {"nearest", JsonString(worst.look.nearest)}});
    };
    // Takes 60 measured frames as one second: 90 frames become "1.50".
    const auto seconds = [](int count) { return Format("{:.2f}", count / 60.0); };
    std::string report = JsonObject({{"frames", std::to_string(frames)},
                                     {"frames_drawn", std::to_string(framesDrawn)},
                                     {"inside_s", seconds(framesInside)},
                                     {"touching_s", seconds(framesTouching)},
                                     {"covered_s", seconds(framesCovered)},
                                     {"drawn_covered_frames", std::to_string(framesDrawnCovered)},
                                     {"least_clear", moment(leastClear)},
                                     {"most_covered", moment(mostCovered)},
                                     {"most_drawn", moment(mostDrawn)}});
    // The counters, worst moments and time of the last picture all start anew; only the watching
    // state and the folder carry over.
    CameraWatch fresh;
    fresh.watching = watching;
    fresh.pictures = pictures;
    *this = std::move(fresh);
    return report;
}

}  // namespace duskline

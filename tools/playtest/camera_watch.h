#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace duskline {

class Camera;

/// Watches, frame by frame, how near the game's camera comes to the scenery: walls, covers, props and barrels.
class CameraWatch {
public:
    /// What one frame shows.
    struct Look {
        /// From the lens to the nearest collider of scenery, up to `near`; 0 inside one.
        float clearance = near;
        /// The share of the picture where scenery lies within `near` of the lens, by its colliders.
        float nearShare = 0;
        /// The same as drawn, when it was: the share of the pixels that scenery within `near` of the lens takes.
        std::optional<float> drawnShare;
        /// What lies nearest, and the virtual camera that leads.
        std::string nearest;
        std::string camera;
        /// Where the lens stands, and where the leading camera's target.
        Vec3 lens;
        Vec3 target;
    };

    /// Nearer than this, in metres, a surface is in the player's face.
    static inline float near = 2;

    /// The frame as the main camera sees it now; empty while no director leads the main camera. Drawing it costs two
    /// frames' drawing.
    static std::optional<Look> LookNow(bool draw);

    /// From now on every frame is measured, and drawn too while the camera runs between covers, blends or ends the
    /// level. With a folder, a picture of each frame where scenery covers a tenth of the screen or comes within 10 cm
    /// is saved there, at most one every 0.1 s.
    void Start(std::filesystem::path folder);
    void Stop() { watching = false; }
    bool IsWatching() const { return watching; }
    /// After each frame's step.
    void Measure(double seconds);
    /// The figures since the last report, as JSON.
    std::string TakeReport();

private:
    struct Worst {
        Look look;
        double at = 0;
    };

    bool watching = false;
    std::filesystem::path pictures;
    double lastPicture = -1;
    std::int64_t frames = 0;
    int framesInside = 0;
    int framesTouching = 0;
    int framesCovered = 0;
    int framesDrawn = 0;
    int framesDrawnCovered = 0;
    Worst leastClear;
    Worst mostCovered;
    Worst mostDrawn;
};

}  // namespace duskline

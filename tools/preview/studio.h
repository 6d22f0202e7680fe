#pragma once

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/graphics.h"
#include "engine/render/models/shapes.h"
#include "engine/render/picture.h"

namespace duskline {

class Camera;

struct StudioOptions {
    std::pair<int, int> size{0, 0};
    std::vector<float> yaws{30};
    float pitch = 15;
    float zoom = 1;
    std::vector<std::string> views;
    bool ownCamera = false;
    bool icon = false;
    std::vector<float> seconds{0};
    std::string sky = "skies/day";
    RenderPreset preset = RenderPreset::Medium;
    /// Draws every model as it is seen from that far.
    Detail detail = Detail::Full;
    bool timed = false;
    /// Shows still scenery and figures without their baked light.
    bool withoutLightMaps = false;
};

/// Puts one subject at a time on a lit stage, and takes its pictures.
class Studio {
public:
    explicit Studio(StudioOptions options);

    /// Adds a picture for each moment and each view. Throws when there is no such subject.
    void Shoot(const std::string& subject, std::vector<Picture>& pictures);

private:
    void SetUp(const std::string& subject);
    void Add(std::string path);
    void TearDown();
    void ShootViews(const std::string& subject, std::vector<Picture>& pictures);
    void Orbit(float yaw);
    void PlaceCamera(const std::string& view);
    Picture Take(const std::string& subject) const;

    StudioOptions options;
    Ref<Camera> camera;
    Bounds bounds;
    bool hasScene = false;
};

}  // namespace duskline

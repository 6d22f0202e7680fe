#pragma once

#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace duskline {

class Model;

/// A model in studio light on a transparent ground, such as an icon.
struct ModelPicture {
    void Describe(Fields& fields);

    /// Needs the graphics device, and may be called in the middle of a frame: the bound target is kept.
    Picture Render(int width, int height) const;

    Asset<Model> model;
    /// Where it is seen from, in degrees: yaw 0 is from the front and 90 from its right; pitch is from above.
    float yaw = 25;
    float pitch = 12;
    /// Tilts the picture.
    float roll = 0;
    /// Shows only the model's top, as a share of its height: 0.35 is a portrait.
    float crop = 1;
    /// At 1, what is shown just fills the picture.
    float zoom = 0.92f;
    Color outline{0.04f, 0.06f, 0.13f};
};

}  // namespace duskline

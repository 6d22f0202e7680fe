/*
 * Turns a list of points into one ribbon of even width and colour, built anew on each Submit.
 */
#include "engine/particles/line_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("color", color);
    fields.Optional("width", width);
    fields.Optional("local", local);
    fields.Optional("glow", glow);
}

// Local points go through the object's transform here, so the line follows the object, but its
// width does not grow with the object's scale.
void LineRenderer::Submit(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points)
        ribbon.push_back({local ? GetTransform()->ToWorld(point) : point, width, list.Ink(color, glow)});
    list.AddRibbon(ribbon);
}

}  // namespace duskline

/*
 * Records where the object has been and draws that path as a ribbon. Advance adds the newest
 * position and drops old ones, while Submit works out width and fade from the age of each point.
 * Points must stay in order from oldest to newest, as the trimming takes them from the front.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/core/game_time.h"
#include "engine/particles/effect_clock.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/live_list.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("color", color);
    fields.Optional("seconds", seconds);
    fields.Optional("width", width);
    fields.Optional("glow", glow);
    fields.Expect(seconds > 0, "seconds", "must be above 0");
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Use<EffectClock>();
    LiveList<TrailRenderer>::Add(this);
    // Otherwise the path from before it was disabled could be joined to the new place.
    points.clear();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    LiveList<TrailRenderer>::Remove(this);
}

void TrailRenderer::Clear() {
    points = {{GetTransform()->Position(), Time::Now() - Time::Delta()}};
}

void TrailRenderer::Advance() {
    constexpr float shortestStep = 0.01f;
    const Point head{GetTransform()->Position(), Time::Now()};
    if (points.empty() || Distance(points.back().position, head.position) > shortestStep) points.push_back(head);
    // The newest point that has run out stays, as the tail's end.
    while (points.size() > 1 && head.time - points[1].time >= seconds) points.erase(points.begin());
}

void TrailRenderer::Submit(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : points) {
        // At half of `seconds`, left is 0.5, which gives 0.65 of the width and half the alpha. The
        // clamp keeps a tail point past its time at 0, fully faded.
        const float left = Clamp01(1 - (Time::Now() - point.time) / seconds);
        ribbon.push_back(
            {point.position, width * Lerp(0.3f, 1, left), list.Ink(color.WithAlpha(color.a * left), glow)});
    }
    list.AddRibbon(ribbon);
}

}  // namespace duskline
